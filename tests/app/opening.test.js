// Where the main window opens: by itself, and when it is asked for a place.
import assert from "node:assert/strict";
import { test } from "node:test";
import { prepareApp } from "./support/app.js";
import { COMPOSER, valueIn } from "./support/reading.js";

test("opening", async (t) => {
  const app = await prepareApp(t);
  const { main } = app;
  const markedRead = () => app.calls().flatMap((call) => (call.includes("--seen") ? call[1] : []));

  /** Until messages are read, the Current that was made last passes for the newest. */
  async function beforeAnyRead(launch) {
    await app.tov("demo", "fault", "hang", "--on", "read");
    await launch();
    await app.waitForCall("read");
    await main.focus();
    await main.waitFor(async () => {
      (await import("/lib.js")).changed();
      return document.querySelector(".toolbar-title")?.textContent === "Checkout timeouts";
    });
  }

  await t.test("ends on the Current that was active last, and marks no other as read", async () => {
    await beforeAnyRead(app.start);
    await app.tov("demo", "fault", "clear");
    await main.waitForText("Agreed, exempt them.", ".messages");
    assert.ok(!markedRead().includes("checkout"));

    await app.tov("demo", "say", "lisbon", "mia@example.com", "Newer still");
    await main.waitForText("Newer still", ".current-row:first-child");
    assert.equal(await main.text(".toolbar-title"), "Q3 pricing");
    await app.tov("demo", "seed", "sample");
  });

  await t.test("stays on a Current that the person has begun to write in", async () => {
    await beforeAnyRead(app.restart);
    await main.fill(COMPOSER, "Quick");
    await app.tov("demo", "fault", "clear");
    await app.waitForCall("read", "checkout", "--seen");
    await main.waitForText("Q3 pricing", ".current-row:first-child");
    assert.equal(await main.text(".toolbar-title"), "Checkout timeouts");
    assert.equal(await valueIn(main, COMPOSER), "Quick");
  });

  await t.test("goes where it is sent", async () => {
    const places = [
      [{ machine: "studio", current: "lisbon" }, "[data-machine=studio].picked"],
      [{ current: "lisbon" }, "[data-field='send:lisbon']:focus"],
      [{ settings: true }, "[data-log=settings]"],
      [{ connectClaude: true }, "[data-log='connect claude code']"],
    ];
    for (const [target, shown] of places) {
      await app.panel.invoke("open_main", { target });
      await main.waitForSelector(shown);
    }
    await main.click("[data-cancel]");
  });

  assert.deepEqual(app.pageErrors(), []);
});

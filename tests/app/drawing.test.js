// A drawing takes nothing from the person: not the draft, the cursor, the scroll position or a click.
import assert from "node:assert/strict";
import { test } from "node:test";
import { startApp } from "./support/app.js";
import {
  COMPOSER,
  countDrawings,
  focusedField,
  openCurrent,
  sayAs,
  scrollTo,
  topOf,
  valueIn,
  waitForBottom,
} from "./support/reading.js";

test("drawing", async (t) => {
  const app = await startApp(t);
  const { main } = app;
  await openCurrent(main, "release");

  await t.test("leaves the composer alone while a message, a working line and a banner come and go", async () => {
    await main.type("half a thought");
    await main.keys("Left", "shift+Left");
    await main.evaluate(() => {
      window.composer = document.activeElement;
      composer.addEventListener("blur", () => {
        composer.wasLeft = true;
      });
    });
    const working = [{ session: "codex:any", email: "mia@example.com", until: "+5m" }];
    await app.patch({ status: { claude_signed_out: true }, currents: { release: { working } } });
    await main.waitForSelector(".content:has(.banner):has(.working-line)");
    await sayAs(app, "release", "mia", "Meanwhile");
    await app.patch({ status: { claude_signed_out: null }, currents: { release: { working: [] } } });
    await main.waitForGone(".banner, .working-line");

    const field = await main.evaluate(() => {
      const { value, selectionStart, selectionEnd } = composer;
      return [composer === document.activeElement && !composer.wasLeft, value, selectionStart, selectionEnd];
    });
    assert.deepEqual(field, [true, "half a thought", 12, 13]);
  });

  await t.test("keeps a draft with its own Current", async () => {
    await main.keys("ctrl+Tab");
    await main.waitForSelector('[data-field="send:pricing"]');
    assert.equal(await valueIn(main, COMPOSER), "");
    await main.keys("ctrl+shift+Tab");
    await main.waitForSelector('[data-field="send:release"]');
    assert.equal(await valueIn(main, COMPOSER), "half a thought");
    assert.equal(await focusedField(main), "send:release");
  });

  await t.test("follows new messages only for someone who reads at the end", async () => {
    await sayAs(app, "release", "mia", "Followed");
    await waitForBottom(main);
    await scrollTo(main, ".content-scroll", 300);
    const before = await topOf(main, ".speech");
    await sayAs(app, "release", "mia", "Not followed");
    assert.equal(await topOf(main, ".speech"), before);
  });

  await t.test("waits for the release of a press, so that the click lands on what was pressed", async () => {
    const heldBack = await main.evaluate(async () => {
      const { model, changed } = await import("/lib.js");
      const row = document.querySelector('[data-current="lisbon"]');
      row.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }));
      model.currents = model.currents.map((c) => (c.id === "lisbon" ? { ...c, name: "Renamed" } : c));
      changed();
      await new Promise(requestAnimationFrame);
      row.dispatchEvent(new MouseEvent("mouseup", { bubbles: true }));
      return !row.textContent.includes("Renamed");
    });
    assert.ok(heldBack);
    await main.waitForText("Renamed", ".sidebar");
  });

  await t.test("does not wait for ever for a release that never comes", async () => {
    await main.evaluate(() => document.querySelector(".me-card").dispatchEvent(new MouseEvent("mousedown")));
    await sayAs(app, "release", "mia", "Drawn all the same");
  });

  await t.test("gives Return to the Current of its field, though the drawing of another waits", async () => {
    // A press holds the drawing back, so the field on screen is not the one of the Current that was gone to.
    const returnAfterGoingOn = (selector) =>
      main.evaluate((one) => {
        const field = document.querySelector(one);
        const button = document.querySelector(".send-arrow");
        const key = (init) => field.dispatchEvent(new KeyboardEvent("keydown", { bubbles: true, ...init }));
        button.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }));
        key({ key: "Tab", code: "Tab", ctrlKey: true });
        key({ key: "Enter", code: "Enter" });
        button.dispatchEvent(new MouseEvent("mouseup", { bubbles: true }));
      }, selector);

    for (const [field, text, call] of [
      [COMPOSER, "For the release", ["send", "release", "--json", "--", "For the release"]],
      ['[data-field="add"]', "noor@example.com", ["add", "noor@example.com", "release", "--json"]],
    ]) {
      await openCurrent(main, "release");
      if (field !== COMPOSER) await main.click('[data-action="add-person"]');
      await main.fill(field, text);
      await returnAfterGoingOn(field);
      const [command, first] = call;
      await app.waitForCall(command, first);
      assert.deepEqual(
        app.calls().findLast(([word]) => word === command),
        call,
      );
    }
  });

  await t.test("draws nothing for typing, and once for a burst of changes", async () => {
    await openCurrent(main, "lisbon");
    await main.evaluate(countDrawings);
    const counts = await main.evaluate(async () => {
      const { changed } = await import("/lib.js");
      const before = drawings;
      document.execCommand("insertText", false, "Just typing");
      for (let i = 0; i < 10; i++) changed();
      const atOnce = drawings - before;
      // The drawing comes after this task, or in the next frame when one is under way.
      for (let frame = 0; frame < 2; frame++) await new Promise(requestAnimationFrame);
      return [atOnce, drawings - before];
    });
    assert.deepEqual(counts, [0, 1]);
    await main.waitForSelector(".send-arrow:enabled");
  });

  await t.test("fits the fields again when a font arrives after the drawing", async () => {
    const heights = await main.evaluate(async () => {
      const field = document.querySelector(".reply-field");
      const fitted = field.style.height;
      field.style.height = "1px";
      const late = [...document.fonts].find((face) => face.status === "unloaded");
      if (!late) return "every face had arrived already";
      await late.load();
      for (let frame = 0; frame < 2; frame++) await new Promise(requestAnimationFrame);
      return [fitted, field.style.height];
    });
    assert.ok(Array.isArray(heights), heights);
    assert.equal(heights[1], heights[0]);
  });

  await t.test("says so in its own place when one piece cannot be drawn", async () => {
    // A file event of an earlier test may still bring the list back whole, so the break is made again until it shows.
    await main.waitFor(async () => {
      const { model, changed } = await import("/lib.js");
      if (document.querySelector(".sidebar")?.textContent.includes("Couldn't show this: ")) return true;
      model.invitations = [null];
      changed();
      return false;
    });
    await main.waitForText("Couldn't show this: ", ".sidebar");
    await main.waitForText("Rooms are booked.", ".messages");
  });
});

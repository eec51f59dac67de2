import assert from "node:assert/strict";
import { test } from "node:test";
import { startApp, waitUntil } from "./support/app.js";

test("menus and dialogs", async (t) => {
  const app = await startApp(t, { patch: { status: { claude_signed_out: true } } });
  const { main } = app;
  await main.waitForText("Q3 pricing", ".toolbar");

  const focused = () => main.evaluate(() => document.activeElement.textContent);
  const focusIsOn = (selector) => main.waitFor((one) => document.activeElement.matches(one), selector);

  async function press(selector) {
    await main.evaluate((one) => document.querySelector(one).focus(), selector);
    await main.keys("Return");
  }

  async function walk(steps) {
    for (const [key, expected] of steps) {
      await main.keys(key);
      assert.equal(await focused(), expected, key);
    }
  }

  await t.test("the arrow keys go round a menu, and Escape hands the focus back", async () => {
    await press("[data-current-menu]");
    await walk([
      ["Up", "Leave Q3 pricing…"],
      ["Down", "Rename…"],
      ["Down", "Add someone…"],
      ["shift+Tab", "Rename…"],
    ]);
    await main.keys("Escape");
    await main.waitForGone(".menu");
    await focusIsOn("[data-current-menu]");
  });

  await t.test("a dialog without a field takes the focus, keeps Tab inside, and hands the focus back", async () => {
    await main.keys("Return", "Up", "Return");
    await focusIsOn(".dialog");
    await walk([
      ["Tab", "Cancel"],
      ["Tab", "Leave"],
      ["Tab", "Cancel"],
      ["shift+Tab", "Leave"],
    ]);
    await main.keys("Escape");
    await main.waitForGone(".dialog");
    await focusIsOn("[data-current-menu]");
  });

  await t.test("the Return that answers a dialog does not go on to press the button that opened it", async () => {
    await press("[data-current-menu]");
    await main.keys("Down", "Return");
    await main.type("Prices");
    await main.keys("Return");
    assert.deepEqual(await app.waitForCall("rename"), ["rename", "pricing", "Prices", "--json"]);
    assert.deepEqual(await main.texts(".dialog, .menu"), []);
  });

  await t.test("a menu stays inside the window, however long, and a press beside it closes it", async () => {
    const gaps = await main.evaluate(async () => {
      const items = Array(100).fill({ label: "<b>".repeat(100), log: "", run() {} });
      (await import("/ui.js")).showMenu(innerWidth, innerHeight, items, "long");
      const { offsetTop, offsetLeft, offsetWidth, offsetHeight } = document.querySelector(".menu");
      return [offsetTop, innerWidth - offsetLeft - offsetWidth, innerHeight - offsetTop - offsetHeight];
    });
    assert.deepEqual(gaps, [8, 8, 8]);
    await main.click(".side-section");
    await main.waitForGone(".menu");
  });

  await t.test(
    "a menu keeps inside a window that shrinks, and goes back to its place when the window grows",
    async () => {
      // The window dispatches its resize before it runs the next frame's callbacks.
      const gaps = () =>
        main.evaluate(async () => {
          await new Promise(requestAnimationFrame);
          const { offsetLeft: left, offsetTop: top, offsetWidth, offsetHeight } = document.querySelector(".menu");
          return { left, top, right: innerWidth - left - offsetWidth, bottom: innerHeight - top - offsetHeight };
        });
      const size = await main.evaluate(() => [innerWidth, innerHeight]);
      await main.click(".messages .speech", { text: "Agreed, exempt them.", button: "right" });
      const opened = await gaps();
      await main.resize(720, 460);
      const shrunk = await gaps();
      assert.ok(
        opened.right > 8 && opened.bottom > 8 && shrunk.right >= 8 && shrunk.bottom >= 8,
        JSON.stringify(shrunk),
      );
      assert.equal(Math.min(shrunk.right, shrunk.bottom), 8);
      await main.resize(...size);
      assert.deepEqual(await gaps(), opened);
      await main.keys("Escape");
      await main.waitForGone(".menu");
    },
  );

  await t.test("Connect Claude starts again after a wrong code, and ends with the right one", async () => {
    await press("[data-action=connect-claude]");
    await main.click(".dialog a");
    await waitUntil(() => app.opened().length === 2);
    await main.fill(".dialog .field", "wrong");
    await main.keys("Return");
    await main.waitForText("That code didn't work.", "[data-problem]");
    await main.click("[data-ok]", { text: "Start again" });
    await main.waitForText("Connect", "[data-ok]");
    await main.type("demo-code");
    await main.keys("Return");
    await main.waitForGone(".dialog");
    await main.waitForGone(".banner");
  });

  assert.deepEqual(app.pageErrors(), []);
});

// What a change costs the engine to show. Without a graphics card it repaints every region that changed in a frame,
// and when they are many it repaints the whole box around them instead, so a region that repaints needlessly with
// every change makes far-off changes cost the whole window.
import assert from "node:assert/strict";
import { test } from "node:test";
import { waitUntil } from "../../tools/desktop/wait.js";
import { startApp } from "./support/app.js";
import { openCurrent, sayAs, scrollTo } from "./support/reading.js";

const QUIET_MS = 500;

/** Waits until the window has not repainted for a while: the engine fades its scroll bars after a change. */
async function quiet(page) {
  await page.repaints();
  await waitUntil(async () => {
    await new Promise((resolve) => setTimeout(resolve, QUIET_MS));
    return (await page.repaints()).length === 0;
  });
}

const within = ([x, y, width, height], box) =>
  x >= box.left && y >= box.top && x + width <= box.right && y + height <= box.bottom;

test("a message that lands below what the person reads repaints its row and the scroll bar, not the window", async (t) => {
  const app = await startApp(t, { account: ["large", "--currents", 4, "--long", 1, "--messages", 120, "--whole"] });
  const { main } = app;
  await openCurrent(main, "load-1");
  await scrollTo(main, ".content-scroll", 0);
  // A blinking cursor would repaint on its own.
  await main.evaluate(() => document.activeElement?.blur());
  await quiet(main);

  await sayAs(app, "load-1", "mia", "Out of view");
  await main.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  const repainted = (await main.repaints()).flat();

  const { window, sidebar, row } = await main.evaluate(() => {
    const box = (selector) => document.querySelector(selector).getBoundingClientRect().toJSON();
    return { window: innerWidth * innerHeight, sidebar: box(".sidebar"), row: box('[data-current="load-1"]') };
  });
  assert.ok(repainted.length > 0, "the message was never shown");
  const inSidebar = repainted.filter(([x]) => x < sidebar.right);
  assert.deepEqual(
    inSidebar.filter((rectangle) => !within(rectangle, row)),
    [],
    "in the sidebar, only the Current's row changed",
  );
  const area = repainted.reduce((sum, [, , width, height]) => sum + width * height, 0);
  assert.ok(area < window / 10, `${Math.round((100 * area) / window)}% of the window repainted`);
});

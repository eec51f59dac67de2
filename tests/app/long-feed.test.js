// A long Current is laid out from its newest end, in every feed mode. What lies further up comes in as the person
// scrolls or asks for it, and nothing on screen moves when it does.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { prepareApp } from "./support/app.js";
import { settle } from "./support/in-page.js";
import { comeAfreshTo, giveKeysToColumn, scrollEnds, scrollTo, topOf, waitForUnfolded } from "./support/reading.js";

const MESSAGES = 300;
const MODES = ["side", "summaries", "all"];
/** What stands in the column one above another: a message, or a rally's card. */
const ITEMS = ".messages > :is([data-message], .rally)";

/**
 * Two Currents of `messages` each, reshaped before the start. A read brings `page` of them, and all without one.
 * @param {{ page?: number, reshape?: (messages: object[]) => object[] }} [options]
 */
async function startLong(t, { messages = MESSAGES, page, reshape } = {}) {
  const account = ["large", "--currents", 2, "--long", 2, "--messages", messages, ...(page ? [] : ["--whole"])];
  const app = await prepareApp(t, { account, patch: page && { page } });
  for (const id of ["load-1", "load-2"]) {
    const file = join("demo", "messages", `${id}.json`);
    if (reshape) app.put(file, JSON.stringify(reshape(JSON.parse(readFileSync(join(app.tovHome, file), "utf8")))));
  }
  await app.start();
  return app;
}

/** Comes to the Current afresh, in the mode, with its newest end laid out and the keyboard on the page itself. */
async function comeTo(main, id, mode) {
  await comeAfreshTo(main, id, id === "load-1" ? "load-2" : "load-1", mode);
  await giveKeysToColumn(main);
}

/** Runs in the page: the classes of the column's first items, up to and with its first message or card. */
function topOfColumn() {
  const items = [...document.querySelector(".messages").children];
  const first = items.findIndex((item) => item.matches("[data-message], .rally"));
  return items.slice(0, first + 1).map((item) => item.dataset.message ?? item.dataset.rally ?? item.className);
}

/** Runs in the page: the item that stands lowest in the window, and where it is. */
function lowestItem(selector) {
  const content = document.querySelector(".content-scroll").getBoundingClientRect();
  const item = [...document.querySelectorAll(selector)].findLast(
    (each) => each.getBoundingClientRect().top < content.bottom - 80,
  );
  return { key: item.dataset.message ?? item.dataset.rally, top: item.getBoundingClientRect().top };
}

/**
 * Runs in the page: scrolls up through the whole feed in steps, as a wheel would. At each step the first item under
 * the top should have moved by the step and no more. `until` may end the walk early, at an item it names. The column
 * is scrolled unless another scroller is named.
 */
async function scrollUp(selector, until, scroller = ".content-scroll") {
  const content = document.querySelector(scroller);
  const frame = () => new Promise(requestAnimationFrame);
  const moves = [];
  while (content.scrollTop > 0) {
    const top = content.getBoundingClientRect().top;
    const anchor = [...content.querySelectorAll(selector)].find((item) => item.getBoundingClientRect().top > top);
    const [before, step] = [anchor.getBoundingClientRect().top, Math.min(content.scrollTop, 400)];
    content.scrollTop -= step;
    for (let i = 0; i < 3; i++) await frame();
    moves.push(Math.round(anchor.getBoundingClientRect().top - before - step));
    const found = until && document.querySelector(until);
    if (found && found.getBoundingClientRect().top > top) return { moves, found: true };
  }
  return { moves, found: false };
}

/**
 * Runs in the page: scrolls a scroller down to its end in steps. At each step the first item under its top should have
 * moved by what the scroller moved, and no more.
 */
async function scrollDown(selector, scroller) {
  const box = document.querySelector(scroller);
  const moves = [];
  for (let steps = 0; box.scrollHeight - box.scrollTop - box.clientHeight > 1 && steps < 500; steps++) {
    const top = box.getBoundingClientRect().top;
    const anchor = [...box.querySelectorAll(selector)].find((item) => item.getBoundingClientRect().top > top);
    const [before, from] = [anchor.getBoundingClientRect().top, box.scrollTop];
    box.scrollTop += 400;
    for (let i = 0; i < 3; i++) await new Promise(requestAnimationFrame);
    moves.push(Math.round(anchor.getBoundingClientRect().top - before + (box.scrollTop - from)));
  }
  return moves;
}

test("a long feed comes in as the person scrolls up, in every mode, with nothing on screen moving", async (t) => {
  const { main, pageErrors } = await startLong(t);

  for (const mode of MODES) {
    await t.test(`${mode}: scrolled through from its end to its first message`, async () => {
      await comeTo(main, "load-2", mode);
      assert.ok(await main.evaluate(() => document.querySelector(".messages > .kept-out")), "the oldest are left out");
      const { moves } = await main.evaluate(scrollUp, ITEMS);
      assert.ok(moves.length > 10, `${moves.length} steps`);
      assert.deepEqual(new Set(moves), new Set([0]));
      assert.equal((await main.evaluate(topOfColumn)).at(-1), "load-2:1");
    });
  }

  await t.test(
    "summaries: a card that came in as the person scrolled folds and unfolds in place, and more comes in",
    async () => {
      await comeTo(main, "load-2", "summaries");
      const drawnFirst = await main.evaluate(() =>
        [...document.querySelectorAll(".rally")].map((card) => card.dataset.rally),
      );
      const cameIn = `.rally:not(${drawnFirst.map((key) => `[data-rally="${key}"]`).join(", ")})`;
      assert.ok((await main.evaluate(scrollUp, ITEMS, cameIn)).found);
      const card = `.rally[data-rally="${await main.evaluate((one) => [...document.querySelectorAll(one)].at(-1).dataset.rally, cameIn)}"]`;

      await main.hover(`${card} [data-unfold-rally]`);
      const before = await topOf(main, `${card} .rally-top`);
      await main.click(`${card} [data-unfold-rally]`);
      await waitForUnfolded(main, card);
      assert.equal(await topOf(main, `${card} .rally-top`), before);
      await main.click(`${card} .rally-top [data-fold-rally]`);
      await main.waitForGone(`${card} .rally-body`);
      await main.evaluate(settle);
      assert.equal(await topOf(main, `${card} .rally-top`), before);
      await main.click(`${card} [data-unfold-rally]`);
      await waitForUnfolded(main, card);

      const { moves } = await main.evaluate(scrollUp, ITEMS);
      assert.deepEqual(new Set(moves), new Set([0]));
      assert.equal((await main.evaluate(topOfColumn)).at(-1), "load-2:1");
    },
  );

  for (const mode of MODES) {
    await t.test(`${mode}: Home goes to the first message in one press`, async () => {
      await comeTo(main, "load-1", mode);
      const from = await main.evaluate(() => document.querySelector(".content-scroll").scrollTop);
      await main.keys("Home");
      await main.evaluate(scrollEnds, ".content-scroll", from);
      assert.equal(await main.evaluate(() => document.querySelector(".content-scroll").scrollTop), 0);
      assert.equal((await main.evaluate(topOfColumn)).at(-1), "load-1:1");
    });
  }

  await t.test("all: Page Up steps a whole page, also where older messages come in", async () => {
    await comeTo(main, "load-2", "all");
    const steps = [];
    for (let content = await main.evaluate(() => document.querySelector(".content-scroll").scrollTop); content > 0; ) {
      const before = await main.evaluate(lowestItem, ".messages > [data-message]");
      await main.keys("Page_Up");
      await main.evaluate(scrollEnds, ".content-scroll", content);
      const after = await main.evaluate(
        (key) => document.querySelector(`[data-message="${key}"]`).getBoundingClientRect().top,
        before.key,
      );
      content = await main.evaluate(() => document.querySelector(".content-scroll").scrollTop);
      steps.push({ moved: Math.round(after - before.top), atTop: content === 0 });
    }
    const page = steps[0].moved;
    assert.ok(page > 200, `a page is ${page} px`);
    assert.deepEqual(
      steps.filter(({ atTop }) => !atTop).map(({ moved }) => moved),
      steps.filter(({ atTop }) => !atTop).map(() => page),
    );
  });

  assert.deepEqual(pageErrors(), []);
});

test("the top of a long feed has its day line, and the way to earlier messages", async (t) => {
  const { main, pageErrors } = await startLong(t, { messages: 400, page: MESSAGES });
  for (const mode of ["side", "all"]) {
    await t.test(mode, async () => {
      await comeTo(main, "load-1", mode);
      const [earlier, keptOut, day] = await main.evaluate(topOfColumn);
      assert.deepEqual([earlier, keptOut, day], ["earlier", "kept-out", "day-line"]);
      await main.keys("Home");
      await main.waitFor(() => !document.querySelector(".messages > .kept-out:not(.below)"));
      assert.deepEqual((await main.evaluate(topOfColumn)).slice(0, 2), ["earlier", "day-line"]);
      assert.equal((await main.evaluate(topOfColumn)).at(-1), "load-1:101");
    });
  }
  assert.deepEqual(pageErrors(), []);
});

/** Only the oldest rallies keep their summaries, so that the newest summary stands far up the feed. */
const summariesFarUp = (messages) =>
  messages.map(({ summary, standing, ...m }) => (m.seq <= 40 ? { ...m, summary, standing } : m));

test("the agents pane goes to a rally whose card is not laid out yet, and the column to its card", async (t) => {
  const { main, pageErrors } = await startLong(t, { reshape: summariesFarUp });
  /** Where a click puts the rally's card: first while it is left out, then again once it is laid out. */
  const landings = async (click, rally) => {
    const card = `.rally[data-rally="${rally}"]`;
    await comeTo(main, "load-1", "side");
    assert.equal(await main.evaluate((one) => document.querySelector(one), card), null);
    const places = [];
    for (const _ of [1, 2]) {
      await scrollTo(main, ".content-scroll", 1e6);
      const from = await main.evaluate(() => document.querySelector(".content-scroll").scrollTop);
      await main.click(click);
      await main.waitForSelector(`${card}.showing`);
      await main.evaluate(scrollEnds, ".content-scroll", from);
      places.push(await topOf(main, card));
    }
    return places;
  };

  await t.test("from the strip, which shows a summary far up the feed", async () => {
    await comeTo(main, "load-1", "side");
    const rally = await main.evaluate(() => document.querySelector(".now-strip").dataset.nowRally);
    const [first, again] = await landings(".now-strip", rally);
    assert.equal(first, again);
    assert.equal((await topOf(main, `[data-pane-rally="${rally}"]`)) - (await topOf(main, ".pane-scroll")), 12);
  });

  await t.test("from a message in the pane to its card", async () => {
    const rally = "load-1:94";
    const [first, again] = await landings(`[data-pane-rally="${rally}"] .agent-msg .agent-legend`, rally);
    assert.equal(first, again);
  });

  await t.test("the pane leaves its oldest rallies out too, and they come in as it scrolls up", async () => {
    await comeTo(main, "load-1", "side");
    assert.ok(await main.evaluate(() => document.querySelector(".pane-scroll > .kept-out")), "the oldest are left out");
    const { moves } = await main.evaluate(scrollUp, ".pane-rally", undefined, ".pane-scroll");
    assert.deepEqual(new Set(moves), new Set([0]));
    assert.equal(await main.evaluate(() => document.querySelector(".pane-rally").dataset.paneRally), "load-1:3");
    // It comes back with its Current at the rally it showed.
    await comeTo(main, "load-1", "side");
    await main.waitForSelector('.pane-rally.showing[data-pane-rally="load-1:3"]');
    assert.equal((await topOf(main, ".pane-rally.showing")) - (await topOf(main, ".pane-scroll")), 12);
  });

  await t.test("a pane that comes back at its oldest rally leaves the newest out, until it scrolls down", async () => {
    assert.ok(
      await main.evaluate(() => document.querySelector(".pane-scroll > .kept-out.below")),
      "the newest are left out",
    );
    assert.deepEqual(new Set(await main.evaluate(scrollDown, ".pane-rally", ".pane-scroll")), new Set([0]));
    assert.equal(
      await main.evaluate(() => document.querySelector(".pane-last .pane-rally").dataset.paneRally),
      "load-1:299",
    );
    await main.waitForSelector('.pane-rally.showing[data-pane-rally="load-1:299"]');
  });

  await t.test(
    "Home in the pane, once pressed in, goes to its first rally and leaves the column as it is",
    async () => {
      await comeTo(main, "load-1", "side");
      await main.click(".pane-last .pane-rally-head");
      const from = await main.evaluate(() => document.querySelector(".pane-scroll").scrollTop);
      await main.keys("Home");
      await main.waitFor((before) => document.querySelector(".pane-scroll").scrollTop !== before, from);
      await main.waitFor(() => document.querySelector(".pane-scroll").scrollTop === 0);
      assert.equal(await main.evaluate(() => document.querySelector(".pane-rally").dataset.paneRally), "load-1:3");
      assert.ok(await main.evaluate(() => document.querySelector(".messages > .kept-out")), "the column is as it was");
    },
  );

  await t.test("End in a pane that came back at its oldest rally goes to its newest in one press", async () => {
    await comeTo(main, "load-1", "side");
    await main.waitForSelector('.pane-rally.showing[data-pane-rally="load-1:3"]');
    assert.ok(await main.evaluate(() => document.querySelector(".pane-scroll > .kept-out.below")));
    await main.click(".pane-rally.showing .pane-rally-head");
    await main.keys("End");
    await main.waitFor(() => {
      const pane = document.querySelector(".pane-scroll");
      return pane.scrollHeight - pane.scrollTop - pane.clientHeight <= 1;
    });
    assert.equal(
      await main.evaluate(() => document.querySelector(".pane-last .pane-rally")?.dataset.paneRally),
      "load-1:299",
    );
  });

  assert.deepEqual(pageErrors(), []);
});

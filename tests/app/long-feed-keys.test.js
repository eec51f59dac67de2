// The first key pressed on a long Current that was just shown, with nothing above its newest end laid out yet: an end
// is reached in one press and a page is stepped whole, in every feed mode and in the agents pane. Home there once
// froze the page while the whole feed was laid out, and the engine's scroll that came after stopped short of the top.
import assert from "node:assert/strict";
import { test } from "node:test";
import { prepareApp } from "./support/app.js";
import { COMPOSER, comeAfreshTo, giveKeysToColumn, scrollEnds, waitForBottom } from "./support/reading.js";

const MESSAGES = 1000;
/** Home stopped short in about two tries of five, so that eight in a row missed it only once in fifty runs. */
const TRIES = 8;
const MODES = ["side", "summaries", "all"];
const COLUMN = { scroller: ".content-scroll", items: ".messages > :is([data-message], .rally)", first: "load-1:1" };
// The first rally of the sample's pattern follows its first two messages, people's.
const PANE = { scroller: ".pane-scroll", items: ".pane-rally", first: "load-1:3" };

/** What each key should leave, in the words of `press`. */
const KEYS = [
  { key: "Home", expected: (place) => ["at its top at once", 0, place.first] },
  { key: "End", expected: () => ["at its end at once", "at its end", "nothing left out below"] },
  { key: "Page_Up", expected: () => ["a page up"] },
  { key: "Page_Down", expected: () => ["a page down, or at its end"] },
];

/** Runs in the page: where a place stands, and which item stands lowest in it. */
function standing(scroller, items) {
  const box = document.querySelector(scroller);
  const { bottom } = box.getBoundingClientRect();
  const all = [...box.querySelectorAll(items)];
  const lowest = all.findLast((item) => item.getBoundingClientRect().top < bottom - 80);
  const first = all[0];
  return {
    top: box.scrollTop,
    height: box.clientHeight,
    fromBottom: box.scrollHeight - box.scrollTop - box.clientHeight,
    first: first.dataset.message ?? first.dataset.rally ?? first.dataset.paneRally,
    lowest: lowest && {
      key: lowest.dataset.message ?? lowest.dataset.rally ?? lowest.dataset.paneRally,
      top: lowest.getBoundingClientRect().top,
    },
    leftOutBelow: box.querySelector(":scope .kept-out.below") !== null,
  };
}

/** Runs in the page: notes in `window.firstFrame` where the scroller stands in the first frame after the next key. */
function watchFirstFrame(scroller) {
  window.firstFrame = null;
  const noteFrame = () => {
    const box = document.querySelector(scroller);
    window.firstFrame = { top: box.scrollTop, fromBottom: box.scrollHeight - box.scrollTop - box.clientHeight };
  };
  addEventListener("keydown", () => requestAnimationFrame(noteFrame), { capture: true, once: true });
}

/** Runs in the page: the window top of an item, by its key; null when it is not laid out. */
function topOfItem(items, key) {
  const item = [...document.querySelectorAll(items)].find(
    (each) => (each.dataset.message ?? each.dataset.rally ?? each.dataset.paneRally) === key,
  );
  return item ? item.getBoundingClientRect().top : null;
}

/**
 * Shows the Current afresh, in the mode, at its newest end, and leaves the keys to the place: in the column by a click
 * on a message, in the pane, opened from the strip, by a click on a rally's head.
 */
async function showAfresh(main, mode, place) {
  await comeAfreshTo(main, "load-1", "load-2", mode);
  if (place === PANE) {
    await main.click(".now-strip");
    await main.waitForSelector(".pane-rally.showing");
    await main.click(".pane-rally.showing .pane-rally-head");
    await main.waitFor(() => document.activeElement === document.querySelector(".pane-scroll"));
  } else {
    await giveKeysToColumn(main);
  }
}

/**
 * Runs in the page: scrolls the column down to its end in steps, as a wheel would. At each step the first item under
 * its top should move by what the column moved, and no more.
 */
async function scrollDown(items) {
  const box = document.querySelector(".content-scroll");
  const moves = [];
  for (let steps = 0; box.scrollHeight - box.scrollTop - box.clientHeight > 1 && steps < 1000; steps++) {
    const top = box.getBoundingClientRect().top;
    const anchor = [...box.querySelectorAll(items)].find((item) => item.getBoundingClientRect().top > top);
    const [before, from] = [anchor.getBoundingClientRect().top, box.scrollTop];
    box.scrollTop += box.clientHeight - 40;
    for (let i = 0; i < 3; i++) await new Promise(requestAnimationFrame);
    moves.push(Math.round(anchor.getBoundingClientRect().top - before + (box.scrollTop - from)));
  }
  return moves;
}

/** Presses the key, and tells what it did to the place, in the words of `KEYS`. */
async function press(main, key, place) {
  const before = await main.evaluate(standing, place.scroller, place.items);
  await main.evaluate(watchFirstFrame, place.scroller);
  await main.keys(key);
  await main.evaluate(scrollEnds, place.scroller, before.top);
  const after = await main.evaluate(standing, place.scroller, place.items);
  const first = await main.waitFor(() => window.firstFrame);
  const { lowest } = before;
  const now = lowest ? await main.evaluate(topOfItem, place.items, lowest.key) : null;
  // A page's step moves what stood lowest; an end may leave it out.
  const moved = lowest && now !== null ? Math.round(now - lowest.top) : Number.NaN;
  const page = moved > after.height / 2 && moved <= after.height;
  const atEnd = after.fromBottom <= 1;
  const said = {
    Home: [first.top === 0 ? "at its top at once" : `${first.top} px down at first`, after.top, after.first],
    End: [
      first.fromBottom <= 1 ? "at its end at once" : `${first.fromBottom} px short at first`,
      atEnd ? "at its end" : `${after.fromBottom} px short`,
      after.leftOutBelow ? "left out below" : "nothing left out below",
    ],
    Page_Up: [page ? "a page up" : `moved ${moved} px of ${after.height}`],
    Page_Down: [
      (-moved > after.height / 2 && -moved <= after.height) || atEnd
        ? "a page down, or at its end"
        : `moved ${moved} px`,
    ],
  };
  return said[key];
}

test("the first key on a long Current just shown reaches what it is for, in every mode and in the pane", async (t) => {
  const account = ["large", "--currents", 2, "--long", 2, "--messages", MESSAGES, "--whole"];
  const app = await prepareApp(t, { account });
  await app.start();
  const { main, pageErrors } = app;
  const cases = [...MODES.map((mode) => ({ mode, place: COLUMN })), { mode: "side", place: PANE }];

  for (const { mode, place } of cases) {
    for (const { key, expected } of KEYS) {
      const where = `${place === PANE ? "the pane" : mode}: ${key}`;
      await t.test(where, async () => {
        for (let i = 0; i < (key === "Home" ? TRIES : 2); i++) {
          await showAfresh(main, mode, place);
          assert.deepEqual(await press(main, key, place), expected(place), `try ${i + 1}`);
        }
      });
    }
  }
  await t.test("all: after Home the rest comes in below as the person scrolls down, and End goes back", async () => {
    await showAfresh(main, "all", COLUMN);
    assert.deepEqual(await press(main, "Home", COLUMN), ["at its top at once", 0, COLUMN.first]);
    const moves = await main.evaluate(scrollDown, COLUMN.items);
    assert.ok(moves.length > 20, `${moves.length} steps`);
    assert.deepEqual(new Set(moves), new Set([0]));
    const lowest = await main.evaluate(standing, COLUMN.scroller, COLUMN.items);
    assert.deepEqual([lowest.lowest.key, lowest.leftOutBelow], [`load-1:${MESSAGES}`, false]);
    assert.deepEqual(await press(main, "Home", COLUMN), ["at its top at once", 0, COLUMN.first]);
    assert.deepEqual(await press(main, "End", COLUMN), ["at its end at once", "at its end", "nothing left out below"]);
  });

  for (const place of [COLUMN, PANE]) {
    await t.test(`${place === PANE ? "the pane" : "all"}: the keys after an end go on scrolling it`, async () => {
      await showAfresh(main, place === PANE ? "side" : "all", place);
      assert.deepEqual((await press(main, "Home", place))[0], "at its top at once");
      assert.deepEqual(await press(main, "Page_Down", place), ["a page down, or at its end"]);
      assert.deepEqual((await press(main, "End", place))[0], "at its end at once");
      assert.deepEqual(await press(main, "Page_Up", place), ["a page up"]);
    });
  }

  await t.test("all: a message sent after Home is shown at the newest end", async () => {
    await showAfresh(main, "all", COLUMN);
    await press(main, "Home", COLUMN);
    await main.fill(COMPOSER, "Back at the end");
    await main.keys("Return");
    await main.waitForSelector(`[data-message="load-1:${MESSAGES + 1}"]`);
    await waitForBottom(main);
    const { lowest, leftOutBelow } = await main.evaluate(standing, COLUMN.scroller, COLUMN.items);
    assert.deepEqual([lowest.key, leftOutBelow], [`load-1:${MESSAGES + 1}`, false]);
  });

  assert.deepEqual(pageErrors(), []);
});

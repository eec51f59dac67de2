// A long feed is drawn from its newest end. What lies further up is left out of the page until the person scrolls near
// it, or asks for it: building, parsing and laying out a thousand messages at once held a switch between Currents for
// a second, in every feed mode.

import { closestTo, contentScroller, find } from "../elements.js";
import { putOff } from "../pause.js";
import { render } from "../render.js";

/** What a read brings at once: a feed no longer than that is laid out whole. */
const A_READ = 50;
/** However long its rallies, a feed first lays out enough runs to fill a tall window. */
const FILLING_RUNS = 30;
const MORE_RUNS = 50;

/**
 * The keys that scroll the feed up, and how far. What a press reaches is laid out before the engine scrolls, since a
 * correction of the scroll while it is under way would stop it short.
 * @type {{ reach: "top" | "page", when: (event: KeyboardEvent) => boolean }[]}
 */
const UPWARD_KEYS = [
  { reach: "top", when: ({ key, metaKey }) => key === "Home" || (metaKey && key === "ArrowUp") },
  { reach: "page", when: ({ key, shiftKey }) => key === "PageUp" || key === "ArrowUp" || (shiftKey && key === " ") },
];

/** A key pressed in a field moves in its text; one pressed in the sidebar, a menu or a dialog scrolls that. */
const FIELDS = "input, textarea, select, [contenteditable]";

/**
 * For the feed on screen: its Current and mode, the seq from which its runs are laid out, and the first seq of each
 * run as last drawn. Coming to another Current, or to another mode, starts again from the newest end.
 * @type {{ feed: string, from: number, starts: number[] } | null}
 */
let laidOut = null;

/**
 * How many of the runs, from the oldest, stay out of the layout.
 * @param {string} feed Names the Current and the mode it is shown in.
 * @param {{ seq: number }[][]} runs
 */
export function runsKeptOut(feed, runs) {
  const starts = runs.map((run) => run[0].seq);
  if (laidOut?.feed !== feed) laidOut = { feed, from: firstFrom(runs), starts };
  laidOut.starts = starts;
  return firstLaidOut();
}

/**
 * Where a feed that was not on screen begins: its newest runs, holding more messages than a read brings.
 * @param {{ seq: number }[][]} runs
 */
function firstFrom(runs) {
  let messages = 0;
  for (let index = runs.length - 1; index >= 0; index--) {
    messages += runs[index].length;
    if (messages > A_READ && runs.length - index >= FILLING_RUNS) return runs[index][0].seq;
  }
  return 0;
}

function firstLaidOut() {
  const index = laidOut ? laidOut.starts.findIndex((start) => start >= (laidOut?.from ?? 0)) : 0;
  return index === -1 ? 0 : index;
}

/**
 * Makes sure that the run which starts at `seq` is laid out at the next drawing, with more above it, so that scrolling
 * to it does not meet the edge where older runs come in. Answers whether the next drawing lays out more.
 * @param {number} seq
 */
export function layOutFrom(seq) {
  if (!laidOut || !(seq < laidOut.from)) return false;
  const index = Math.max(
    0,
    laidOut.starts.findIndex((start) => start >= seq),
  );
  laidOut.from = index > MORE_RUNS ? laidOut.starts[index - MORE_RUNS] : 0;
  return true;
}

/** @param {Event} event Any scroll in the document. */
export function layOutNearTop({ target }) {
  const content = contentScroller();
  if (content && target === content && content.scrollTop <= content.clientHeight) bringInMore(content);
}

/**
 * Lays out what a key that scrolls up will reach, before the engine scrolls: all of it for the top, and for a page
 * enough that the step ends short of the edge where more would come in.
 * @param {KeyboardEvent} event
 */
export function layOutAhead(event) {
  const content = contentScroller();
  const rule = UPWARD_KEYS.find(({ when }) => when(event));
  const forFeed = event.target === document.body || closestTo(event, ".content-scroll");
  if (!content || !rule || event.defaultPrevented || !forFeed || closestTo(event, FIELDS)) return;
  if (rule.reach === "top") return bringInMore(content, Number.POSITIVE_INFINITY);
  while (content.scrollTop <= 2 * content.clientHeight && bringInMore(content));
}

/**
 * Lays out more of the runs above, with what the person is looking at staying where it is, however much comes in.
 * Answers whether anything came in.
 * @param {HTMLElement} content
 * @param {number} [runs]
 */
function bringInMore(content, runs = MORE_RUNS) {
  if (!laidOut || !find(".messages > .kept-out") || putOff()) return false;
  const kept = firstLaidOut();
  laidOut.from = kept > runs ? laidOut.starts[kept - runs] : 0;
  const below = content.scrollHeight - content.scrollTop;
  render();
  content.scrollTop = content.scrollHeight - below;
  return true;
}

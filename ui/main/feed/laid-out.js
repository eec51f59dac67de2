// A long feed is drawn from its newest end. What lies further up is left out of the page until the person scrolls near
// it, or asks for it: building, parsing and laying out a thousand messages at once held a switch between Currents for
// a second, in every feed mode. A feed taken to its oldest end, and the pane gone back to an old rally, leave out
// their newest runs in the same way.

import { closestTo, find, fromBottom, scrollToBottom } from "../elements.js";
import { putOff } from "../pause.js";
import { render } from "../render.js";
import { page } from "../state.js";

/** What a read brings at once: a feed no longer than that is laid out whole. */
const A_READ = 50;
/** However long its rallies, a feed first lays out enough runs to fill a tall window. */
const FILLING_RUNS = 30;
const MORE_RUNS = 50;

/**
 * The keys that scroll a place, which way and how far. A page's step is laid out before the engine scrolls, since a
 * correction of the scroll while it is under way would stop it short. An end is gone to at once, with only the runs
 * that fill the place there laid out: laying out the whole feed first held the key for as long as the feed was long,
 * and the engine's scroll after so long a task stopped short of the end.
 * @type {{ reach: "top" | "page up" | "end" | "page down", when: (event: KeyboardEvent) => boolean }[]}
 */
const SCROLLING_KEYS = [
  { reach: "top", when: ({ key, metaKey }) => key === "Home" || (metaKey && key === "ArrowUp") },
  { reach: "page up", when: ({ key, shiftKey }) => key === "PageUp" || key === "ArrowUp" || (shiftKey && key === " ") },
  { reach: "end", when: ({ key, metaKey }) => key === "End" || (metaKey && key === "ArrowDown") },
  { reach: "page down", when: ({ key }) => key === "PageDown" || key === "ArrowDown" || key === " " },
];

/** A key pressed in a field moves in its text; one pressed in the sidebar, a menu or a dialog scrolls that. */
const FIELDS = "input, textarea, select, [contenteditable]";

/**
 * For a list of runs on screen: what it shows (a Current, and in the column its mode), the seq from which its runs are
 * laid out and the seq from which they are left out again (once the place went far from its newest end), and the first
 * seq and the number of messages of each run as last drawn.
 * @typedef {{ feed: string, from: number, to: number, starts: number[], sizes: number[] }} LaidOut
 */

/** @typedef {"column" | "pane"} Place */

/**
 * Where each place scrolls and marks what it leaves out, how many runs a drawing of it lays out at least, and how
 * many above a run that is asked for, so that going there does not meet the edge where older runs come in.
 */
const PLACES = {
  column: { scroller: ".content-scroll", mark: ".messages > .kept-out", fills: FILLING_RUNS, above: MORE_RUNS },
  // A block of the pane holds a whole rally, so the messages of a read fill any pane.
  pane: { scroller: ".pane-scroll", mark: ".pane-scroll > .kept-out", fills: 1, above: 10 },
};
/** @type {Place[]} */
const BOTH = ["column", "pane"];

/**
 * Coming to another Current, or to another mode, starts both places again from the newest end; so does a jump of the
 * column to its newest message.
 * @type {Record<Place, LaidOut | null>}
 */
const laidOut = { column: null, pane: null };

/**
 * Which of the runs are laid out: from the index `first`, up to the index `end`. Those above `first`, and those from
 * `end` on, are left out.
 * @param {Place} place
 * @param {string} feed Names what the runs are of.
 * @param {{ seq: number }[][]} runs
 * @param {number} [keep] The seq of a run to lay out on coming to the feed, with runs above it.
 */
export function runsLaidOut(place, feed, runs, keep) {
  const starts = runs.map((run) => run[0].seq);
  const sizes = runs.map((run) => run.length);
  const was = laidOut[place];
  // The newest message cannot be jumped to in a column that left it out.
  const jump = place === "column" && page.toBottom && was?.to !== Number.POSITIVE_INFINITY;
  if (place === "column" && was?.feed !== feed) laidOut.pane = null;
  if (was?.feed !== feed || jump) {
    const newest = { feed, from: 0, to: Number.POSITIVE_INFINITY, starts, sizes };
    newest.from = newestFrom(newest, PLACES[place].fills);
    laidOut[place] = keep === undefined ? newest : around(newest, runs, keep, PLACES[place].above);
  }
  const shown = /** @type {LaidOut} */ (laidOut[place]);
  Object.assign(shown, { starts, sizes });
  const end = starts.findIndex((start) => start >= shown.to);
  return { first: firstLaidOut(shown), end: end === -1 ? runs.length : end };
}

/**
 * The runs laid out so that the one which starts at `seq` is among them, with `above` runs above it. A run far from
 * the newest end is laid out with runs enough below it to fill the place, and the newest are left out.
 * @param {LaidOut} shown
 * @param {{ seq: number }[][]} runs
 * @param {number} seq
 * @param {number} above
 * @returns {LaidOut}
 */
function around(shown, runs, seq, above) {
  const index = shown.starts.indexOf(seq);
  if (index === -1) return shown;
  let end = index;
  for (let messages = 0; end < runs.length && messages <= A_READ; end++) messages += runs[end].length;
  const from = shown.starts[Math.max(0, index - above)];
  if (end >= firstLaidOut(shown)) return { ...shown, from: Math.min(shown.from, from) };
  return { ...shown, from, to: shown.starts[end] };
}

/**
 * Where runs that were not on screen begin: the newest, holding more messages than a read brings.
 * @param {LaidOut} shown
 * @param {number} fills
 */
function newestFrom({ starts, sizes }, fills) {
  let messages = 0;
  for (let index = sizes.length - 1; index >= 0; index--) {
    messages += sizes[index];
    if (messages > A_READ && sizes.length - index >= fills) return starts[index];
  }
  return 0;
}

/**
 * Where runs that were not on screen end, at the oldest end: after the oldest, holding more messages than a read.
 * @param {LaidOut} shown
 * @param {number} fills
 */
function oldestTo({ starts, sizes }, fills) {
  let messages = 0;
  for (let index = 0; index < sizes.length; index++) {
    messages += sizes[index];
    if (messages > A_READ && index + 1 >= fills) return starts[index + 1] ?? Number.POSITIVE_INFINITY;
  }
  return Number.POSITIVE_INFINITY;
}

/** @param {LaidOut} shown */
function firstLaidOut({ starts, from }) {
  const index = starts.findIndex((start) => start >= from);
  return index === -1 ? 0 : index;
}

/**
 * Makes sure that the run which starts at `seq` is laid out at the next drawing, in both places, each with its own
 * number of runs above it, so that scrolling to it does not meet the edge where older runs come in. Answers whether
 * the next drawing lays out more.
 * @param {number} seq
 */
export function layOutFrom(seq) {
  let more = false;
  for (const place of BOTH) {
    const shown = laidOut[place];
    if (!shown || (seq >= shown.from && seq < shown.to)) continue;
    const index = Math.max(
      0,
      shown.starts.findIndex((start) => start >= seq),
    );
    const { above } = PLACES[place];
    shown.from = Math.min(shown.from, index > above ? shown.starts[index - above] : 0);
    // The runs between the newest end and the one asked for are as many as the person may scroll through.
    if (seq >= shown.to) shown.to = Number.POSITIVE_INFINITY;
    more = true;
  }
  return more;
}

/**
 * Lays out more of a place that is scrolled near the edge of what it left out, above or below.
 * @param {Event} event Any scroll in the document.
 */
export function layOutNearEdges({ target }) {
  for (const place of BOTH) {
    const scroller = find(PLACES[place].scroller);
    if (!scroller || target !== scroller) continue;
    if (scroller.scrollTop <= scroller.clientHeight) bringInMore(place, scroller);
    if (fromBottom(scroller) <= scroller.clientHeight) bringInBelow(place);
  }
}

/**
 * Where the last press of the mouse was. A key that reaches the page itself scrolls what was pressed in last, as the
 * engine does, and so the pane once the person has pressed in it.
 * @type {Place}
 */
let pressedIn = "column";

/** @param {MouseEvent} event Any press in the document. */
export function notePress(event) {
  pressedIn = closestTo(event, PLACES.pane.scroller) ? "pane" : "column";
}

/**
 * Goes to an end at once, or lays out what a page's step will reach before the engine scrolls, enough that the step
 * ends short of the edge where more would come in.
 * @param {KeyboardEvent} event
 */
export function layOutAhead(event) {
  const rule = SCROLLING_KEYS.find(({ when }) => when(event));
  const place = BOTH.find((each) => closestTo(event, PLACES[each].scroller)) ?? pressedIn;
  const scroller = find(PLACES[place].scroller);
  const forPlace = event.target === document.body || closestTo(event, PLACES[place].scroller);
  if (!scroller || !rule || event.defaultPrevented || !forPlace || closestTo(event, FIELDS)) return;
  if (rule.reach === "top" || rule.reach === "end") {
    if (goToEnd(place, scroller, rule.reach)) event.preventDefault();
  } else if (rule.reach === "page up") {
    while (scroller.scrollTop <= 2 * scroller.clientHeight && bringInMore(place, scroller));
  } else {
    while (fromBottom(scroller) <= 2 * scroller.clientHeight && bringInBelow(place));
  }
}

/**
 * Shows an end of a place at once, with only the runs that fill the place there laid out, however long the feed: what
 * lies between comes in as the person scrolls back. Answers false, leaving the key to the engine, while a drawing
 * cannot run.
 * @param {Place} place
 * @param {HTMLElement} scroller
 * @param {"top" | "end"} end
 */
function goToEnd(place, scroller, end) {
  const shown = laidOut[place];
  if (!shown || putOff()) return false;
  const { fills, mark } = PLACES[place];
  if (end === "top" ? find(`${mark}:not(.below)`) : leavesOutBelow(place)) {
    const newest = { from: newestFrom(shown, fills), to: Number.POSITIVE_INFINITY };
    Object.assign(shown, end === "top" ? { from: 0, to: oldestTo(shown, fills) } : newest);
    render();
  }
  if (end === "top") scroller.scrollTop = 0;
  else scrollToBottom(scroller);
  return true;
}

/**
 * Lays out more of the runs above, with what the person is looking at staying where it is. Answers whether anything
 * came in.
 * @param {Place} place
 * @param {HTMLElement} scroller
 */
function bringInMore(place, scroller) {
  const shown = laidOut[place];
  if (!shown || !find(`${PLACES[place].mark}:not(.below)`) || putOff()) return false;
  const kept = firstLaidOut(shown);
  shown.from = kept > MORE_RUNS ? shown.starts[kept - MORE_RUNS] : 0;
  const below = scroller.scrollHeight - scroller.scrollTop;
  render();
  scroller.scrollTop = scroller.scrollHeight - below;
  return true;
}

/**
 * Lays out more of the newer runs that a place left out below. What is on screen does not move. Answers whether
 * anything came in.
 * @param {Place} place
 */
function bringInBelow(place) {
  const shown = laidOut[place];
  if (!shown || !leavesOutBelow(place) || putOff()) return false;
  const end = shown.starts.findIndex((start) => start >= shown.to);
  shown.to = shown.starts[end + MORE_RUNS] ?? Number.POSITIVE_INFINITY;
  render();
  return true;
}

/**
 * Whether a place has left out newer runs below what it shows.
 * @param {Place} place
 */
export function leavesOutBelow(place) {
  return Boolean(find(`${PLACES[place].mark}.below`));
}

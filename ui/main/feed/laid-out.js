// A long feed is drawn from its newest end. What lies further up is left out of the page until the person scrolls near
// it: building, parsing and laying out a thousand messages at once held a switch between Currents for a second.

/** @import { Current, Message } from "../../lib/records.js" */

import { contentScroller, find } from "../elements.js";
import { putOff } from "../pause.js";
import { render } from "../render.js";

/** More than a read brings at once, so only a feed that has grown past that waits; and enough to fill a tall window. */
const FIRST_RUNS = 60;
const MORE_RUNS = 50;

/**
 * For the Current on screen: the seq of the oldest message laid out, and the first seq of each run as last drawn.
 * Coming to another Current starts again from its newest end.
 * @type {{ id: string, from: number, starts: number[] } | null}
 */
let laidOut = null;

/**
 * How many of the runs, from the oldest, stay out of the layout.
 * @param {Current} c
 * @param {Message[][]} runs
 */
export function runsKeptOut(c, runs) {
  const starts = runs.map((run) => run[0].seq);
  if (laidOut?.id !== c.id) laidOut = { id: c.id, from: starts.at(-FIRST_RUNS) ?? 0, starts };
  laidOut.starts = starts;
  return firstLaidOut();
}

function firstLaidOut() {
  const index = laidOut ? laidOut.starts.findIndex((start) => start >= (laidOut?.from ?? 0)) : 0;
  return index === -1 ? 0 : index;
}

/** @param {Event} event Any scroll in the document. */
export function layOutNearTop({ target }) {
  const content = contentScroller();
  if (!laidOut || !content || target !== content || content.scrollTop > content.clientHeight) return;
  if (!find(".messages > .kept-out") || putOff()) return;
  const kept = firstLaidOut();
  laidOut.from = kept > MORE_RUNS ? laidOut.starts[kept - MORE_RUNS] : 0;
  // What the person is looking at stays where it is, however much comes in above it.
  const below = content.scrollHeight - content.scrollTop;
  render();
  content.scrollTop = content.scrollHeight - below;
}

// A large account has hundreds of Currents, and a row for each of them was built, parsed and laid out at every
// drawing, for every message that arrived. The sidebar lays out its rows from the top to a screen below what it shows,
// and one block of the same height stands for the rest. Rows above the view always stay, so nothing on screen moves
// when rows come in or go. A Current that is newly shown has its row laid out wherever it is, and brought into view.

/** @import { Current } from "../../lib/records.js" */

import { model } from "../../lib.js";
import { find, findAll } from "../elements.js";
import { shownCurrent } from "../navigation.js";
import { render } from "../render.js";

/** Rows come and go in steps of this many, so that a scroll draws again only as it passes one. */
const STEP = 50;

/** A row's height with its gap, until one is measured. */
let rowHeight = 46;
let laidOut = STEP;
/** The Current whose row was last brought into view. */
let broughtIn = /** @type {string | null} */ (null);

/**
 * How many of the Currents, from the top, have a row.
 * @param {Current[]} sorted
 * @param {Current | null} shown
 */
export function rowsLaidOut(sorted, shown) {
  const toShown = shown && shown.id !== broughtIn ? sorted.indexOf(shown) + 1 : 0;
  return Math.min(sorted.length, Math.max(laidOut, toShown));
}

/**
 * The height that the rows left out would take.
 * @param {number} rows
 */
export function keptOutHeight(rows) {
  return Math.round(rows * rowHeight);
}

/**
 * Brings the row of a Current that is newly shown into the sidebar's view by the least scroll, and leaves the sidebar
 * where it is when the row is in view already. Runs after a drawing has put the sidebar back where it was.
 */
export function bringShownIn() {
  const id = shownCurrent()?.id ?? null;
  if (id === broughtIn) return;
  broughtIn = id;
  const scroller = find(".side-scroll");
  const row = scroller && find(".current-row.picked", scroller);
  if (!scroller || !row) return;
  // The rows down to it stay until the scroll has told how many its view needs.
  laidOut = Math.max(laidOut, findAll(".current-row", scroller).length);
  const view = scroller.getBoundingClientRect();
  const box = row.getBoundingClientRect();
  if (box.top < view.top) scroller.scrollTop -= Math.ceil(view.top - box.top);
  else if (box.bottom > view.bottom) scroller.scrollTop += Math.ceil(box.bottom - view.bottom);
}

/** Lays out rows enough to reach a screen below the sidebar's view, and the one with the focus. */
export function fitRows() {
  const scroller = find(".side-scroll");
  const rows = find(".current-rows");
  if (!scroller || !rows) return;
  const drawn = findAll(":scope > .current-row", rows);
  const rest = find(":scope > .rows-kept-out", rows);
  const top = rows.getBoundingClientRect().top;
  if (rest && drawn.length > 0) rowHeight = (rest.getBoundingClientRect().top - top) / drawn.length;

  const reach = scroller.getBoundingClientRect().bottom + scroller.clientHeight - top;
  const focused = drawn.findIndex((row) => row.contains(document.activeElement));
  setLaidOut(Math.max(Math.ceil(reach / rowHeight / STEP) * STEP, focused + 1));
}

/** @param {Event} event Any scroll in the document. */
export function fitRowsOnScroll({ target }) {
  if (target === find(".side-scroll")) fitRows();
}

/**
 * The keyboard goes on from the last row laid out into the rows that come after it.
 * @param {FocusEvent} event
 */
export function fitRowsOnFocus({ target }) {
  const row = target instanceof Element ? target.closest(".current-row") : null;
  if (row?.nextElementSibling?.matches(".rows-kept-out")) setLaidOut(laidOut + STEP);
}

/** @param {number} rows */
function setLaidOut(rows) {
  const count = model.currents?.length ?? 0;
  const before = Math.min(count, laidOut);
  laidOut = Math.max(STEP, rows);
  if (Math.min(count, laidOut) !== before) render();
}

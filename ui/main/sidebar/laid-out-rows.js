// A large account has hundreds of Currents, and a row for each of them was built, parsed and laid out at every
// drawing, for every message that arrived. The sidebar lays out its rows from the top to a screen below what it shows,
// and one block of the same height stands for the rest. Rows above the view always stay, so nothing on screen moves
// when rows come in or go.

import { model } from "../../lib.js";
import { find, findAll } from "../elements.js";
import { render } from "../render.js";

/** Rows come and go in steps of this many, so that a scroll draws again only as it passes one. */
const STEP = 50;

/** A row's height with its gap, until one is measured. */
let rowHeight = 46;
let laidOut = STEP;

/**
 * How many of the Currents, from the top, have a row.
 * @param {number} count
 */
export function rowsLaidOut(count) {
  return Math.min(count, laidOut);
}

/**
 * The height of what the rows left out would take.
 * @param {number} count
 */
export function keptOutHeight(count) {
  return Math.round((count - rowsLaidOut(count)) * rowHeight);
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
  const before = rowsLaidOut(count);
  laidOut = Math.max(STEP, rows);
  if (rowsLaidOut(count) !== before) render();
}

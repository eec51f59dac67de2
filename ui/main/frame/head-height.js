// The height of the Current's head, which the cards that stick under it need. A new height styles every message anew,
// so the last one is kept while no head is shown, and from one launch to the next.

import { store, stored } from "../storage.js";

const HEAD_HEIGHT = "headHeight";

let height = Number(stored(HEAD_HEIGHT)) || 0;

/** The CSS that the content scroller is drawn with, so that a drawing never takes the height off and puts it back. */
export function headHeightStyle() {
  return `--head-h: ${height}px`;
}

/**
 * @param {number} now The head's height as laid out.
 * @returns {boolean} Whether it differs from the one kept.
 */
export function noteHeadHeight(now) {
  if (now === height) return false;
  height = now;
  store(HEAD_HEIGHT, String(now));
  return true;
}

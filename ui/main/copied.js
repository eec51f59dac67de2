// A copy button says that it copied, for a while.

import { render } from "./render.js";

const COPIED_FOR = 3000;

/** @param {number} at When it was last pressed. */
export function saysCopied(at) {
  return Date.now() - at < COPIED_FOR;
}

/** Draws "Copied" now, and draws again when it is time for it to go. */
export function renderCopied() {
  render();
  setTimeout(render, COPIED_FOR + 50);
}

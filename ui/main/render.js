// How a screen asks for a drawing without importing the frame that draws it.

import { COPIED_FOR, page } from "./state.js";

let draw = () => {};

/**
 * Called once, by the page's start-up.
 * @param {() => void} drawPage
 */
export function drawWith(drawPage) {
  draw = drawPage;
}

/** Draws the page now, or as soon as a press or a motion lets it. */
export function render() {
  draw();
}

/** Draws "Copied" now, and draws again when it is time for it to go. */
export function renderCopied() {
  render();
  setTimeout(render, COPIED_FOR + 50);
}

/**
 * Runs an action with the page's buttons disabled. The caller draws the outcome.
 * @template T
 * @param {() => Promise<T>} action
 */
export async function whileBusy(action) {
  page.busy = true;
  render();
  try {
    return await action();
  } finally {
    page.busy = false;
  }
}

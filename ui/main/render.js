// How a screen asks for a drawing without importing the frame that draws it.

import { problemsText } from "../lib.js";
import { page } from "./state.js";

let draw = () => {};

/**
 * Called once, by the page's start-up.
 * @param {() => void} drawPage
 */
export function drawWith(drawPage) {
  draw = drawPage;
}

/** Draws at once, unless a press or a motion has to end first. */
export function render() {
  draw();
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

/**
 * Runs an action for one item after another, as `whileBusy` does. Answers all their problems as one text.
 * @param {string[]} items
 * @param {(item: string) => Promise<string | null>} action
 */
export function busyWithEach(items, action) {
  return whileBusy(async () => {
    const answers = [];
    for (const item of items) answers.push(await action(item));
    return problemsText(answers);
  });
}

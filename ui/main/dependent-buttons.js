// Buttons that can be pressed only once their field holds something to act on.

import { emailsIn } from "../lib.js";
import { find } from "./elements.js";
import { typed } from "./fields.js";
import { page } from "./state.js";

const holdsAddress = (/** @type {string} */ text) => emailsIn(text).length > 0;

/** @type {Record<string, {selector: string, accepts: (text: string) => boolean}>} */
const BUTTONS = {
  add: { selector: "[data-add-person]", accepts: holdsAddress },
  first: { selector: "[data-guide-make]", accepts: Boolean },
  "people-add": { selector: "[data-people-add]", accepts: holdsAddress },
  "new-with": { selector: "[data-make-with]", accepts: Boolean },
};

/**
 * Whether the field's button, and Return in it, should do nothing just now.
 * @param {string} name
 */
export function notReady(name) {
  return page.busy || !BUTTONS[name].accepts(typed(name));
}

/**
 * Brings a field's button in step with what was just typed, without a drawing.
 * @param {string} name
 */
export function followField(name) {
  if (name in BUTTONS) find(BUTTONS[name].selector)?.toggleAttribute("disabled", notReady(name));
}

// What a press of the mouse must not lose: its click, and the cursor of a field that it only helps to fill.

import { closestTo } from "../elements.js";
import { fieldNamed } from "../fields.js";
import { pauseDrawing } from "../pause.js";
import { root } from "./root.js";

/** The release never comes when the pointer has left the window. */
const LONGEST_PRESS = 1500;

/** @type {{resume: () => void, timer: number, what: Element, x: number, y: number} | null} */
let pressed = null;

export function listenToPresses() {
  addEventListener("mousedown", press, true);
  addEventListener("mouseup", release, true);
  addEventListener("blur", release);
  addEventListener("scroll", scrolledAway, true);
  root.addEventListener("mousedown", (event) => {
    if (keepsCursor(event)) event.preventDefault();
  });
}

/**
 * A drawing between press and release could replace what was pressed, and the click would go nowhere.
 * @param {MouseEvent} event
 */
function press(event) {
  const what = event.button === 0 && closestTo(event, "button, a, label, summary, [data-action]");
  if (!what) return;
  clearTimeout(pressed?.timer);
  const { clientX: x, clientY: y } = event;
  pressed = { resume: pressed?.resume ?? pauseDrawing(), timer: setTimeout(release, LONGEST_PRESS), what, x, y };
}

/** A scroll that takes what was pressed from under the pointer has lost its click already, and the drawing goes on. */
function scrolledAway() {
  if (pressed && !pressed.what.contains(document.elementFromPoint(pressed.x, pressed.y))) release();
}

function release() {
  if (!pressed) return;
  clearTimeout(pressed.timer);
  pressed.resume();
  pressed = null;
}

/** @param {MouseEvent} event */
function keepsCursor(event) {
  if (closestTo(event, "[data-suggestion]")) return true;
  return closestTo(event, ".first-current, .guide") && fieldNamed("first") && !closestTo(event, "input, button, a");
}

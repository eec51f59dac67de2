// What menus and dialogs have in common: both lie over the drawn page, and both borrow the keyboard's focus.

/** @import { Markup } from "../lib.js" */

/**
 * @param {string} className
 * @param {string} name what the UI log calls it
 * @param {Markup} content
 */
export function addLayer(className, name, content) {
  const layer = document.createElement("div");
  layer.className = className;
  layer.dataset.log = name;
  layer.innerHTML = String(content);
  return document.body.appendChild(layer);
}

/**
 * Removes a layer. If it has the focus, `opener` gets it back.
 * @param {HTMLElement} layer
 * @param {Element | null} opener
 */
export function removeLayer(layer, opener) {
  const hadFocus = layer.contains(document.activeElement) || document.activeElement === document.body;
  layer.remove();
  if (hadFocus && opener instanceof HTMLElement) opener.focus({ preventScroll: true });
}

/**
 * Moves the focus one step round a ring of controls. From outside the ring, it enters at the nearer end.
 * @param {HTMLElement[]} controls
 * @param {1 | -1} step
 */
export function stepFocus(controls, step) {
  const at = focusedIndex(controls);
  const next = at < 0 && step < 0 ? -1 : (at + step) % controls.length;
  controls.at(next)?.focus(/** @type {FocusOptions} */ ({ focusVisible: true }));
}

/**
 * The step that a press of Tab asks for, or 0 for another key. With Shift held, WebKitGTK gives Tab no `key`.
 * @param {KeyboardEvent} event
 */
export function tabStep({ code, shiftKey }) {
  if (code !== "Tab") return 0;
  return shiftKey ? -1 : 1;
}

/** @param {HTMLElement[]} controls */
export function focusedIndex(controls) {
  return controls.indexOf(/** @type {HTMLElement} */ (document.activeElement));
}

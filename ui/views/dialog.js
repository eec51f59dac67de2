// The one open dialog. It keeps the keyboard's focus while it is open, and hands it back when it closes.

/** @import { Markup } from "../lib.js" */
import { html, log } from "../lib.js";
import { addLayer, focusedIndex, removeLayer, stepFocus, tabStep } from "./layer.js";

const TEXT_INPUT = "input:not([type=checkbox], [type=radio])";

/** What Tab stops at. A group of radios is one stop; the arrow keys move within it. */
const TAB_STOP =
  ":is(a[href], button, input, textarea, summary):not(:disabled, [tabindex='-1'], [type=radio]:not(:checked))";

/** @type {{ back: HTMLElement, opener: Element | null } | null} */
let open = null;

export function dialogOpen() {
  return open !== null;
}

/**
 * Opens a dialog in place of any other, and answers its backdrop.
 * @param {Markup} body
 * @param {string} name what the UI log calls it
 */
export function showDialog(body, name, wide = false) {
  const before = open?.back;
  // A dialog that is only drawn again keeps the keyboard's place in it.
  const place = before?.dataset.log === name ? focusedIndex(tabStops(before)) : -1;
  closeDialog();
  log("menu", `${name} dialog`);
  const box = html`<div class="dialog${wide && " wide"}" role="dialog" aria-modal="true" tabindex="-1">${body}</div>`;
  const back = addLayer(before ? "dialog-back follows" : "dialog-back", name, box);
  open = { back, opener: document.activeElement };
  document.addEventListener("keydown", keepTabInside);
  back.addEventListener("mousedown", (event) => {
    if (event.target !== back) return;
    event.preventDefault();
    closeDialog();
  });
  back.addEventListener("keydown", (event) => {
    // The key that closed the dialog must not go on to press whatever has the focus now.
    if (!back.isConnected) event.preventDefault();
  });
  const dialog = dialogPart(back, ".dialog");
  dialog.ariaLabel = back.querySelector(".dialog-title")?.textContent ?? name;
  (tabStops(back)[place] ?? back.querySelector(`${TEXT_INPUT}, textarea`) ?? dialog).focus();
  return back;
}

export function closeDialog() {
  if (!open) return;
  const { back, opener } = open;
  open = null;
  log("menu", `${back.dataset.log} dialog closed`);
  document.removeEventListener("keydown", keepTabInside);
  removeLayer(back, opener);
}

/** Whether the cursor is in one of the dialog's one-line fields. */
export function typingInDialog() {
  return Boolean(document.activeElement?.matches(`.dialog ${TEXT_INPUT}`));
}

/**
 * An element that the dialog's markup is known to hold.
 * @param {HTMLElement} back
 * @param {string} selector
 */
export function dialogPart(back, selector) {
  return /** @type {HTMLElement} */ (back.querySelector(selector));
}

/** @param {HTMLElement} back */
function tabStops(back) {
  const stops = /** @type {HTMLElement[]} */ ([...back.querySelectorAll(TAB_STOP)]);
  return stops.filter((stop) => stop.offsetParent);
}

/** @param {KeyboardEvent} event */
function keepTabInside(event) {
  const step = tabStep(event);
  if (!open || !step) return;
  event.preventDefault();
  stepFocus(tabStops(open.back), step);
}

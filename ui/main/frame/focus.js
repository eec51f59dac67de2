// The cursor stays in its field through a drawing.

import { find } from "../elements.js";
import { fieldNamed } from "../fields.js";

export function noteFocus() {
  const field = /** @type {HTMLInputElement | null} */ (document.activeElement);
  const name = field?.dataset.field;
  return name ? { name, start: field.selectionStart, end: field.selectionEnd } : null;
}

/** @param {ReturnType<typeof noteFocus>} noted */
export function restoreFocus(noted) {
  const field = noted && fieldNamed(noted.name);
  // A field that kept the focus is left alone: setting its selection would end the text being composed in it.
  if (field && field !== document.activeElement) {
    field.focus({ preventScroll: true });
    field.setSelectionRange(noted.start, noted.end);
  }
  if (document.activeElement === document.body) find(".first-field:enabled")?.focus();
}

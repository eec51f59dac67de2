// Dialogs that ask for one line of text.

import { html } from "../lib.js";
import { closeDialog, dialogPart, showDialog } from "./dialog.js";
import { composing } from "./keys.js";

/** @param {string} action */
export function answerButtons(action, danger = false) {
  return html`<div class="dialog-buttons">
    <button type="button" class="btn" data-cancel>Cancel</button>
    <button type="button" class="btn primary${danger && " danger"}" data-ok>${action}</button>
  </div>`;
}

/**
 * Wires a dialog's `answerButtons`, and Return and Escape in its field.
 * @param {HTMLElement} back
 * @param {{ accept: (text: string) => void, cancel: () => void }} answers
 */
export function onAnswer(back, { accept, cancel }) {
  const field = /** @type {HTMLInputElement} */ (dialogPart(back, ".field"));
  const button = /** @type {HTMLButtonElement} */ (dialogPart(back, "[data-ok]"));
  button.onclick = () => accept(field.value);
  dialogPart(back, "[data-cancel]").onclick = cancel;
  field.onkeydown = (event) => {
    if (composing(event)) return;
    if (event.key === "Enter" && !button.disabled) accept(field.value);
    if (event.key === "Escape") cancel();
  };
  return { field, button };
}

/**
 * Resolves to the text as typed, or to null when cancelled or confirmed as it was. A dialog that is dismissed another
 * way never resolves.
 * @param {string} title
 * @param {string} message
 * @param {string} value
 * @param {string} action
 * @returns {Promise<string | null>}
 */
export function askText(title, message, value, action) {
  const back = showDialog(
    html`<div class="dialog-title">${title}</div>
      ${message && html`<div class="muted">${message}</div>`}
      <input class="field" value="${value}" aria-label="${title}">
      ${answerButtons(action)}`,
    action.toLowerCase(),
  );
  // The field may not hold the value as given (it drops line breaks), so only a text that differs from its own is news.
  const given = /** @type {HTMLInputElement} */ (dialogPart(back, ".field")).value;
  return new Promise((resolve) => {
    /** @param {string | null} text */
    const answer = (text) => {
      closeDialog();
      resolve(text);
    };
    const accept = (/** @type {string} */ text) => answer(text === given ? null : text);
    onAnswer(back, { accept, cancel: () => answer(null) }).field.select();
  });
}

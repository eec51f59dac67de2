// The shape that most dialogs share: a title, a body, an error line, Cancel and one action.

import { html } from "../../lib.js";
import { answerButtons, closeDialog, showDialog } from "../../ui.js";
import { sentence } from "../common-markup.js";

/** @typedef {ReturnType<typeof formDialog>} FormDialog */

/**
 * @param {object} form
 * @param {string} form.name What the UI log calls the dialog.
 * @param {string} form.title
 * @param {import("../../lib/html.js").Content} form.body
 * @param {string} form.action The primary button's label.
 * @param {boolean} [form.danger]
 * @param {() => void} form.submit
 */
export function formDialog({ name, title, body, action, danger = false, submit }) {
  const root = showDialog(
    html`
      <div class="dialog-title">${title}</div>
      ${body}
      <div class="small error" role="alert"></div>
      ${answerButtons(action, danger)}`,
    name,
  );
  /** @param {string} selector */
  const find = (selector) => /** @type {HTMLInputElement} */ (root.querySelector(selector));
  const button = find("[data-ok]");
  button.addEventListener("click", submit);
  find("[data-cancel]").addEventListener("click", closeDialog);

  const dialog = {
    find,
    button,
    /** The action is under way. */
    working: false,

    /** @param {string | null | undefined} problem */
    say(problem) {
      // The tool's words, drawn as every value of the page is: cut, and turning nothing around them.
      find("[role=alert]").innerHTML = String(html`${sentence(problem ?? "")}`);
    },

    /** By the time the tool answers another dialog may be open, and that one has to stay. */
    close() {
      if (root.isConnected) closeDialog();
    },

    /**
     * Runs the action with its button disabled.
     * @template T
     * @param {string} label What the button says meanwhile.
     * @param {() => Promise<T>} run
     */
    async whileWorking(label, run) {
      const focused = document.activeElement === button;
      dialog.say(null);
      dialog.working = button.disabled = true;
      button.textContent = label;
      try {
        return await run();
      } finally {
        dialog.working = button.disabled = false;
        button.textContent = action;
        if (focused) button.focus();
      }
    },
  };
  return dialog;
}

/**
 * @param {string} name
 * @param {string} placeholder
 */
export function dialogField(name, placeholder) {
  return html`
    <input type="text" class="field" name="${name}" placeholder="${placeholder}" autocomplete="off" spellcheck="false">`;
}

/**
 * @param {number} value
 * @param {string} label
 * @param {boolean} checked
 */
export function radio(value, label, checked) {
  return html`<label class="radio"><input type="radio" name="choice" value="${value}" ${checked && "checked"}>${label}</label>`;
}

/**
 * The value of the radio button that is on, or -1 when the dialog has none.
 * @param {FormDialog} dialog
 */
export function chosenRadio(dialog) {
  return Number(dialog.find("[name=choice]:checked")?.value ?? -1);
}

// A one-line field whose text is kept across drawings.

import { html } from "../lib.js";
import { disabledIf } from "./pieces.js";
import { fields } from "./state.js";

/**
 * @param {string} name Its `data-field` name.
 * @param {string} placeholder
 * @param {{classes?: string, disabled?: boolean}} [options]
 */
export function textField(name, placeholder, { classes = "field", disabled = false } = {}) {
  return html`
    <input type="text" class="${classes}" data-field="${name}" value="${fields[name]}" placeholder="${placeholder}"
      autocomplete="off" spellcheck="false" ${disabledIf(disabled)}>`;
}

/**
 * What a field holds, without the blanks around it.
 * @param {string} name
 */
export function typed(name) {
  return fields[name]?.trim() ?? "";
}

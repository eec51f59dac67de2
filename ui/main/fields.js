// The page's text fields, known by their `data-field` names. What is typed in them outlasts a drawing.

import { html } from "../lib.js";
import { disabledIf } from "./common-markup.js";
import { fields } from "./state.js";

/**
 * @param {string} name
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

/** @param {string} name */
export function fieldNamed(name) {
  const field = document.querySelector(`[data-field="${CSS.escape(name)}"]`);
  return /** @type {HTMLInputElement | HTMLTextAreaElement | null} */ (field);
}

/**
 * Changes a field's text on screen too, since a drawing leaves a focused field as it is.
 * @param {string} name
 * @param {string} text
 */
export function setField(name, text) {
  fields[name] = text;
  const field = fieldNamed(name);
  if (field) field.value = text;
}

/** @param {string} name */
export function focusField(name) {
  fieldNamed(name)?.focus();
}

import { html } from "../lib.js";
import { icon } from "./icons.js";

/**
 * A switch. It has no listener of its own: route its clicks by `data-toggle`.
 * @param {string} id
 * @param {boolean} on
 * @param {string} title
 * @param {string | null} [subtitle]
 */
export function toggle(id, on, title, subtitle, disabled = false) {
  return html`<label class="switch-row">
    <span class="grow">${title}${subtitle && html`<span class="muted small block">${subtitle}</span>`}</span>
    <button type="button" class="switch${on && " on"}" role="switch" aria-checked="${on ? "true" : "false"}"
      data-toggle="${id}" ${disabled && "disabled"}><span></span></button>
  </label>`;
}

/**
 * @param {string} title
 * @param {string | null} symbol
 */
export function emptyState(title, message = "", symbol = null) {
  return html`<div class="empty-state">
    ${symbol && html`<span class="faint">${icon(symbol, symbol === "mark" ? 72 : 34)}</span>`}
    <div class="empty-title">${title}</div>
    ${message && html`<div class="muted">${message}</div>`}
  </div>`;
}

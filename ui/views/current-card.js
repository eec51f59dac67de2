/** @import { Current } from "../lib/records.js" */
import { html, lastAt, listTime, others, preview, unread } from "../lib.js";
import { faces } from "./faces.js";

/**
 * A row of the panel's list: faces, name, time and the last word.
 * @param {Current} current
 */
export function currentCard(current) {
  const count = unread(current);
  const at = lastAt(current);
  return html`<button class="card compact" data-current="${current.id}" data-key="${current.id}">
    <span class="face-slot">${faces(others(current), 22)}</span>
    <span class="grow">
      <span class="card-head">
        <span class="card-title one-line${count > 0 && " unread"}">${current.name}</span>
        <span class="spacer"></span>
        <span class="small ${count > 0 ? "unread-time" : "muted"}">${at !== 0 && listTime(at)}</span>
      </span>
      <span class="row-center tight">
        <span class="muted small one-line">${preview(current)}</span>
        <span class="spacer"></span>
        ${count > 0 && html`<span class="unread-dot" title="${count} new"></span>`}
      </span>
    </span>
  </button>`;
}

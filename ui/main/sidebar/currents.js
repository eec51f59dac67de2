// The sidebar's Currents, newest first.

import { html, lastAt, listTime, model, preview, sortedCurrents, trusted, unread } from "../../lib.js";
import { piece } from "../../morph.js";
import { shownCurrent, signedIn } from "../navigation.js";
import { keptOutHeight, rowsLaidOut } from "./laid-out-rows.js";

export function currentRows() {
  if (!model.currents) return signedIn() && html`<div class="side-note muted">Loading…</div>`;
  const shown = shownCurrent();
  const sorted = sortedCurrents();
  const rows = sorted.slice(0, rowsLaidOut(sorted, shown)).map((c) => currentRow(c, c === shown));
  const rest = keptOutHeight(sorted.length - rows.length);
  return [rows, rest > 0 && html`<div class="rows-kept-out" style="height: ${rest}px"></div>`];
}

/**
 * @param {import("../../lib/records.js").Current} c
 * @param {boolean} picked
 */
function currentRow(c, picked) {
  const news = unread(c);
  const at = lastAt(c);
  const row = html`
    <button type="button" class="side-row current-row${picked && " picked"}" data-current="${c.id}" data-key="${c.id}">
      <span class="row-time${news > 0 && " unread-time"}">${at > 0 && listTime(at)}</span>
      <span class="row-name${news > 0 && " unread"}" dir="auto">${c.name}</span>
      ${news > 0 && html`<span class="unread-dot" title="${news} new"></span>`}
      <span class="row-preview">${preview(c)}</span>
    </button>`;
  return trusted(piece(c.id, row.text));
}

// The summary that agents keep of a rally: its lines, who wrote it, and the newest one in the Current's head.

/** @import { Current } from "../../lib/records.js" */
/** @import { Summary } from "./rallies.js" */

import { formatted, html, messageSession, messageTime, model, personColor, speaker } from "../../lib.js";
import { vendorLogo } from "../../ui.js";
import { remembered } from "./memory.js";
import { feedMode } from "./modes.js";
import { isRally, keyOf, rallies, rallySummary } from "./rallies.js";

const BULLET = /^[-•*]\s+/;
const LABELLED = /^(\p{Lu}[\p{L} ]{0,15}:)\s+(.*)$/su;

/** @param {string} text */
export function summaryLines(text) {
  const lines = text.split("\n").map((line) => line.trim().replace(BULLET, ""));
  return html`<ul class="summary-lines">${lines.filter(Boolean).map(summaryLine)}</ul>`;
}

/** @param {string} line */
function summaryLine(line) {
  const [, label, rest] = LABELLED.exec(line) ?? [];
  return html`<li class="message-text selectable">${label ? html`<strong>${label}</strong> ${formatted(rest)}` : formatted(line)}</li>`;
}

/**
 * @param {Current} c
 * @param {Summary} summary
 * @param {string} uid Keeps the logo's ids apart from those of other logos on the page.
 */
export function updatedBy(c, summary, uid) {
  const logo = summary.session && vendorLogo(messageSession(summary, c).vendor, uid);
  return html`
    <span class="updated-by one-line">
      Updated by ${logo}<bdi style="color: ${personColor(c, summary.from.email)}">${speaker(summary, c)}</bdi> · ${messageTime(summary.at)}
    </span>`;
}

/** @param {Current} c */
export function nowStrip(c) {
  if (feedMode(c) !== "side") return null;
  const rally = rallies(model.messages[c.id] ?? []).findLast((run) => isRally(run) && rallySummary(run));
  const summary = rally && rallySummary(rally);
  if (!summary) return null;
  return remembered(
    c,
    rally[0],
    `strip ${rally.length}`,
    () => html`
    <div class="now-strip" data-now-rally="${keyOf(c, rally[0])}" title="Show the agents' messages">
      <div class="now-head"><span class="rally-title">Where things stand</span>${updatedBy(c, summary, "now")}</div>
      ${summaryLines(summary.text)}
    </div>`,
  );
}

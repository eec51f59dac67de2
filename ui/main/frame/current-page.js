// A Current's page: its head, its messages and the composer.

/** @import { Current } from "../../lib/records.js" */

import { html, model } from "../../lib.js";
import { icon } from "../../ui.js";
import { bannerIfNeeded } from "../common-markup.js";
import { composer } from "../current/composer.js";
import { inviteButton } from "../current/invite.js";
import { stillOut } from "../current/outbox.js";
import { peopleRow } from "../current/people-row.js";
import { emptyCurrent } from "../feed/empty.js";
import { blankSpace } from "../feed/hold.js";
import { unsent } from "../feed/message.js";
import { said } from "../feed/said.js";
import { nowStrip } from "../feed/summary.js";
import { agentButton } from "../sessions/agent-button.js";
import { sessionsBox } from "../sessions/box.js";
import { bringInBox } from "../sessions/bring-in.js";

/**
 * The banner has a slot that is always there, so that its coming and going rebuilds nothing under it.
 * @param {Current} c
 */
export function currentView(c) {
  return html`
    <div class="banner-slot">${bannerIfNeeded()}</div>
    <div class="column current-page">
      <div class="current-head">${peopleRow(c)}${sessionsBox(c)}${nowStrip(c)}</div>
      <div class="messages">${messages(c)}${stillOut(c.id).map((item) => unsent(c, item))}</div>
      ${blankSpace(c)}
    </div>
    ${composer(c)}`;
}

/** @param {Current} c */
function messages(c) {
  const held = model.messages[c.id];
  if (held) return emptyCurrent(c) ? nothingYet(c) : said(c, held);
  const problem = model.readProblems[c.id];
  if (!problem) return html`<div class="system-line muted">Loading…</div>`;
  return html`
    <div class="system-line">
      <span class="small error" title="${problem}">Couldn't load messages</span>
      <button type="button" class="btn small" data-retry="${c.id}">Try again</button>
    </div>`;
}

/** @param {Current} c */
function nothingYet(c) {
  return html`
    <div class="empty-current">
      <span class="faint">${icon("mark", 64)}</span>
      <div class="empty-title">No messages yet</div>
      <div class="empty-actions">${inviteButton(c)}${agentButton(c)}</div>
      ${bringInBox(c)}
    </div>`;
}

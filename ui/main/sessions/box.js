// The sessions box in a Current's head: who is bound to it, and the ways to add or remove your own.

import { boundSessions, html, log, seedChoices, sessionName, sessionWhere, unbind } from "../../lib.js";
import { icon } from "../../ui.js";
import { disabledIf, problemLine } from "../common-markup.js";
import { emptyCurrent } from "../feed/empty.js";
import { feedModeSwitch } from "../feed/modes.js";
import { render } from "../render.js";
import { page, problems } from "../state.js";
import { store, stored } from "../storage.js";
import { bringInBox, bringInLine } from "./bring-in.js";
import { continueButton } from "./continue.js";
import { agentNote, bindDo, continuing, isStarting } from "./starting.js";

/** @import { Current } from "../../lib/records.js" */
/** @import { Session } from "./continue.js" */

let sessionsShut = stored("sessionsShut") === "1";

/** @param {Current} c */
export function sessionsBox(c) {
  const sessions = boundSessions(c);
  const mineHere = sessions.find((session) => session.here);
  const waiting = !mineHere?.open && isStarting(c.id);
  const seeding = waiting && !mineHere && !continuing.has(c.id);
  return html`
    <div class="sessions-box">
      <div class="sessions-line">
        ${feedModeSwitch(c)}
        ${header(sessions)}
        <span class="spacer"></span>
        ${bringInLine(c)}
        ${seedChoices().length > 0 && seedButton(c, seeding)}
      </div>
      ${!emptyCurrent(c) && bringInBox(c)}
      ${!sessionsShut && html`<div class="bound-list">${sessions.map((session) => boundRow(c, session))}</div>`}
      ${lastLine(c, waiting || Boolean(mineHere?.open))}
    </div>`;
}

/** One choice serves all Currents. */
export function toggleSessions() {
  sessionsShut = !sessionsShut;
  log("menu", sessionsShut ? "sessions closed" : "sessions");
  store("sessionsShut", sessionsShut ? "1" : "0");
  render();
}

/**
 * @param {string} id
 * @param {string} session
 */
export function removeSession(id, session) {
  return bindDo(id, () => unbind(id, session), false);
}

/** @param {Session[]} sessions */
function header(sessions) {
  const count = sessions.length;
  return html`
    <button type="button" class="sessions-toggle" data-action="toggle-sessions" aria-expanded="${String(!sessionsShut)}"
      title="${sessionsShut ? "Show sessions" : "Hide sessions"}">
      <span class="bind-dot ${sessions.some((session) => session.open) ? "open" : "ring"}"></span>
      ${count === 0 ? "No sessions" : `${count} ${count === 1 ? "session" : "sessions"}`}
      ${icon("chevron.up", 9)}
    </button>`;
}

/**
 * @param {Current} c
 * @param {boolean} seeding
 */
function seedButton(c, seeding) {
  return html`
    <button type="button" class="btn small" data-seed-menu="${c.id}" ${disabledIf(page.busy)}>
      ${seeding ? "Starting…" : "Seed a session ▾"}
    </button>`;
}

/**
 * @param {Current} c
 * @param {Session} session
 */
function boundRow(c, session) {
  return html`
    <div class="bound-row">
      ${dot(session)}
      <span class="grow">
        <span class="one-line">${sessionName(c, session) ?? "Untitled session"}</span>
        <span class="one-line small muted">${sessionWhere(session)}${session.open && " · open now"}</span>
      </span>
      ${continueButton(c, session)}
      ${session.mine && removeButton(c, session)}
    </div>`;
}

/**
 * Whether a session is open is known only for this computer's.
 * @param {Session} session
 */
function dot({ here, open }) {
  if (!here) return html`<span class="bind-dot ring"></span>`;
  return open
    ? html`<span class="bind-dot open" title="Open now"></span>`
    : html`<span class="bind-dot" title="Not open"></span>`;
}

/**
 * @param {Current} c
 * @param {Session} session
 */
function removeButton(c, session) {
  return html`
    <button type="button" class="link small" data-unbind="${c.id}" data-unbind-session="${session.session}"
      ${disabledIf(page.busy)}>Remove</button>`;
}

/**
 * @param {Current} c
 * @param {boolean} agentAround The agent is on its way or open.
 */
function lastLine(c, agentAround) {
  const place = `current:${c.id}`;
  const note = agentNote.get(c.id);
  return note && agentAround && !problems[place] ? html`<div class="small muted">${note}</div>` : problemLine(place);
}

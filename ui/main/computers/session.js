// One session of a computer, in detail.

import {
  currentOfSession,
  fileManager,
  friendlyAgo,
  fullPath,
  html,
  isThisMachine,
  messageTime,
  prettyFolder,
  sessionState,
  sessionTitle,
  stateExplanation,
  terminalName,
  thisComputerLower,
} from "../../lib.js";
import { disclosure, icon, sessionDot } from "../../ui.js";
import { kv } from "../common-markup.js";
import { terminalCommand } from "./terminal-command.js";

/** @import { Machine, MachineSession } from "../../lib/records.js" */

/**
 * @param {MachineSession} session
 * @param {Machine} computer
 */
export function sessionDetail(session, computer) {
  const here = isThisMachine(computer.id);
  const state = sessionState(session);
  return html`
    <div class="column session-page">
      <button type="button" class="back" data-action="back-to-machine">
        ${icon("chevron.left", 11)}<span class="one-line">${computer.name}</span>
      </button>
      <header>
        <div class="session-state small muted">${sessionDot(state, 8)}${stateExplanation[state]}</div>
        <h1 class="detail-title selectable">${sessionTitle(session)}</h1>
      </header>
      <div class="facts kv">
        ${kv("Computer", here ? `${computer.name} (${thisComputerLower})` : computer.name)}
        ${kv("Folder", prettyFolder(session.folder))}
        ${kv("Last active", `${messageTime(session.active_at)} (${friendlyAgo(session.active_at)})`)}
        ${kv("Current", linkToCurrent(session))}
      </div>
      ${here && buttons(session)}
      ${disclosure(`session:${session.id}`, facts(session))}
    </div>`;
}

/** @param {MachineSession} session */
function facts(session) {
  return html`<div class="kv">${kv("Session", session.id)}${kv("Full path", session.folder)}</div>`;
}

/** @param {MachineSession} session */
function linkToCurrent(session) {
  const c = currentOfSession(session.id);
  if (!c) return html`<span class="muted">None</span>`;
  return html`<button type="button" class="link" data-current="${c.id}">${c.name}</button>`;
}

/** @param {MachineSession} session */
function buttons(session) {
  const path = fullPath(session.folder);
  const command = terminalCommand(path, session.id);
  const label = `Copy the ${terminalName} command`;
  const copyButton = html`
    <button type="button" class="btn small" data-copy="${command}" data-label="${label}">
      ${icon("terminal", 12)}${label}
    </button>`;
  return html`
    <div class="buttons">
      <button type="button" class="btn small" data-reveal="${path}">${icon("folder", 12)}Show in ${fileManager}</button>
      ${command && copyButton}
    </div>`;
}

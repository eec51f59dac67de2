// The agent sessions of a computer.

/** @import { MachineSession } from "../lib/records.js" */
import { html, listTime, prettyFolder, sessionState, sessionTitle, stateExplanation } from "../lib.js";

/** @param {keyof typeof stateExplanation} state */
export function sessionDot(state, size = 7) {
  return html`<span class="session-dot ${state}" style="--s:${size}px" title="${stateExplanation[state]}"></span>`;
}

/** @param {MachineSession} session */
export function sessionRow(session, compact = false) {
  const state = sessionState(session);
  const title = sessionTitle(session);
  const when = compact && state === "open" ? "Open" : listTime(session.active_at);
  return html`<span class="session-row${compact && " compact"}" title="${title}${"\n"}${session.folder}">
    ${sessionDot(state, compact ? 6 : 7)}
    <span class="grow">
      <span class="one-line">${title}</span>
      ${!compact && html`<span class="one-line muted small">${prettyFolder(session.folder)}</span>`}
    </span>
    ${state === "working" ? html`<span class="working">Working</span>` : html`<span class="muted small">${when}</span>`}
  </span>`;
}

// What the panel shows: the main window's news, at a glance.

/** @import { Invitation, Machine } from "../lib/records.js" */
import {
  Brand,
  env,
  health,
  html,
  isThisMachine,
  machineSummary,
  model,
  openSessions,
  sortedCurrents,
  sortedMachines,
  thisComputer,
} from "../lib.js";
import { computerIcon, currentCard, faultBanner, healthLine, icon, sessionRow } from "../ui.js";

const MOST_CURRENTS = 5;
const MOST_SESSIONS = 3;

export function panelView() {
  const now = health();
  return html`<div class="panel-card">
    <div class="panel-head">
      <div class="grow">
        <div class="wordmark small">
          ${Brand.name}${env.lab && html` <span class="lab-mark inline">Lab · ${env.lab}</span>`}
        </div>
        <div class="small muted">${healthLine(now)}</div>
      </div>
      <button class="icon-btn" data-action="refresh" title="Check again">
        ${model.loadingSessions ? html`<span class="spinner small"></span>` : icon("arrow.clockwise", 14)}
      </button>
    </div>
    <div class="panel-scroll">
      ${faultBanner(now)}
      ${model.status ? lists() : !model.problem && remark("Loading…")}
    </div>
    <div class="panel-foot">
      <div class="row-center">
        <button class="btn small" data-action="open">Open ${Brand.name}</button>
        <span class="spacer"></span>
        <button class="icon-btn" data-action="more" title="More">${icon("ellipsis.circle", 15)}</button>
      </div>
    </div>
  </div>`;
}

function lists() {
  const currents = sortedCurrents().slice(0, MOST_CURRENTS);
  const machines = sortedMachines();
  return html`<div class="panel-section">${Brand.currents}</div>
    ${model.invitations.length > 0 && invitationRow(model.invitations)}
    ${currents.length ? currents.map(currentCard) : remark(`No ${Brand.currents} yet`)}
    <div class="panel-section">Computers</div>
    ${machines.length ? machines.map(machineRow) : remark(model.loadingSessions ? "Loading…" : "No computers yet")}`;
}

/** @param {string} text */
function remark(text) {
  return html`<div class="muted pad">${text}</div>`;
}

/** @param {Invitation[]} invitations */
function invitationRow(invitations) {
  const { from, current } = invitations[0];
  const text =
    invitations.length === 1
      ? `${from.name || from.email} added you to ${current.name}`
      : `${invitations.length} people added you to a Current`;
  return html`<button class="panel-row" data-action="open"><span class="strong two-lines">${text}</span></button>`;
}

/** @param {Machine} machine */
function machineRow(machine) {
  const sessions = openSessions(machine);
  const beyond = sessions.length - MOST_SESSIONS;
  return html`<button class="panel-row" data-machine="${machine.id}" data-key="machine:${machine.id}">
    <span class="row-center gap">
      <span class="side-icon computer${machine.online && " online"}">${icon(computerIcon(machine.name), 15)}</span>
      <span class="one-line strong">${machine.name}</span>
      ${isThisMachine(machine.id) && html`<span class="chip">${thisComputer}</span>`}
      <span class="spacer"></span>
      <span class="muted small one-line">${machineSummary(machine)}</span>
    </span>
    ${
      sessions.length > 0 &&
      html`<span class="panel-sessions">
        ${sessions.slice(0, MOST_SESSIONS).map((session) => sessionRow(session, true))}
        ${beyond > 0 && html`<div class="muted small more">${beyond} more</div>`}
      </span>`
    }
  </button>`;
}

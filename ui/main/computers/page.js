// A computer's page: its sessions, or one of them in detail.

import { html, isPhone, model, openSessions, savedSessions } from "../../lib.js";
import { emptyState, sessionRow } from "../../ui.js";
import { bannerIfNeeded, machineLine } from "../common-markup.js";
import { contentScroller } from "../elements.js";
import { render } from "../render.js";
import { nav } from "../state.js";
import { sessionDetail } from "./session.js";

/** @param {string} id */
export function machineView(id) {
  const computer = machine(id);
  if (!computer) return emptyState("Loading…", "", "desktopcomputer");
  const opened = computer.sessions?.find((session) => session.id === nav.sessionID);
  if (opened) return sessionDetail(opened, computer);

  const listsSessions = computer.online && computer.sessions && !isPhone(computer);
  return html`
    ${bannerIfNeeded()}
    <div class="column machine-page">
      <header>
        <h1 class="page-title">${computer.name}</h1>
        <div class="muted">${machineLine(computer)}</div>
      </header>
      ${listsSessions && [group("Open now", openSessions(computer)), group("Saved", savedSessions(computer))]}
    </div>`;
}

/** @param {string} id */
export function showSession(id) {
  nav.sessionID = id;
  render();
  contentScroller()?.scrollTo(0, 0);
}

export function backToMachine() {
  nav.sessionID = null;
  render();
}

/** Leaves the page of a computer that was signed out elsewhere. An empty list says nothing yet. */
export function settleMachine() {
  if (typeof nav.view === "string" || model.machines.length === 0 || machine(nav.view.machine)) return;
  nav.view = "current";
  nav.sessionID = null;
}

/** @param {string} id */
function machine(id) {
  return model.machines.find((computer) => computer.id === id);
}

/**
 * @param {string} title
 * @param {import("../../lib/records.js").MachineSession[]} sessions
 */
function group(title, sessions) {
  if (sessions.length === 0) return null;
  const cards = sessions.map(
    (session) => html`<button type="button" class="card" data-session="${session.id}">${sessionRow(session)}</button>`,
  );
  return html`<section class="session-group"><h2 class="group-title">${title}</h2>${cards}</section>`;
}

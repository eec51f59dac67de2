// The main window's left column. Each list has a block of its own, so a change in one leaves the others alone.

import { Brand, html } from "../../lib.js";
import { icon } from "../../ui.js";
import { labMark } from "../common-markup.js";
import { signedIn } from "../navigation.js";
import { nav } from "../state.js";
import { accountCard } from "./account.js";
import { computerRows } from "./computers.js";
import { currentRows } from "./currents.js";
import { approvals, invitations } from "./requests.js";

export function sidebar() {
  const newButton = html`
    <button type="button" class="icon-btn" data-action="new-current" title="New Current (⌘N)">
      ${icon("square.and.pencil", 14)}
    </button>`;
  const newRow = html`
    <button type="button" class="side-row muted" data-action="new-current">
      <span class="side-icon">${icon("plus", 12)}</span>New Current
    </button>`;
  return html`
    <div class="side-top" data-drag-region>${labMark()}${signedIn() && newButton}</div>
    <div class="side-scroll">
      <div>${approvals()}</div>
      <div class="side-section">${Brand.currents}</div>
      <div>${invitations()}</div>
      <div class="current-rows">${currentRows()}</div>
      ${signedIn() && newRow}
      <div class="side-section">Computers</div>
      <div>${computerRows()}</div>
    </div>
    <div class="side-foot">
      <button type="button" class="side-row${nav.view === "people" && " picked"}" data-action="people">
        <span class="side-icon">${icon("person.2")}</span>People
      </button>
    </div>
    ${accountCard()}`;
}

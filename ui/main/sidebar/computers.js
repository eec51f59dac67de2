// The sidebar's computers, with the offer of the iPhone app among them.

import { Brand, html, isThisMachine, model, offerIPhone, sortedMachines } from "../../lib.js";
import { computerIcon, icon } from "../../ui.js";
import { machineLine } from "../common-markup.js";
import { nav } from "../state.js";

export function computerRows() {
  const machines = sortedMachines();
  if (machines.length === 0) {
    return html`<div class="side-note muted">${model.loadingSessions ? "Loading…" : "No computers yet"}</div>`;
  }
  const rows = machines.map(computerRow);
  if (offerIPhone()) rows.splice(isThisMachine(machines[0].id) ? 1 : 0, 0, iphoneRow());
  return rows;
}

/** @param {import("../../lib/records.js").Machine} machine */
function computerRow(machine) {
  const picked = typeof nav.view === "object" && nav.view.machine === machine.id;
  return html`
    <button type="button" class="side-row${picked && " picked"}" data-machine="${machine.id}">
      <span class="side-icon computer${machine.online && " online"}">${icon(computerIcon(machine.name), 15)}</span>
      ${twoLines(machine.name, machineLine(machine))}
    </button>`;
}

function iphoneRow() {
  return html`
    <button type="button" class="side-row${nav.view === "iphone" && " picked"}" data-action="iphone">
      <span class="side-icon muted">${icon("iphone", 15)}</span>
      ${twoLines("iPhone", `Get ${Brand.name} on your iPhone`)}
    </button>`;
}

/**
 * @param {string} name
 * @param {string} summary
 */
function twoLines(name, summary) {
  return html`<span class="grow"><span class="row-name" dir="auto">${name}</span><span class="row-preview">${summary}</span></span>`;
}

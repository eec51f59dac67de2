// Adding people to a Current by their addresses.

/** @import { Current } from "../../lib/records.js" */

import { act, commandLine, currentByID, emailsIn, html, nameOf, withAddress } from "../../lib.js";
import { disabledIf, wereInvited } from "../common-markup.js";
import { followField, notReady } from "../dependent-buttons.js";
import { focusField, setField, textField, typed } from "../fields.js";
import { focusComposer, shownCurrent } from "../navigation.js";
import { busyWithEach, render } from "../render.js";
import { fields, notes, page, problems } from "../state.js";
import { showSuggestions, suggestions } from "./suggestions.js";

/** @param {Current} c */
export function addRow(c) {
  return html`
    ${page.askWho?.id === c.id && askWho(page.askWho.guess)}
    <div class="add-row" data-add-to="${c.id}">
      ${textField("add", "Email", { classes: "field small" })}
      <button type="button" class="btn small primary" data-add-person="${c.id}" ${disabledIf(notReady("add"))}>Add</button>
      <button type="button" class="btn small" data-action="cancel-add">Cancel</button>
      <div class="suggest">${suggestions()}</div>
    </div>`;
}

/** @param {import("../../lib/records.js").Person | null} guess */
function askWho(guess) {
  const offer =
    guess &&
    html`<button type="button" class="link" data-add-guess="${guess.email}" ${disabledIf(page.busy)}><bdi>${nameOf(guess)}</bdi>?</button>`;
  return html`<div class="ask-who">Who's it with? ${offer}</div>`;
}

/** Brings the suggestions and the Add button in step with the field. */
export function followAddField() {
  showSuggestions();
  followField("add");
}

export function showAddField() {
  page.adding = true;
  render();
  focusField("add");
}

/** A fresh attempt, without the last one's problem. */
export function openAdding() {
  problems.add = null;
  showAddField();
}

/** Closes the field and keeps what was typed. */
export function closeAdding() {
  page.adding = false;
  render();
}

export function cancelAdding() {
  fields.add = "";
  problems.add = null;
  closeAdding();
}

/** @param {string} address */
export function takeSuggestion(address) {
  setField("add", withAddress(fields.add ?? "", address));
  focusField("add");
  followAddField();
}

/** @param {string} address */
export async function addGuess(address) {
  const c = shownCurrent();
  if (!c) return;
  setField("add", address);
  await addPerson(c.id);
}

/**
 * Adds everyone whose address is in the field.
 * @param {string} id
 */
export async function addPerson(id) {
  if (notReady("add")) return;
  const addresses = emailsIn(typed("add"));
  problems.add = null;
  problems.add = await busyWithEach(addresses, (address) =>
    act(...commandLine(["add"], [address, id], { json: true })),
  );
  if (!problems.add) {
    fields.add = "";
    page.adding = false;
    if (page.askWho?.id === id) {
      notes[`invited:${id}`] = invitedNote(addresses, id);
      page.askWho = null;
    }
  }
  render();
  if (page.adding) focusField("add");
  else focusComposer(id);
}

/**
 * @param {string[]} addresses
 * @param {string} id
 */
function invitedNote(addresses, id) {
  const people = currentByID(id)?.people ?? [];
  const invited = addresses.map((email) => people.find((person) => person.email === email) ?? { email });
  return `${wereInvited(invited)}, and will see what you wrote.`;
}

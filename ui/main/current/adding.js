// Adding people to a Current by their addresses.

/** @import { Current } from "../../lib/records.js" */

import { act, commandLine, currentByID, emailsIn, html, nameOf, withAddress } from "../../lib.js";
import { find } from "../elements.js";
import { focusComposer, focusField, setField, shownCurrent } from "../navigation.js";
import { disabledIf, names } from "../pieces.js";
import { render, whileBusy } from "../render.js";
import { fields, notes, page, problems } from "../state.js";
import { textField, typed } from "../text-field.js";
import { showSuggestions, suggestions } from "./suggestions.js";

/** @param {Current} c */
export function addRow(c) {
  return html`
    ${page.askWho?.id === c.id && askWho(page.askWho.guess)}
    <div class="add-row">
      ${textField("add", "Email", { classes: "field small" })}
      <button type="button" class="btn small primary" data-add-person="${c.id}" ${disabledIf(!canAdd())}>Add</button>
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

function canAdd() {
  return !page.busy && emailsIn(typed("add")).length > 0;
}

/** Brings the suggestions and the Add button in step with the field. */
export function followAddField() {
  showSuggestions();
  find("[data-add-person]")?.toggleAttribute("disabled", !canAdd());
}

export function openAdding() {
  page.adding = true;
  problems.add = null;
  render();
  focusField("add");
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
  if (!canAdd()) return;
  const addresses = emailsIn(typed("add"));
  problems.add = null;
  const failures = await whileBusy(() => addEach(addresses, id));
  if (failures.length > 0) {
    problems.add = failures.join(" ");
  } else {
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
async function addEach(addresses, id) {
  const failures = [];
  for (const address of addresses) {
    const problem = await act(...commandLine(["add"], [address, id], { json: true }));
    if (problem) failures.push(problem);
  }
  return failures;
}

/**
 * @param {string[]} addresses
 * @param {string} id
 */
function invitedNote(addresses, id) {
  const people = currentByID(id)?.people ?? [];
  const who = names(addresses.map((email) => nameOf(people.find((person) => person.email === email) ?? { email })));
  return `${who} ${addresses.length === 1 ? "was" : "were"} invited, by email, and will see what you wrote.`;
}

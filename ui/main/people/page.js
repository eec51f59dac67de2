// The People page: everyone you share a Current with or added, and those you blocked.

import { firstName, html, model, nameOf } from "../../lib.js";
import { avatar, emptyState, icon } from "../../ui.js";
import { disabledIf, problemLine } from "../common-markup.js";
import { notReady } from "../dependent-buttons.js";
import { textField } from "../fields.js";
import { signedIn } from "../navigation.js";
import { page } from "../state.js";
import { isNamingWith } from "./actions.js";
import { inPeople, isBlocked, sortedByName } from "./known.js";

/** @import { Person } from "../../lib/records.js" */

export function peopleView() {
  if (!signedIn()) return emptyState("Not signed in", "", "person.2");
  return html`
    <div class="column people-page">
      <h1 class="page-title">People</h1>
      <div class="people-add">
        <div class="people-form">
          ${textField("people-add", "Add someone by email")}
          <button type="button" class="btn small primary" data-people-add ${disabledIf(notReady("people-add"))}>
            Add
          </button>
        </div>
        ${problemLine("people-add") ?? html`<div class="small muted">Only you see this list.</div>`}
      </div>
      <div class="people-list">
        ${problemLine("people")}
        ${sortedByName(model.people).map(personCard)}
        ${model.people.length === 0 && html`<div class="people-none muted">No one yet</div>`}
        ${blockedSection()}
      </div>
    </div>`;
}

/** @param {Person} person */
function personCard(person) {
  const blocked = isBlocked(person.email);
  const naming = isNamingWith(person.email);
  const chips = person.currents.map(
    ({ id, name }) => html`<button type="button" class="chip" data-current="${id}">${name}</button>`,
  );
  return html`
    <div class="person" data-key="${person.email}">
      <div class="person-head">
        ${who(person, blocked)}
        <button type="button" class="icon-btn" data-person-menu="${person.email}" title="More">${icon("ellipsis")}</button>
      </div>
      <div class="person-currents">
        ${chips.length > 0 ? chips : html`<span class="small faint">No Currents together yet</span>`}
        ${!blocked && !naming && newWithButton(person)}
      </div>
      ${naming && newWithForm(person)}
    </div>`;
}

/**
 * @param {{email: string, name?: string | null}} person
 * @param {boolean} [markBlocked]
 */
function who(person, markBlocked = false) {
  return html`
    ${avatar(person.email, nameOf(person), 30)}
    <span class="grow">
      <span class="one-line strong">${nameOf(person)}</span>
      <span class="one-line small muted"><span class="selectable">${person.email}</span>${markBlocked && " · blocked"}</span>
    </span>`;
}

/** @param {Person} person */
function newWithButton(person) {
  return html`
    <button type="button" class="new-with" data-new-with="${person.email}" ${disabledIf(page.busy)}>
      ${icon("plus", 10)}New Current with ${firstName(person)}
    </button>`;
}

/** @param {Person} person */
function newWithForm(person) {
  return html`
    <div class="person-naming">
      <div class="people-form">
        ${textField("new-with", "Name")}
        <button type="button" class="btn small primary" data-make-with="${person.email}"
          ${disabledIf(notReady("new-with"))}>${page.busy ? "Making…" : "Make"}</button>
        <button type="button" class="btn small" data-action="cancel-new-with">Cancel</button>
      </div>
      ${problemLine("new-with")}
    </div>`;
}

function blockedSection() {
  const strangers = model.blocked.filter((address) => !inPeople(address));
  if (strangers.length === 0) return null;
  return html`<h2 class="group-title">Blocked</h2>${strangers.map(blockedCard)}`;
}

/** @param {string} address */
function blockedCard(address) {
  return html`
    <div class="person" data-key="${address}">
      <div class="person-head">
        ${who({ email: address })}
        <button type="button" class="btn small" data-unblock="${address}" ${disabledIf(page.busy)}>Unblock</button>
      </div>
    </div>`;
}

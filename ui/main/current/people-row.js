// Who is in a Current, as a row of chips in its head.

/** @import { Current, Member } from "../../lib/records.js" */

import { html, isMe, nameOf } from "../../lib.js";
import { avatar, icon } from "../../ui.js";
import { problemLine } from "../common-markup.js";
import { page } from "../state.js";
import { addRow } from "./adding.js";
import { linkLine } from "./invite.js";

const MOST_CHIPS = 6;

/** @param {Current} c */
export function peopleRow(c) {
  const people = [...c.people].sort((a, b) => rank(a) - rank(b));
  const shown = people.length > MOST_CHIPS ? MOST_CHIPS - 1 : MOST_CHIPS;
  return html`
    <div class="current-people">
      <div class="people-row">
        ${people.slice(0, shown).map(personChip)}
        ${people.length > shown && moreChip(c, people.slice(shown))}
        ${!page.adding && html`<button type="button" class="add-person" data-action="add-person">${icon("plus", 10)}Add someone</button>`}
      </div>
      ${page.adding && addRow(c)}
      ${problemLine("add")}
      ${problemLine(`invited:${c.id}`)}
      ${linkLine(c)}
    </div>`;
}

/** @param {Member} person */
function rank(person) {
  if (isMe(person.email)) return 0;
  return person.joined ? 1 : 2;
}

/** @param {Member} person */
function personChip(person) {
  const name = isMe(person.email) ? "You" : nameOf(person);
  const invited = !person.joined;
  return html`
    <button type="button" class="person-chip${invited && " invited"}" data-person-chip="${person.email}"
      title="${person.email}${invited && " · hasn't joined yet"}">
      ${avatar(person.email, name, 20)}
      <span class="chip-words one-line" dir="auto">${name}${invited && html` <span class="faint">invited</span>`}</span>
    </button>`;
}

/**
 * @param {Current} c
 * @param {Member[]} rest
 */
function moreChip(c, rest) {
  const title = rest.map((person) => nameOf(person)).join(", ");
  return html`<button type="button" class="person-chip more" data-more-people="${c.id}" title="${title}">+${rest.length}</button>`;
}

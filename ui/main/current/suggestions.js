// The people offered under the add-someone field. They follow the typing without a drawing of the page.

import { html, nameOf, peopleMatching } from "../../lib.js";
import { morph } from "../../morph.js";
import { avatar } from "../../ui.js";
import { find } from "../elements.js";
import { shownCurrent } from "../navigation.js";
import { fields } from "../state.js";

let offering = false;
/** Where the arrow keys stand in the list; -1 until one is pressed. */
let pick = -1;

export function suggestedPeople() {
  if (!offering) return [];
  const members = (shownCurrent()?.people ?? []).map((person) => person.email);
  return peopleMatching(fields.add ?? "", members);
}

export function pickedAddress() {
  return suggestedPeople()[pick]?.email ?? null;
}

export function suggestions() {
  const people = suggestedPeople();
  pick = Math.min(pick, people.length - 1);
  return html`${people.map(
    (person, i) => html`
      <button type="button" class="suggestion${i === pick && " picked"}" data-suggestion="${person.email}" tabindex="-1">
        ${avatar(person.email, nameOf(person), 20)}
        <span class="one-line" dir="auto">${nameOf(person)}</span>
        <span class="one-line muted small">${person.email}</span>
      </button>`,
  )}`;
}

/**
 * Offers those who match what is typed now, with nobody picked.
 * @param {boolean} [show] False empties the box.
 */
export function showSuggestions(show = true) {
  offering = show;
  pick = -1;
  drawBox();
}

/** @param {1 | -1} step */
export function movePick(step) {
  const count = suggestedPeople().length;
  pick = step > 0 ? (pick + 1) % count : (pick <= 0 ? count : pick) - 1;
  drawBox();
}

function drawBox() {
  const box = find(".add-row .suggest");
  if (box) morph(box, String(suggestions()));
}

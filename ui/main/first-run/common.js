// What both ways to a first Current share.

import { firstName, health, isMe, model, send } from "../../lib.js";
import { bannerIfNeeded } from "../common-markup.js";
import { showAddField } from "../current/adding.js";
import { focusField, textField } from "../fields.js";
import { render } from "../render.js";
import { fields, page, problems } from "../state.js";

const CAPITALISED_WORD = /(?<![\p{L}\p{N}])\p{Lu}\p{Ll}+(?![\p{L}\p{N}])/gu;

/**
 * @param {string} placeholder
 * @param {boolean} disabled
 */
export function firstField(placeholder, disabled) {
  return textField("first", placeholder, { classes: "field first-field", disabled });
}

/** Having no agent yet is no fault on a first run. */
export function firstRunBanner() {
  return health().noAgent ? null : bannerIfNeeded();
}

/**
 * Sends what was typed into the Current made from it. If it does not go, it waits in that Current's composer.
 * @param {string} id
 * @param {string} text
 */
export async function sendFirstMessage(id, text) {
  const problem = await send(id, text);
  if (problem) fields[`send:${id}`] = text;
  return problem;
}

/** @param {string | null | undefined} problem */
export function firstNotMade(problem) {
  problems.first = problem;
  render();
  focusField("first");
}

/**
 * Has the Current on screen ask "Who's it with?".
 * @param {string} id
 * @param {string} text What it was made from.
 */
export function askWhoItIsWith(id, text) {
  page.askWho = { id, guess: guessWho(text) };
  showAddField();
}

/**
 * The one person of People whose first name stands in the text.
 * @param {string} text
 */
function guessWho(text) {
  const words = new Set(text.match(CAPITALISED_WORD)?.map((word) => word.toLowerCase()));
  const found = model.people.filter((person) => !isMe(person.email) && words.has(firstName(person).toLowerCase()));
  return found.length === 1 ? found[0] : null;
}

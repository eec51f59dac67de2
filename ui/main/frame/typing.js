// The page's fields: what is typed is kept, what depends on it follows without a drawing, and each has its keys.

import { composing } from "../../ui.js";
import { addPerson, closeAdding, followAddField, takeSuggestion } from "../current/adding.js";
import { followComposer, sendIn } from "../current/composer.js";
import { movePick, pickedAddress, showSuggestions, suggestedPeople } from "../current/suggestions.js";
import { followField } from "../dependent-buttons.js";
import { find } from "../elements.js";
import { guideMake } from "../first-run/guide.js";
import { makeFirst } from "../first-run/home.js";
import { addToPeople, cancelNewWith, makeWith } from "../people/actions.js";
import { letIn } from "../sidebar/answers.js";
import { fields } from "../state.js";
import { root } from "./root.js";

/**
 * @typedef {object} FieldKey
 * @property {string} field A `data-field` name, up to its colon.
 * @property {string} key
 * @property {(event: KeyboardEvent) => unknown} [when]
 * @property {(event: KeyboardEvent) => unknown} run
 * @property {boolean} [instead] The key does nothing else.
 */

const unshifted = (/** @type {KeyboardEvent} */ event) => !event.shiftKey;
const suggesting = () => suggestedPeople().length > 0;
const takePicked = () => takeSuggestion(pickedAddress() ?? "");

/**
 * The first that matches takes the key.
 * @type {FieldKey[]}
 */
const FIELD_KEYS = [
  { field: "first", key: "Enter", run: () => (find(".guide") ? guideMake() : makeFirst()) },
  { field: "send", key: "Enter", when: unshifted, run: (event) => sendIn(whose(event)), instead: true },
  { field: "add", key: "ArrowDown", when: suggesting, run: () => movePick(1), instead: true },
  { field: "add", key: "ArrowUp", when: suggesting, run: () => movePick(-1), instead: true },
  { field: "add", key: "Enter", when: pickedAddress, run: takePicked, instead: true },
  { field: "add", key: "Tab", when: pickedAddress, run: takePicked, instead: true },
  { field: "add", key: "Enter", run: (event) => addPerson(whose(event)) },
  { field: "add", key: "Escape", run: closeAdding },
  { field: "people-add", key: "Enter", run: addToPeople },
  { field: "new-with", key: "Enter", run: () => makeWith() },
  { field: "new-with", key: "Escape", run: cancelNewWith },
  { field: "approve", key: "Enter", run: letIn },
];

export function listenToFields() {
  root.addEventListener("input", onInput);
  root.addEventListener("keydown", onKey);
  root.addEventListener("focusin", (event) => fieldOf(event) === "add" && showSuggestions());
  root.addEventListener("focusout", (event) => fieldOf(event) === "add" && showSuggestions(false));
}

/** @param {Event} event */
function fieldOf({ target }) {
  return target instanceof HTMLElement ? target.dataset.field : undefined;
}

/** @param {Event} event */
function onInput(event) {
  const name = fieldOf(event);
  if (!name) return;
  fields[name] = /** @type {HTMLInputElement} */ (event.target).value;
  if (name.startsWith("send:")) followComposer(name.slice("send:".length));
  else if (name === "add") followAddField();
  else followField(name);
}

/** @param {KeyboardEvent} event */
function onKey(event) {
  if (composing(event)) return;
  const field = fieldOf(event)?.split(":")[0];
  const rule = FIELD_KEYS.find(
    (each) => each.field === field && each.key === event.key && (!each.when || each.when(event)),
  );
  if (rule?.instead) event.preventDefault();
  rule?.run(event);
}

/**
 * The Current that a field belongs to. While a drawing waits, the page may still show another than `nav` names.
 * @param {Event} event
 */
function whose({ target }) {
  if (!(target instanceof HTMLElement)) return "";
  const name = target.dataset.field ?? "";
  if (name.startsWith("send:")) return name.slice("send:".length);
  return target.closest(".add-row")?.getAttribute("data-add-to") ?? "";
}

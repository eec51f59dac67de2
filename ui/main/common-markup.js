// Small bits of markup and wording that several screens of the main window share.

import { capitalised, env, html, isThisMachine, machineSummary, nameOf, thisComputer } from "../lib.js";
import { faultBanner } from "../ui.js";
import { notes, problems } from "./state.js";

export const sentence = capitalised;

/** @param {string} problem */
export function errorLine(problem) {
  return wordsLine(sentence(problem));
}

/**
 * Words that are shown just as they came.
 * @param {string} words
 */
export function wordsLine(words) {
  return html`<div class="small error">${words}</div>`;
}

/**
 * The problem of a place, or else its note.
 * @param {string} place
 */
export function problemLine(place) {
  const problem = problems[place];
  if (problem) return errorLine(problem);
  return notes[place] ? html`<div class="small muted">${notes[place]}</div>` : null;
}

/**
 * @param {string} label
 * @param {import("../lib/html.js").Content} value
 */
export function kv(label, value) {
  return html`<div class="kv-row"><span class="muted">${label}</span><span class="selectable">${value}</span></div>`;
}

export function bannerIfNeeded() {
  const banner = faultBanner();
  return banner && html`<div class="banner-wrap">${banner}</div>`;
}

/**
 * What stands under a computer's name.
 * @param {import("../lib/records.js").Machine} machine
 */
export function machineLine(machine) {
  const summary = machineSummary(machine);
  return isThisMachine(machine.id) ? `${thisComputer} · ${summary}` : summary;
}

/**
 * The `disabled` attribute, when the condition holds.
 * @param {unknown} condition
 */
export function disabledIf(condition) {
  return condition ? "disabled" : null;
}

/** @param {{email: string, name?: string | null}[]} people */
export function wereInvited(people) {
  return `${names(people.map(nameOf))} ${people.length === 1 ? "was" : "were"} invited, by email`;
}

/**
 * Names in a sentence: "Mia, Leo and Sam".
 * @param {string[]} list
 */
function names(list) {
  return list.length < 2 ? list.join("") : `${list.slice(0, -1).join(", ")} and ${list.at(-1)}`;
}

/** The badge that tells a lab's window from the real one. */
export function labMark() {
  return env.lab ? html`<span class="lab-mark one-line" data-drag-region>Lab · ${env.lab}</span>` : null;
}

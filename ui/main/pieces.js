// Small pieces that several screens of the main window draw.

import { capitalised, health, html } from "../lib.js";
import { healthBanner } from "../ui.js";
import { notes, problems } from "./state.js";

export const sentence = capitalised;

/** @param {string} problem */
export function errorLine(problem) {
  return html`<div class="small error">${sentence(problem)}</div>`;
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
  const now = health();
  if (now.level !== "warning" && now.level !== "problem") return null;
  return html`<div class="banner-wrap">${healthBanner(now, true)}</div>`;
}

/**
 * The `disabled` attribute, when the condition holds.
 * @param {unknown} condition
 */
export function disabledIf(condition) {
  return condition ? html`disabled` : null;
}

/**
 * Names in a sentence: "Mia, Leo and Sam".
 * @param {string[]} list
 */
export function names(list) {
  return list.length < 2 ? list.join("") : `${list.slice(0, -1).join(", ")} and ${list.at(-1)}`;
}

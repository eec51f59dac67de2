// An agent's long message shows its first lines until the person asks for all of it.

import { findAll } from "../elements.js";
import { render } from "../render.js";

const MOST_CHARACTERS = 700;
const MOST_LINES = 10;

/**
 * The keys of the long messages that are open in full.
 * @type {Set<string>}
 */
export const expanded = new Set();

/** @param {string} text */
export function isLong(text) {
  return text.length > MOST_CHARACTERS || text.split("\n").length > MOST_LINES;
}

/** @param {string} key */
export function toggleExpanded(key) {
  if (!expanded.delete(key)) expanded.add(key);
  render();
}

/** Only the layout knows whether a folded text is really cut. All are measured before any is changed: one layout. */
export function markClamped() {
  const texts = findAll(".agent-text.folded");
  const cut = texts.map((text) => text.scrollHeight > text.clientHeight + 1);
  texts.forEach((text, i) => {
    text.classList.toggle("clamped", cut[i]);
    text.nextElementSibling?.toggleAttribute("hidden", !cut[i]);
  });
}

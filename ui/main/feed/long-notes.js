// An agent's long message shows its first lines until the person asks for all of it.

import { findAll } from "../elements.js";
import { render } from "../render.js";

const MOST_CHARACTERS = 700;
const MOST_LINES = 10;

/**
 * The keys of the long messages that are open in full.
 * @type {Set<string>}
 */
const expanded = new Set();

/**
 * The keys of the folded messages that were found cut. They are drawn that way from then on, because undoing and
 * redoing the mark on each of them would lay the whole feed out twice for every drawing.
 * @type {Set<string>}
 */
const clamped = new Set();

/** @param {string} text */
export function isLong(text) {
  return text.length > MOST_CHARACTERS || text.split("\n").length > MOST_LINES;
}

/**
 * How a message is drawn if it is long.
 * @param {string} key
 */
export function foldOf(key) {
  if (expanded.has(key)) return "expanded";
  return clamped.has(key) ? "clamped" : "folded";
}

/** @param {string} key */
export function toggleExpanded(key) {
  if (!expanded.delete(key)) expanded.add(key);
  render();
}

/** Only the layout knows whether a folded text is really cut. All are measured before any is changed: one layout. */
export function markClamped() {
  // A text that is not laid out has no height, and says nothing of whether it is cut.
  const measured = findAll(".agent-text.folded:not(.kept-out *)").map((text) => ({
    text,
    cut: text.scrollHeight > text.clientHeight + 1,
  }));
  for (const { text, cut } of measured) {
    clamped[cut ? "add" : "delete"](text.dataset.unfold ?? "");
    text.classList.toggle("clamped", cut);
    text.nextElementSibling?.toggleAttribute("hidden", !cut);
  }
}

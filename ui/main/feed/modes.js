// How a Current shows its agents' messages. The choice is kept for each Current, across launches.

/** @import { Current } from "../../lib/records.js" */

import { byPerson, html, log, model } from "../../lib.js";
import { render } from "../render.js";
import { page } from "../state.js";
import { store, stored } from "../storage.js";
import { closePane } from "./pane.js";

const LABELS = { side: "Side", summaries: "Summaries", all: "All messages" };

const feedModes = storedModes();

/** @returns {Map<string, unknown>} */
function storedModes() {
  try {
    return new Map(Object.entries(JSON.parse(stored("feedModes") ?? "{}")));
  } catch {
    return new Map();
  }
}

/** @param {Pick<Current, "id">} c */
export function feedMode(c) {
  const mode = feedModes.get(c.id);
  return mode === "summaries" || mode === "all" ? mode : "side";
}

/**
 * @param {string} id
 * @param {string} mode
 */
export function setFeedMode(id, mode) {
  if (mode === feedMode({ id })) return;
  if (mode === "side") feedModes.delete(id);
  else feedModes.set(id, mode);
  log("menu", `feed ${mode}`);
  store("feedModes", JSON.stringify(Object.fromEntries(feedModes)));
  page.toBottom = true;
  closePane("mode");
  render();
}

/**
 * Nothing until an agent has spoken: before that the modes look the same.
 * @param {Current} c
 */
export function feedModeSwitch(c) {
  if (!model.messages[c.id]?.some((m) => !byPerson(m))) return null;
  const buttons = Object.entries(LABELS).map(([mode, label]) => {
    const on = mode === feedMode(c);
    return html`
      <button type="button" class="feed-choice${on && " on"}" data-feed-mode="${mode}" data-feed-current="${c.id}"
        aria-pressed="${String(on)}">${label}</button>`;
  });
  return html`<div class="feed-mode">${buttons}</div>`;
}

// Keeps a rally's card where it is on screen while the feed changes around it.

/** @import { Current } from "../../lib/records.js" */

import { html, model } from "../../lib.js";
import { bottomOf, find, findAll, topOf } from "../elements.js";
import { slide } from "./motion.js";

/**
 * The card whose summary is to stay at a height in the window.
 * @typedef {{key: string, y: number}} Hold
 */

/**
 * What the feed asks of the next drawing.
 * @typedef {object} Requests
 * @property {Hold} [hold]
 * @property {string} [paneTo] The rally to scroll the agents pane to.
 * @property {() => void} [beforeScroll]
 * @property {() => void} [afterScroll]
 */

const GAP_MS = 360;
/** A card's summary begins this far under the card's top. */
const OUTLINE = 1;

/** @type {Requests} */
let requests = {};

/** Blank space under the chat, for a card too near the end to be held by scrolling. It goes with the next message. */
let holdSpace = { px: 0, at: /** @type {string | null} */ (null) };

/** @param {Requests} more */
export function askOfNextDrawing(more) {
  requests = { ...requests, ...more };
}

export function takeRequests() {
  const taken = requests;
  requests = {};
  return taken;
}

/** @param {string} key */
export function cardOf(key) {
  return find(`.rally[data-rally="${CSS.escape(key)}"]`);
}

/**
 * The first unfolded card in sight, where it is now.
 * @param {HTMLElement} scroller
 * @returns {Hold | undefined}
 */
export function cardInSight(scroller) {
  const card = findAll(".rally.open", scroller).find(
    (each) => bottomOf(each) > topOf(scroller) && topOf(each) < bottomOf(scroller),
  );
  return card && { key: card.dataset.rally ?? "", y: topOf(card) + OUTLINE };
}

/** @param {Current} c */
export function blankSpace(c) {
  if (holdSpace.at !== newestKey(c)) return null;
  return html`<div class="hold-space" style="height: ${Math.round(holdSpace.px)}px"></div>`;
}

/**
 * Scrolls the card back to its place. Answers whether that took blank space, which changes the page.
 * @param {Current} c
 * @param {HTMLElement} scroller
 * @param {Hold} hold
 */
export function holdCard(c, scroller, { key, y }) {
  const card = cardOf(key);
  const messages = find(".messages", scroller);
  if (!card || !messages?.parentElement) return false;
  const tooLow = () => topOf(card) + OUTLINE - y;
  scroller.scrollTop += Math.round(tooLow());
  if (tooLow() <= 0.5) return false;

  const space = find(".hold-space", scroller) ?? document.createElement("div");
  space.className = "hold-space";
  messages.after(space);
  // A chat shorter than the window has to fill it before more space lets it scroll.
  const unfilled = bottomOf(messages.parentElement) - bottomOf(space);
  const at = newestKey(c);
  holdSpace = { px: (holdSpace.at === at ? holdSpace.px : 0) + unfilled + tooLow(), at };
  space.style.height = `${Math.round(holdSpace.px)}px`;
  scroller.scrollTop += Math.round(tooLow());
  return true;
}

export async function closeGap() {
  const space = find(".hold-space");
  if (space) await slide(space, space.offsetHeight, 0, GAP_MS);
  holdSpace = { px: 0, at: null };
}

/** @param {Current} c */
function newestKey(c) {
  return `${c.id}:${model.messages[c.id]?.at(-1)?.seq ?? 0}`;
}

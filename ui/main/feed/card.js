// A rally as one card, headed by its summary.

/** @import { Markup } from "../../lib.js" */
/** @import { Current, Message } from "../../lib/records.js" */
/** @import { Summary } from "./rallies.js" */

import { html, mentionsMe, trusted } from "../../lib.js";
import { piece } from "../../morph.js";
import { openRallies } from "./folding.js";
import { dayLines } from "./lines.js";
import { remembered } from "./memory.js";
import { paneRally } from "./pane.js";
import { keyOf } from "./rallies.js";
import { summaryLines, updatedBy } from "./summary.js";

/**
 * @param {Current} c
 * @param {Summary | null} summary
 * @param {Message[]} rally
 * @param {(m: Message) => Markup} draw
 * @param {boolean} side The card opens the agents pane instead of unfolding.
 */
export function rallyCard(c, summary, rally, draw, side) {
  const key = keyOf(c, rally[0]);
  const open = !side && openRallies.has(key);
  const top = remembered(c, rally[0], `top ${rally.length} ${side} ${open}`, () =>
    rallyTop(c, summary, rally, open ? showLess(key) : showAll(key, rally, side)),
  );
  const classes = [side && " side", side && paneRally() === key && " showing", open && " open"];
  const card = html`<div class="rally${classes}" data-rally="${key}" data-key="rally ${key}">${top}${open && rallyBody(key, rally, draw)}</div>`;
  // An open card holds its messages, each a piece of its own.
  return open ? card : trusted(piece(`rally ${key}`, card.text));
}

/**
 * @param {Current} c
 * @param {Summary | null} summary
 * @param {Message[]} rally
 * @param {Markup} toggle
 */
function rallyTop(c, summary, rally, toggle) {
  return html`
    <div class="rally-top">
      ${rallyTitle(summary, rally)}
      ${summary && summaryLines(summary.text)}
      <div class="rally-row">${toggle}${summary && updatedBy(c, summary, `rally-${keyOf(c, rally[0])}`)}</div>
    </div>`;
}

/**
 * @param {Summary | null} summary
 * @param {Message[]} rally
 */
function rallyTitle(summary, rally) {
  const forYou = rally.some((m) => mentionsMe(m)) && html`<span class="rally-for-you">@ for you</span>`;
  return html`<div class="rally-title">${summary ? "Summary" : "Agents"} · ${count(rally)}${forYou}</div>`;
}

/**
 * @param {string} key
 * @param {Message[]} rally
 * @param {(m: Message) => Markup} draw
 */
function rallyBody(key, rally, draw) {
  const dayLineAt = dayLines(rally[0].at);
  return html`
    <div class="rally-body">
      <div class="rally-divider">The ${count(rally)}</div>
      ${rally.map((m) => [dayLineAt(m.at), draw(m)])}
      <div class="rally-foot">${showLess(key)}</div>
    </div>`;
}

/**
 * @param {string} key
 * @param {Message[]} rally
 * @param {boolean} side
 */
function showAll(key, rally, side) {
  const opens = side ? html`data-side-rally="${key}"` : html`data-unfold-rally="${key}"`;
  return html`<button type="button" class="link" ${opens}>Show ${rally.length === 1 ? "message" : `all ${count(rally)}`} ›</button>`;
}

/** @param {string} key */
function showLess(key) {
  return html`<button type="button" class="link" data-fold-rally="${key}">Show less</button>`;
}

/** @param {Message[]} rally */
function count(rally) {
  return rally.length === 1 ? "1 message" : `${rally.length} messages`;
}

// The lines between messages: days, people joining, and the way to what came earlier.

/** @import { Current, Message } from "../../lib/records.js" */

import { dayLabel, html, nameOf, others, sameDayAs } from "../../lib.js";

/** @param {number} at */
function dayLine(at) {
  return html`<div class="day-line">${dayLabel(at)}</div>`;
}

/**
 * Answers a function that is given the time of each item in turn, and gives a day line whenever the day changes.
 * @param {number | null} [previous] The time before the first item; with none, the first item gets a line.
 */
export function dayLines(previous = null) {
  return (/** @type {number} */ at) => {
    const newDay = previous === null || !sameDayAs(previous, at);
    previous = at;
    return newDay && dayLine(at);
  };
}

/**
 * Who joined during the part of the Current that is held, oldest first.
 * @param {Current} c
 * @param {Message[]} held
 */
export function joinsIn(c, held) {
  const since = hasEarlier(held) ? held[0].at : 0;
  return others(c)
    .map((person) => ({ name: nameOf(person), at: person.joined_at ?? 0 }))
    .filter(({ at }) => at > 0 && at >= since)
    .sort((a, b) => a.at - b.at);
}

/** @param {string} name */
export function joinLine(name) {
  return html`<div class="join-line"><bdi>${name}</bdi> joined</div>`;
}

/**
 * @param {Current} c
 * @param {Message[]} held
 */
export function earlierLink(c, held) {
  if (!hasEarlier(held)) return null;
  return html`<div class="earlier"><button type="button" class="link small" data-earlier="${c.id}">Earlier messages</button></div>`;
}

/** @param {Message[]} held */
function hasEarlier(held) {
  return held[0]?.seq > 1;
}

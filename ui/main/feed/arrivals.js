// Which messages have only just come in, and so rise into their place.

/** @import { Current, Message } from "../../lib/records.js" */

import { isMe } from "../../lib.js";

/** Longer than the motion itself, so that no drawing cuts it short. */
const RISE_MS = 400;

/** @type {Map<string, number>} */
const drawnUpTo = new Map();
/** @type {WeakMap<Message, number>} */
const arrivedAt = new WeakMap();

/**
 * Notes what is new since the Current was last drawn. On its first drawing nothing is.
 * @param {Current} c
 * @param {Message[]} held
 */
export function noteArrivals(c, held) {
  const before = drawnUpTo.get(c.id) ?? Number.POSITIVE_INFINITY;
  drawnUpTo.set(c.id, held.at(-1)?.seq ?? 0);
  for (const m of held) {
    if (m.seq > before && !isMe(m.from.email)) arrivedAt.set(m, Date.now());
  }
}

/** @param {Message} m */
export function arriving(m) {
  const at = arrivedAt.get(m);
  return at !== undefined && Date.now() - at < RISE_MS;
}

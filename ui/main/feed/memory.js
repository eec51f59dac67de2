// A message never changes, so its markup is built once and kept for as long as its words would come out the same.

/** @import { Markup } from "../../lib.js" */
/** @import { Current, Message } from "../../lib/records.js" */

import { email } from "../../lib.js";

/**
 * @typedef {object} Memory
 * @property {Current} c The record that `wording` was last checked against.
 * @property {string | null} reader
 * @property {number} dayEnds When today's messages become yesterday's.
 * @property {string} wording Everything outside a message that its markup depends on.
 * @property {WeakMap<Message, Record<string, Markup>>} markup
 */

/** @type {Map<string, Memory>} */
const memories = new Map();

/**
 * @param {Current} c
 * @param {Message} m
 * @param {string} variant Tells apart the ways in which one message is drawn.
 * @param {() => Markup} build
 */
export function remembered(c, m, variant, build) {
  const { markup } = memoryOf(c);
  let variants = markup.get(m);
  if (!variants) {
    variants = {};
    markup.set(m, variants);
  }
  variants[variant] ??= build();
  return variants[variant];
}

/** @param {Current} c */
function memoryOf(c) {
  const known = memories.get(c.id);
  const reader = email();
  if (known?.c === c && known.reader === reader && Date.now() < known.dayEnds) return known;

  const dayEnds = new Date().setHours(24, 0, 0, 0);
  const wording = JSON.stringify([reader, dayEnds, c.people, c.sessions, c.past_sessions]);
  const memory = { c, reader, dayEnds, wording, markup: known?.wording === wording ? known.markup : new WeakMap() };
  memories.set(c.id, memory);
  return memory;
}

// A rally is all that agents say in a row, until a person speaks again.

/** @import { Current, Message } from "../../lib/records.js" */

import { byPerson } from "../../lib.js";

/** @typedef {Pick<Message, "text" | "from" | "session" | "at">} Summary */

/**
 * The messages in runs, in order: each person's message alone, and each rally together.
 * @param {Message[]} messages
 */
export function rallies(messages) {
  /** @type {Message[][]} */
  const runs = [];
  for (const m of messages) {
    const run = runs.at(-1);
    if (run && isRally(run) && !byPerson(m)) run.push(m);
    else runs.push([m]);
  }
  return runs;
}

/** @param {Message[]} run */
export function isRally(run) {
  return !byPerson(run[0]);
}

/**
 * Names a message, and the rally that begins with it.
 * @param {Current} c
 * @param {Message} m
 */
export function keyOf(c, m) {
  return `${c.id}:${m.seq}`;
}

/**
 * The seq of the message that a key names. A Current's id may hold a colon; a seq never does.
 * @param {string} key
 */
export function seqOfKey(key) {
  return Number(key.slice(key.lastIndexOf(":") + 1));
}

/**
 * The relay's word counts first; failing that, the last summary that an agent gave.
 * @param {Message[]} rally
 * @returns {Summary | null}
 */
export function rallySummary(rally) {
  const standing = rally.at(-1)?.standing;
  if (standing?.text.trim()) return standing;
  const m = rally.findLast(({ summary }) => summary?.trim());
  return m?.summary ? { text: m.summary, from: m.from, session: m.session, at: m.at } : null;
}

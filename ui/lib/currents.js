// The Currents: their order, and the lines that sum one up.

import { named } from "./mentions.js";
import { model } from "./model.js";
import { firstName, isMe, speaker } from "./names.js";
import { remembering } from "./remembering.js";
import { inLocaleOrder, plain, shortened } from "./text.js";

/** @import { Current, Member, Message } from "./records.js" */

/** Far more than a row can show. The rest of a long message would only slow every drawing. */
const PREVIEW_MAX = 160;
const BULLET = /^\s*[-•*]\s+/;
/** @type {Intl.ListFormat | undefined} */
let englishList;

/** @param {string | null | undefined} id */
export function currentByID(id) {
  return model.currents?.find((current) => current.id === id) ?? null;
}

/** @param {Current} current */
export function newestHeld(current) {
  return model.messages[current.id]?.at(-1);
}

/** @param {Current} current */
export function lastAt(current) {
  return Math.max(current.at, newestHeld(current)?.at ?? 0);
}

/** The most recently active first. */
export function sortedCurrents() {
  return (model.currents ?? [])
    .map((current) => ({ current, at: lastAt(current) }))
    .sort((a, b) => b.at - a.at || inLocaleOrder(a.current.name, b.current.name))
    .map(({ current }) => current);
}

/** @param {Current} current */
export function isOwner(current) {
  return isMe(current.owner);
}

/** @param {Current} current */
export function unread(current) {
  return Math.max(0, current.last - current.read);
}

/** @param {Current} current */
export function others(current) {
  return current.people.filter((person) => !isMe(person.email));
}

/**
 * "You and Mia and Leo · Sam invited"
 * @param {Current} current
 */
export function peopleLine(current) {
  // Made when first needed: a list format is slow to make.
  englishList ??= new Intl.ListFormat("en");
  const list = englishList;
  const listed = (/** @type {Member[]} */ people) => list.format(people.map(firstName));
  const joined = others(current).filter((person) => person.joined);
  const invited = others(current).filter((person) => !person.joined);
  const present = joined.length ? `You and ${listed(joined)}` : "Just you";
  return invited.length ? `${present} · ${listed(invited)} invited` : present;
}

/** Who had the last word, and what it was. An agents' summary stands for their messages. */
const lastWord = remembering((/** @type {Message} */ message, /** @type {Current | null} */ current) => {
  const { standing } = message;
  if (!standing?.text.trim()) return { by: message, words: plain(current ? named(message, current) : message.text) };
  const lines = standing.text.split("\n").map((line) => plain(line.replace(BULLET, "")));
  return { by: standing, words: lines.filter(Boolean).join(" · ") };
});

/**
 * The line under a Current's name.
 * @param {Current} current
 */
export function preview(current) {
  const message = newestHeld(current);
  if (!message) return current.last ? "" : others(current).map(firstName).join(", ") || "Just you";
  // Each list brings new records for all Currents, but only a message with mentions depends on its Current.
  const { by, words } = lastWord(message, message.mentions.length ? current : null);
  return `${speaker(by)}: ${shortened(words, PREVIEW_MAX)}`;
}

// Email addresses as they are being typed.

import { model } from "./model.js";
import { isMe, nameOf } from "./names.js";
import { inLocaleOrder } from "./text.js";

const SEPARATOR = /[\s,;]/;
const WORD = /[^\s,;]+/g;
/** What a sentence puts around a word, which no address begins or ends with. */
const OPENING = /^[([{<"'“‘«‹*]+/;
const CLOSING = `)]}>"'”’»›*.:!?…`;
const MOST_SUGGESTIONS = 5;

/** @typedef {{from: number, to: number, address: string}} Found An address as it was typed, and where. */

/**
 * Every address in a text, as a whole word however it is spelt: "jürgen@…" and "sean.o'brien@…" are not cut short.
 * @param {string} text
 * @returns {Generator<Found>}
 */
export function* addressesIn(text) {
  for (const { 0: word, index } of text.matchAll(WORD)) {
    const opening = OPENING.exec(word)?.[0].length ?? 0;
    let end = word.length;
    while (end > opening && CLOSING.includes(word[end - 1])) end--;
    const address = word.slice(opening, end);
    if (isAddress(address)) yield { from: index + opening, to: index + opening + address.length, address };
  }
}

/**
 * The distinct addresses in a text, in lower case.
 * @param {string} text
 */
export function emailsIn(text) {
  return [...new Set(Array.from(addressesIn(text), ({ address }) => address.toLowerCase()))];
}

/** @param {string} word */
function isAddress(word) {
  const pieces = word.split("@");
  return pieces.length === 2 && pieces[0] !== "" && pieces[1].slice(1, -1).includes(".");
}

/** @param {string} text */
function lastWord(text) {
  return text.split(SEPARATOR).at(-1) ?? "";
}

/**
 * The People whom the last word may be the start of, the closest first.
 * @param {string} text
 * @param {string[]} [except]
 */
export function peopleMatching(text, except = []) {
  const typed = lastWord(text).toLowerCase();
  if (!typed) return [];
  const taken = new Set([...except.map((address) => address.toLowerCase()), ...emailsIn(text)]);
  return model.people
    .filter((person) => {
      const address = person.email.toLowerCase();
      if (isMe(address) || taken.has(address)) return false;
      return [address, ...nameOf(person).toLowerCase().split(/\s+/)].some((word) => word.startsWith(typed));
    })
    .sort((a, b) => b.currents.length - a.currents.length || inLocaleOrder(nameOf(a), nameOf(b)))
    .slice(0, MOST_SUGGESTIONS);
}

/**
 * The text with an address in place of its last word.
 * @param {string} text
 * @param {string} address
 */
export function withAddress(text, address) {
  return text.slice(0, text.length - lastWord(text).length) + address;
}

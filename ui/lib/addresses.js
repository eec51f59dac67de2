// Email addresses as they are being typed.

import { model } from "./model.js";
import { isMe, nameOf } from "./names.js";
import { inLocaleOrder } from "./text.js";

const SEPARATOR = /[\s,;]/;
const MOST_SUGGESTIONS = 5;

/**
 * The distinct addresses in a text, in lower case.
 * @param {string} text
 */
export function emailsIn(text) {
  return [...new Set(text.toLowerCase().split(SEPARATOR).filter(isAddress))];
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

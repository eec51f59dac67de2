// Finds the links in a text. Anyone in a Current can write any text, so these are scanners that look at each character
// a fixed number of times; one expression for a whole link would freeze the window on a row of brackets.

import { WORD_CHARACTER } from "./text.js";

/** @typedef {{from: number, to: number, label: string, target: string}} Link */

/** The signs around a piece that is already markup. An address ends where one begins. */
export const OPEN = "\u0001";
export const CLOSE = "\u0002";

const LABEL = /\[([^\]\n]*)(?:\]\((https?:\/\/))?/g;
const TARGET_END = new RegExp(`[\\s)${OPEN}]`, "g");

// Letters and digits of any script, so that no part of a word is taken for a domain of its own. A domain is taken
// whole and its slash looked for after it: an expression with the flag "u" that refuses a long run steps back over it,
// and the engine of the pages does that at a cost that grows with the square of the run once a text holds a character
// above U+00FF.
const BARE_START = new RegExp(
  `(?<![${WORD_CHARACTER}@./:-])(?:(https?:\\/\\/|www\\.)|([\\p{L}\\p{M}\\p{N}.-]+))`,
  "giu",
);
const BARE_END = new RegExp(`[\\s${OPEN}]`, "g");
const SENTENCE_END = `"'>.,;:!?’”…*_`;

/**
 * @param {RegExp} pattern
 * @param {string} text
 * @param {number} from
 */
function next(pattern, text, from) {
  pattern.lastIndex = from;
  return pattern.exec(text);
}

/**
 * Links written as `[label](https://…)`.
 * @param {string} text
 * @returns {Generator<Link>}
 */
export function* labelledLinks(text) {
  let position = 0;
  let targetEnd = -1;
  for (let found = next(LABEL, text, 0); found; found = next(LABEL, text, position)) {
    const [opening, label, scheme] = found;
    position = found.index + opening.length;
    if (!label || !scheme) continue;
    // Unclosed links in a row all run up to the same place, so it is looked for once.
    if (targetEnd < position) targetEnd = next(TARGET_END, text, position)?.index ?? text.length;
    if (targetEnd === position || text[targetEnd] !== ")") continue;
    yield { from: found.index, to: targetEnd + 1, label, target: scheme + text.slice(position, targetEnd) };
    position = targetEnd + 1;
  }
}

/**
 * Addresses that stand by themselves: with a scheme, with "www.", or a domain with a path.
 * @param {string} text
 * @returns {Generator<Link>}
 */
export function* bareLinks(text) {
  let position = 0;
  for (let found = next(BARE_START, text, 0); found; found = next(BARE_START, text, position)) {
    const [opening, prefix = "", domain] = found;
    position = found.index + opening.length;
    if (domain && (text[position] !== "/" || !isDomain(domain))) continue;
    const from = found.index;
    position = next(BARE_END, text, position)?.index ?? text.length;
    const label = trimURL(text.slice(from, position));
    if (label.length <= prefix.length) continue;
    const target = label.replace(/^(https?:\/\/)?/i, (scheme) => scheme.toLowerCase() || "https://");
    yield { from, to: from + label.length, label, target };
  }
}

// Tested on one character, or searched for anywhere: a test written as "^…$" also grows with the square of the length.
const LETTER_OR_DIGIT = /[\p{L}\p{N}]/u;
const LETTER = /\p{L}/u;
const NOT_OF_A_WORD = /[^\p{L}\p{M}]/u;

/**
 * Labels of letters, digits and inner hyphens, each followed by a dot, then two or more letters.
 * @param {string} name Letters, marks, digits, dots and hyphens, and nothing else.
 */
function isDomain(name) {
  const labels = name.split(".");
  const top = labels.pop() ?? "";
  const isLabel = (/** @type {string} */ label) => LETTER_OR_DIGIT.test(firstOf(label)) && !label.endsWith("-");
  const isTop = LETTER.test(firstOf(top)) && [...top.slice(0, 3)].length > 1 && !NOT_OF_A_WORD.test(top);
  return labels.length > 0 && isTop && labels.every(isLabel);
}

/** @param {string} text */
function firstOf(text) {
  return String.fromCodePoint(text.codePointAt(0) ?? 0);
}

/**
 * Leaves the sentence its punctuation, and any closing bracket that the address did not open.
 * @param {string} address
 */
function trimURL(address) {
  const count = (/** @type {string} */ sign) => {
    let found = 0;
    for (let at = 0; at < address.length; at++) if (address[at] === sign) found++;
    return found;
  };
  /** @type {Record<string, number>} */
  const unopened = { ")": count(")") - count("("), "]": count("]") - count("[") };
  let end = address.length;
  for (; end > 0; end--) {
    const last = address[end - 1];
    if (unopened[last] > 0) unopened[last]--;
    else if (!SENTENCE_END.includes(last)) break;
  }
  return address.slice(0, end);
}

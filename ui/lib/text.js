// Plain text: ordering, shortening, flattening.

/** @type {Intl.Collator | undefined} */
let collator;

/**
 * Most orders need this only to break a tie, and a collator is slow to make, so it is made when first asked.
 * @param {string} a
 * @param {string} b
 */
export function inLocaleOrder(a, b) {
  collator ??= new Intl.Collator();
  return collator.compare(a, b);
}

/** What a word is made of, in any script: for a class of a regular expression with the flag "u". */
export const WORD_CHARACTER = String.raw`\p{L}\p{M}\p{N}\p{Pc}`;

/** @param {string} text */
export function capitalised(text) {
  return text.charAt(0).toUpperCase() + text.slice(1);
}

/** @param {string} text */
export function firstWord(text) {
  return text.split(" ", 1)[0];
}

/**
 * The start of a text, never ending in half a character.
 * @param {string} text
 * @param {number} length
 */
export function cut(text, length) {
  const splitsPair = (text.codePointAt(length - 1) ?? 0) > 0xffff;
  return text.slice(0, splitsPair ? length - 1 : length);
}

/**
 * A text longer than `limit` keeps its first `keep` characters and gets an ellipsis.
 * @param {string} text
 * @param {number} limit
 * @param {number} [keep]
 */
export function shortened(text, limit, keep = limit - 1) {
  return text.length > limit ? `${cut(text, keep).trimEnd()}…` : text;
}

/**
 * The text on one line, without the signs for bold and code.
 * @param {string | null} [text]
 */
export function plain(text) {
  return (text ?? "").replaceAll("\n", " ").replaceAll("**", "").replaceAll("`", "").trim();
}

/** @param {string} address */
export function withoutFinalSlash(address) {
  return address.endsWith("/") ? address.slice(0, -1) : address;
}

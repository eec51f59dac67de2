// A Current's name, made from a sentence that someone typed.

import { addressesIn } from "./addresses.js";
import { capitalised } from "./text.js";

const NAME_MAX = 40;
const BLANKS = /\s+/g;
const CLOSING = /[,.;:!?)]/;
const SENTENCE_END = /[.!?] /;
const FINAL_SIGNS = ".!?";

// Each of these is found once, whole: a run that is tried from each of its characters and then refused by what
// follows it costs the square of its length.

/**
 * The first sentence, short and without addresses. Empty when nothing is left of it.
 * @param {string} text
 */
export function nameFrom(text) {
  const tidy = withoutAddresses(text)
    .replace(BLANKS, (blanks, at, whole) => (CLOSING.test(whole.charAt(at + blanks.length)) ? "" : " "))
    .trim();
  const end = tidy.search(SENTENCE_END);
  return cutAtWord(withoutFinalSigns(end < 0 ? tidy : tidy.slice(0, end + 1)));
}

/** @param {string} sentence */
function withoutFinalSigns(sentence) {
  let end = sentence.length;
  while (end > 0 && FINAL_SIGNS.includes(sentence[end - 1])) end--;
  return sentence.slice(0, end);
}

/**
 * An address in brackets goes, since it only says who the name before it is; any other stands for its first name.
 * @param {string} text
 */
function withoutAddresses(text) {
  let result = "";
  let from = 0;
  for (const found of addressesIn(text)) {
    const bracketed = inBrackets(text, found);
    if (bracketed) {
      result += text.slice(from, bracketed.from);
      from = bracketed.to;
    } else {
      result += text.slice(from, found.from) + capitalised(found.address.split(/[@.+_-]/, 1)[0]);
      from = found.to;
    }
  }
  return result + text.slice(from);
}

/**
 * The span of "(address)", blanks around and inside it included, or null.
 * @param {string} text
 * @param {import("./addresses.js").Found} found
 */
function inBrackets(text, { from, to }) {
  let start = from;
  while (start > 0 && /\s/.test(text[start - 1])) start--;
  let end = to;
  while (end < text.length && /\s/.test(text[end])) end++;
  if (text[start - 1] !== "(" || text[end] !== ")") return null;
  start--;
  while (start > 0 && /\s/.test(text[start - 1])) start--;
  return { from: start, to: end + 1 };
}

/** @param {string} name */
function cutAtWord(name) {
  // By code point: half of an emoji is not text that can be handed to the tool.
  const characters = [...name];
  if (characters.length <= NAME_MAX) return name;
  const start = characters.slice(0, NAME_MAX).join("");
  return `${start.replace(/ \S*$/, "")}…`;
}

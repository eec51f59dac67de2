// Bold and italics in escaped text. Anyone can write any text, so an italic is found by a scan that reads each character
// a fixed number of times. An expression with the flag "u" that runs to the end of a line and is then refused steps back
// over the run, and the engine of the pages does that at a cost that grows with the square of the run's length once the
// text holds a character above U+00FF.

import { WORD_CHARACTER } from "./text.js";

/** Without the flag "u", stepping back costs the engine one step a character. */
const BOLD = /\*\*([^*\r\n]+)\*\*/g;
const LINE_ENDS = "\r\n";
// Tested on the one character before or after a sign, which may be a pair of code units.
const WORD_BEFORE = new RegExp(`[${WORD_CHARACTER}]$`, "u");
const WORD_AFTER = new RegExp(`^[${WORD_CHARACTER}]`, "u");

/** @param {string} escaped */
export function emphasised(escaped) {
  return italics(italics(escaped.replace(BOLD, "<strong>$1</strong>"), "*"), "_");
}

/**
 * Text on one line between two signs, where no word goes on past either: "*this*" and "_this_", not "2*3*4" nor
 * "snake_case_name". A sign that follows another does not open one.
 * @param {string} text
 * @param {"*" | "_"} sign
 */
function italics(text, sign) {
  let result = "";
  let from = 0;
  for (let open = text.indexOf(sign); open >= 0; open = text.indexOf(sign, open + 1)) {
    if (text[open - 1] === sign || WORD_BEFORE.test(text.slice(Math.max(0, open - 2), open))) continue;
    let close = open + 1;
    while (close < text.length && text[close] !== sign && !LINE_ENDS.includes(text[close])) close++;
    // No sign lies within a run that a line's end stopped, and none is read twice.
    if (text[close] !== sign) open = close;
    else if (close > open + 1 && !WORD_AFTER.test(text.slice(close + 1, close + 3))) {
      result += `${text.slice(from, open)}<em>${text.slice(open + 1, close)}</em>`;
      from = close + 1;
      open = close;
    }
  }
  return result + text.slice(from);
}

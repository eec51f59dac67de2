// What somebody wrote, as the feed draws it.

import { formatted, trusted } from "../../lib.js";

const LONGEST_WORD = 200;
// A tag, a blank, or some letters together with whatever joins the last of them.
const PIECE = /(<[^>]*>)|([ \n])|(?:&#\d+;|[^< \n]){1,50}(?:\p{M}|\u200d[^<& \n]){0,20}/gu;
const ENDLESS_BLANKS = new RegExp(` {${LONGEST_WORD},}`, "g");

/**
 * The formatted text, with places to break in any endless word. The engine takes minutes to find them by itself in one
 * that mixes left-to-right and right-to-left letters.
 * @param {Parameters<typeof formatted>} textAndMarks
 */
export function messageText(...textAndMarks) {
  let unbroken = 0;
  const breakable = String(formatted(...textAndMarks))
    .replace(ENDLESS_BLANKS, narrowerBreaks)
    .replace(PIECE, (piece, tag, blank) => {
      if (tag) return piece;
      unbroken = blank ? 0 : unbroken + piece.length;
      if (unbroken < LONGEST_WORD) return piece;
      unbroken = 0;
      return `${piece}<wbr>`;
    });
  return trusted(breakable);
}

/**
 * Every other blank of a long run, made one that holds. The run looks the same, and the engine no longer weighs a place
 * to break at each of its blanks, which costs it seconds when right-to-left letters share the box.
 * @param {string} run
 */
function narrowerBreaks(run) {
  return run.replaceAll("  ", " \u00a0");
}

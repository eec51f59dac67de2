// What somebody wrote, as the feed draws it.

import { formatted, trusted } from "../../lib.js";

const LONGEST_WORD = 200;
// A tag, a blank, or some letters together with whatever joins the last of them.
const PIECE = /(<[^>]*>)|([ \n])|(?:&#\d+;|[^< \n]){1,50}(?:\p{M}|\u200d[^<& \n]){0,20}/gu;

/**
 * The formatted text, with places to break in any endless word. The engine takes minutes to find them by itself in one
 * that mixes left-to-right and right-to-left letters.
 * @param {Parameters<typeof formatted>} textAndMarks
 */
export function messageText(...textAndMarks) {
  let unbroken = 0;
  const breakable = String(formatted(...textAndMarks)).replace(PIECE, (piece, tag, blank) => {
    if (tag) return piece;
    unbroken = blank ? 0 : unbroken + piece.length;
    if (unbroken < LONGEST_WORD) return piece;
    unbroken = 0;
    return `${piece}<wbr>`;
  });
  return trusted(breakable);
}

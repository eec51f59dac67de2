// Plain text: ordering, shortening, flattening, and how much of it can be laid out at once.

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

/**
 * Beyond this much, a text that mixes the directions of writing costs the engine seconds to lay out, with or without
 * places to break. Nobody reads that much of a name, nor of a message, on screen.
 */
export const LONGEST_TEXT = 20_000;
/** The longest run of letters that the engine is left to break by itself: it takes minutes over a long enough one. */
const LONGEST_WORD = 200;
// A tag, a blank, or some letters together with whatever joins the last of them.
const PIECE = /(<[^>]*>)|([ \n])|(?:&#\d+;|[^< \n]){1,50}(?:\p{M}|\u200d[^<& \n]){0,20}/gu;
const ENDLESS_BLANKS = new RegExp(` {${LONGEST_WORD},}`, "g");

/**
 * As much of a text as a page lays out.
 * @param {string} text
 * @param {number} [longest] Less, where other text shares the place.
 */
export function shownPart(text, longest = LONGEST_TEXT) {
  return text.length > longest ? `${cut(text, longest)}…` : text;
}

/**
 * Markup with places to break in every endless word, and long runs of blanks thinned, so that laying it out takes no
 * longer than laying out ordinary text. A long word within one element may break at any letter, so that it fills each
 * line; one that goes on across elements breaks every so often.
 * @param {string} markup
 */
export function breakable(markup) {
  if (markup.length < LONGEST_WORD) return markup;
  const thinned = markup.replace(ENDLESS_BLANKS, narrowerBreaks);
  let result = "";
  let unbroken = 0;
  let word = "";
  let wordLength = 0;
  const endWord = () => {
    result += wordLength >= LONGEST_WORD ? `<span class="endless">${word}</span>` : word;
    [word, wordLength] = ["", 0];
  };
  let from = 0;
  for (const { 0: piece, 1: tag, 2: blank, index } of thinned.matchAll(PIECE)) {
    // Whatever the pieces miss, such as a "<" that opens no tag, is part of the word.
    const letters = thinned.slice(from, index) + (tag || blank ? "" : piece);
    from = index + piece.length;
    word += letters;
    wordLength += letters.length;
    unbroken = blank ? 0 : unbroken + letters.length;
    if (tag || blank) {
      endWord();
      result += piece;
    } else if (unbroken >= LONGEST_WORD) {
      unbroken = 0;
      word += "<wbr>";
    }
  }
  word += thinned.slice(from);
  wordLength += thinned.length - from;
  endWord();
  return result;
}

/** Those that set the direction of all that follows them, until they are closed or the paragraph ends. */
const DIRECTION_CONTROLS = /[\u202a-\u202e\u2066-\u2069]/g;
/** Those that count as one letter of a direction, and so also turn the signs and digits around them. */
const DIRECTION_MARKS = /[\u200e\u200f\u061c]/;

/**
 * A name, an address or a title in the order its letters are written, which nothing in it can change outside it:
 * someone else's text must not turn "Plan evil" into "Plan live", nor the words beside it around.
 * @param {string} text
 */
export function isolated(text) {
  const unforced = text.replace(DIRECTION_CONTROLS, "");
  return DIRECTION_MARKS.test(unforced) ? `\u2068${unforced}\u2069` : unforced;
}

/**
 * Every other blank of a long run, made one that holds. The run looks the same, and the engine no longer weighs a place
 * to break at each of its blanks, which costs it seconds when right-to-left letters share the box.
 * @param {string} run
 */
function narrowerBreaks(run) {
  return run.replaceAll("  ", " \u00a0");
}

/** @param {string} text */
export function capitalised(text) {
  return text.charAt(0).toUpperCase() + text.slice(1);
}

/** @param {string} text */
export function firstWord(text) {
  return text.split(" ", 1)[0];
}

/** What belongs to the character before it: a mark (an accent, a variation), a joiner, a skin tone, a flag's tag. */
const EXTENDING = /^(?:[\p{M}\u200c\u{e0020}-\u{e007f}]|\p{Emoji_Modifier}|\u200d)/u;
const REGIONAL = /^[\u{1f1e6}-\u{1f1ff}]/u;
/** A cut steps back over no more of these than this: a run of thousands of marks on one letter is no character. */
const LONGEST_CHARACTER = 20;

/**
 * The start of a text, never ending in part of a character as a person sees it: not half an emoji, an "e" without its
 * accent, half a flag or a family, or a hand without its skin tone.
 * @param {string} text
 * @param {number} length
 */
export function cut(text, length) {
  let end = (text.codePointAt(length - 1) ?? 0) > 0xffff ? length - 1 : length;
  for (let steps = 0; steps < LONGEST_CHARACTER && end > 0 && end < text.length && joins(text, end); steps++) {
    end -= isPairEnd(text, end) ? 2 : 1;
  }
  return text.slice(0, end);
}

/**
 * Whether the code point at `at` is part of the character before it.
 * @param {string} text
 * @param {number} at
 */
function joins(text, at) {
  const next = text.slice(at, at + 2);
  if (EXTENDING.test(next) || text[at - 1] === "\u200d") return true;
  if (!REGIONAL.test(next)) return false;
  // Two regional letters make a flag, so a cut between them falls after an even number.
  let before = 0;
  while (REGIONAL.test(text.slice(at - 2 * (before + 1), at - 2 * before))) before++;
  return before % 2 === 1;
}

/**
 * @param {string} text
 * @param {number} end
 */
function isPairEnd(text, end) {
  return end > 1 && (text.codePointAt(end - 2) ?? 0) > 0xffff;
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

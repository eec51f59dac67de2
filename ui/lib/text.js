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

/** @type {Intl.Segmenter | undefined} */
let characters;

/**
 * How far back a cut looks for the start of a character, in code units. The longest that people write fit easily: a
 * kiss of two people in two skin tones (15), a region's flag (14), a letter under the 30 marks that Unicode's
 * stream-safe form allows (31). A run of thousands of marks on one letter is no character, and is cut where asked.
 */
const LONGEST_CHARACTER = 64;

/**
 * The start of a text, never ending in part of a character as a person sees it: not in half an emoji, a syllable, a
 * conjunct or a flag, nor before an accent or a skin tone. The engine tells where characters end; it is asked only
 * about the few near the cut, so that a cut costs the same in a text of any length.
 * @param {string} text
 * @param {number} length
 */
export function cut(text, length) {
  if (length >= text.length) return text;
  // Two printable ASCII letters are always two characters, and asking the engine costs a drawing of many previews.
  if (isPrintableAscii(text, length - 1) && isPrintableAscii(text, length)) return text.slice(0, length);
  let from = Math.max(0, length - LONGEST_CHARACTER);
  if (isPairEnd(text, from)) from--;
  // The engine pairs regional letters into flags from where it starts, so it must not start inside a flag.
  if (regionalLettersBefore(text, from) % 2 === 1) from -= 2;
  const start = lastStart(text.slice(from, length + 2), length - from);
  if (start > 0 || from === 0) return text.slice(0, from + start);
  return text.slice(0, isPairEnd(text, length) ? length - 1 : length);
}

/**
 * Where the character that holds `at` begins. For some that begin exactly there, such as a flag after a flag, the web
 * view's `containing` answers the one before, so the characters are walked instead.
 * @param {string} text
 * @param {number} at
 */
function lastStart(text, at) {
  characters ??= new Intl.Segmenter(undefined, { granularity: "grapheme" });
  let start = 0;
  for (const { index } of characters.segment(text)) {
    if (index > at) break;
    start = index;
  }
  return start;
}

/**
 * @param {string} text
 * @param {number} at
 */
function isPrintableAscii(text, at) {
  const unit = text.charCodeAt(at);
  return unit >= 0x20 && unit < 0x7f;
}

/**
 * Whether the code unit at `at` is the second half of a code point.
 * @param {string} text
 * @param {number} at
 */
function isPairEnd(text, at) {
  return at > 0 && (text.codePointAt(at - 1) ?? 0) > 0xffff;
}

/**
 * How many regional letters run up to `at`. Only a text of flags has more than a few.
 * @param {string} text
 * @param {number} at
 */
function regionalLettersBefore(text, at) {
  let count = 0;
  for (let before = at - 2; before >= 0 && isRegional(text.codePointAt(before) ?? 0); before -= 2) count++;
  return count;
}

/** @param {number} codePoint */
function isRegional(codePoint) {
  return codePoint >= 0x1f1e6 && codePoint <= 0x1f1ff;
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

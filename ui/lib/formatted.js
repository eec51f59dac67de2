// A message's text as markup: mentions, code, links, bold and italics, and nothing else whatever it holds; and safe to
// lay out at any length.

import { emphasised } from "./emphases.js";
import { esc, html, trusted } from "./html.js";
import { lately } from "./lately.js";
import { bareLinks, CLOSE, labelledLinks, OPEN } from "./links.js";
import { mentionLabel, replaceMentions } from "./mentions.js";
import { model } from "./model.js";
import { isMe } from "./names.js";
import { remembering } from "./remembering.js";
import { breakable, isolated, shownPart } from "./text.js";

/** @import { Markup } from "./html.js" */
/** @import { Link } from "./links.js" */
/** @import { Mention } from "./records.js" */

const MARKER = new RegExp(`${OPEN}(\\d+)${CLOSE}`, "g");

/** A message may not bring markers of its own, nor the one character that HTML cannot hold. */
const RESERVED = new RegExp(`[\0${OPEN}${CLOSE}]`, "g");

/**
 * From three backticks or more to as many again, or to the end, as the relay sets code aside when it looks for
 * mentions; a longer fence holds code that has fences of its own, as a message about writing them does. A word on the
 * opening line names the language, and the line ends next to the fences go with them. A line ends at a line feed, a
 * carriage return, or the two together.
 */
const FENCED = /(?:\r\n?|\n)?(`{3,})(?:[\w+#.-]*(?:\r\n?|\n))?([\s\S]*?)(?:(?:\r\n?|\n)?\1`*(?:\r\n?|\n)?|$)/g;
const CODE = /`([^`\r\n]+)`/g;

/** Besides the messages, a drawing formats each line of their summaries and what waits to be sent. */
const SPARE = 100;

/**
 * The markup made lately, by text: about as much as the messages held call for, and none after a sign-out.
 * @type {(messages: Record<string, unknown[] | undefined>) => ReturnType<typeof lately<{mentions: string, markup: Markup}>>}
 */
const madeFrom = remembering((messages) => lately(() => 2 * held(messages) + SPARE));

/** @param {Record<string, unknown[] | undefined>} messages */
function held(messages) {
  let count = 0;
  for (const id in messages) count += messages[id]?.length ?? 0;
  return count;
}

/**
 * @param {string} text
 * @param {Mention[] | null} [marks] From `mentionOf`.
 * @returns {Markup}
 */
export function formatted(text, marks = null) {
  const pills = marks?.map((mark) => pill(text, mark)) ?? [];
  const mentions = marks?.map(({ at }, index) => at + pills[index]).join("") ?? "";
  const made = madeFrom(model.messages);
  let known = made.get(text);
  if (known?.mentions !== mentions) {
    const shown = shownPart(text);
    // A mention that reaches the ellipsis is cut as well, and the ellipsis stays to say so.
    const kept = shown === text ? text.length : shown.length - 1;
    const marksShown = (marks ?? []).filter(({ at, length }) => at + length <= kept);
    const markup = breakable(toHTML(shown, marksShown, pills, wordAt(text, kept)));
    known = { mentions, markup: trusted(shown === text ? markup : markup + restOf(text, shown.length - 1)) };
    made.set(text, known);
  }
  return known.markup;
}

/**
 * What says that a text is shown only in part, and copies all of it. Laying out the rest would cost seconds.
 * @param {string} text
 * @param {number} shown The characters shown, before the ellipsis.
 */
function restOf(text, shown) {
  const more = [...text.slice(shown)].length.toLocaleString("en-US");
  const copy = html`<button type="button" class="link" data-copy="${text}" data-label="Copy all of it">Copy all of it</button>`;
  return html`<span class="text-rest">This message goes on for ${more} more characters. ${copy}</span>`;
}

/**
 * @param {string} text
 * @param {Mention} mark
 */
function pill(text, mark) {
  const { email } = mark.person;
  const label = trusted(esc(isolated(mentionLabel(text, mark))));
  return String(html`<strong class="mention ${isMe(email) ? "me" : ""}" title="${email}">${label}</strong>`);
}

/**
 * The rest of the word that a cut goes through: none where nothing is cut.
 * @param {string} text
 * @param {number} from
 */
function wordAt(text, from) {
  const blank = BLANK.exec(text.slice(from));
  return text.slice(from, blank ? from + blank.index : text.length);
}

const BLANK = /\s/;
const MARKS = OPEN + CLOSE;

/**
 * Each finished piece is set aside behind a marker, where the later rules cannot reach into it.
 * @param {string} text
 * @param {Mention[]} marks
 * @param {string[]} pills
 * @param {string} beyond What follows the cut of the word that the text ends in.
 */
function toHTML(text, marks, pills, beyond) {
  /** @type {string[]} */
  const pieces = [];
  const setAside = (/** @type {string} */ piece) => OPEN + (pieces.push(piece) - 1) + CLOSE;
  const putBack = (/** @type {string} */ escaped) => escaped.replace(MARKER, (_, index) => pieces[index]);
  const anchor = (/** @type {Link} */ { label, target }) =>
    setAside(`<a href="${esc(target)}" data-url="${esc(target)}">${putBack(esc(isolated(label)))}</a>`);

  let rest = replaceMentions(text.replace(RESERVED, "\ufffd"), marks, (_, index) => setAside(pills[index]));
  rest = rest.replace(FENCED, (_, _fence, code) => setAside(`<code class="fenced">${putBack(esc(code))}</code>`));
  rest = rest.replace(CODE, (_, code) => setAside(`<code>${putBack(esc(code))}</code>`));
  rest = replaceLinks(rest, labelledLinks, anchor);
  const scanned = rest;
  const lastWord = beyond ? lastWordOf(scanned) : scanned.length;
  const bare = (/** @type {Link} */ link) => anchor(link.from < lastWord ? link : wholeLink(link, scanned, beyond));
  rest = replaceLinks(rest, bareLinks, bare);
  return putBack(emphasised(esc(rest)));
}

/**
 * Where the word before a cut's ellipsis begins.
 * @param {string} scanned
 */
function lastWordOf(scanned) {
  let start = scanned.length - 1;
  while (start > 0 && !BLANK.test(scanned[start - 1]) && !MARKS.includes(scanned[start - 1])) start--;
  return start;
}

/**
 * An address that the cut goes through opens as the whole of it, as it would have without the cut.
 * @param {Link} link In the word before the ellipsis.
 * @param {string} scanned The text that the link was found in.
 * @param {string} beyond
 */
function wholeLink(link, scanned, beyond) {
  const [whole] = bareLinks(link.label + scanned.slice(link.to, -1) + beyond);
  return whole?.from === 0 ? { ...link, target: whole.target } : link;
}

/**
 * @param {string} text
 * @param {(text: string) => Iterable<Link>} linksIn
 * @param {(link: Link) => string} replacement
 */
function replaceLinks(text, linksIn, replacement) {
  let result = "";
  let from = 0;
  for (const link of linksIn(text)) {
    result += text.slice(from, link.from) + replacement(link);
    from = link.to;
  }
  return result + text.slice(from);
}

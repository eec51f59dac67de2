// Icons are masks, filled with the colour of the text around them.

import { html, symbols } from "../lib.js";
import { dataUrl, drawing, MARK_BOX, markPath } from "./drawings.js";

/**
 * The symbols that the pages use, each with the font glyph that stands in when there is no image of it.
 * @type {Record<string, number>}
 */
const ICONS = {
  wind: 0xe81e,
  person: 0xe77b,
  "person.3": 0xe716,
  plus: 0xe710,
  "person.badge.plus": 0xe8fa,
  laptopcomputer: 0xe7f8,
  desktopcomputer: 0xe7f4,
  macmini: 0xe7f4,
  macstudio: 0xe7f4,
  pc: 0xe7f4,
  "chevron.up": 0xe70e,
  "chevron.left": 0xe76b,
  ellipsis: 0xe712,
  "ellipsis.circle": 0xe712,
  "arrow.clockwise": 0xe72c,
  "info.circle": 0xe946,
  "exclamationmark.circle": 0xe783,
  "xmark.circle.fill": 0xe711,
  "checkmark.circle.fill": 0xe930,
  "exclamationmark.triangle.fill": 0xe7ba,
  "xmark.octagon.fill": 0xea39,
  "point.3.connected.trianglepath.dotted": 0xe81e,
  folder: 0xe8b7,
  terminal: 0xe756,
  at: 0xe715,
  "doc.on.doc": 0xe8c8,
  checkmark: 0xe73e,
  "lock.shield": 0xe72e,
  iphone: 0xe8ea,
  "person.2": 0xe716,
  link: 0xe71b,
  "square.and.pencil": 0xe70f,
};

/**
 * The pages can be newer than the application that draws their symbols.
 * @type {Record<string, string>}
 */
const NEAREST = { link: "doc.on.doc", "square.and.pencil": "plus" };

/** @type {Record<string, string>} */
const OWN = {
  mark: dataUrl(drawing(MARK_BOX, markPath("#000"))),
  sparkle: smallDrawing(
    '<path d="M12 2.5c.5 4.9 2.6 7 9.5 9.5-6.9 2.5-9 4.6-9.5 9.5-.5-4.9-2.6-7-9.5-9.5 6.9-2.5 9-4.6 9.5-9.5z"/>',
  ),
  iphone: smallDrawing(
    '<g fill="none" stroke="#000" stroke-width="1.7" stroke-linecap="round">' +
      '<rect x="6.75" y="2.25" width="10.5" height="19.5" rx="2.6"/><path d="M10.6 18.4h2.8"/></g>',
  ),
};

/** @param {string} shapes */
function smallDrawing(shapes) {
  return dataUrl(drawing("0 0 24 24", shapes));
}

/** @param {string} name */
export function icon(name, size = 14) {
  const image = symbols[name] ?? OWN[name] ?? symbols[NEAREST[name]];
  if (!image) {
    const glyph = String.fromCodePoint(ICONS[name] ?? ICONS.ellipsis);
    return html`<span class="icon fluent" style="--s:${size}px" aria-hidden="true">${glyph}</span>`;
  }
  return html`<span class="icon" aria-hidden="true"
    style="--s:${size}px;-webkit-mask-image:url(${image});mask-image:url(${image})"></span>`;
}

/**
 * The symbol that a computer's name calls for: the first rule that holds. A rule holds when the name contains one of its
 * `anywhere` words, or has one of its `alone` words standing as a word of its own, since those sit inside longer words
 * that mean something else ("mini" in "Gemini", "pc" in "npc").
 */
const COMPUTERS = [
  { anywhere: ["iphone", "ipad", "android"], symbol: "iphone" },
  { anywhere: ["macbook", "laptop"], symbol: "laptopcomputer" },
  { anywhere: ["macmini"], alone: ["mini"], symbol: "macmini" },
  { anywhere: ["studio"], symbol: "macstudio" },
  { anywhere: ["imac"], symbol: "desktopcomputer" },
  { anywhere: ["linux", "windows"], alone: ["pc"], symbol: "pc" },
].map(({ anywhere, alone = [], symbol }) => ({ anywhere, alone: alone.map(asWord), symbol }));

/**
 * A word begins and ends beside anything but a letter, or where a small letter meets a capital ("MacMini", "MyPC").
 * @param {string} word in small letters
 */
function asWord(word) {
  const letters = [...word].map((letter) => `[${letter}${letter.toUpperCase()}]`).join("");
  const caseTurn = "(?<=\\p{Ll})(?=\\p{Lu})";
  const start = `(?:(?<![\\p{L}\\p{M}])|${caseTurn})`;
  const end = `(?:(?![\\p{L}\\p{M}])|${caseTurn})`;
  return new RegExp(`${start}${letters}${end}`, "u");
}

/**
 * The symbol for a computer, guessed from its name.
 * @param {string | undefined} name
 */
export function computerIcon(name) {
  const given = name ?? "";
  const lower = given.toLowerCase();
  const rule = COMPUTERS.find(
    ({ anywhere, alone }) => anywhere.some((word) => lower.includes(word)) || alone.some((word) => word.test(given)),
  );
  return rule?.symbol ?? "desktopcomputer";
}

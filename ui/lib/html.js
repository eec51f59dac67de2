// The one way to build markup. Every value is escaped unless it is markup already, and no text in it is too long to lay
// out.

import { breakable, isolated, LONGEST_TEXT, shownPart } from "./text.js";

/** Finished HTML. `String(markup)` gives its text. */
export class Markup {
  /** @param {string} text */
  constructor(text) {
    this.text = text;
  }

  toString() {
    return this.text;
  }
}

/**
 * What may stand in a template. Null, undefined and false draw nothing; a list draws its items in a row.
 * @typedef {Markup | string | number | false | null | undefined} Value
 * @typedef {Value | readonly (Value | readonly Value[])[]} Content
 */

/** @param {unknown} text */
export function esc(text) {
  return String(text ?? "").replace(/[&<>"']/g, (character) => `&#${character.charCodeAt(0)};`);
}

/**
 * Vouches for HTML that our own code made in another way. Never for text from the tool.
 * @param {string} text
 */
export function trusted(text) {
  return new Markup(text);
}

/**
 * A template may be laid out over several lines: a line break and the indentation around it count as one blank
 * inside a tag, and as nothing between tags.
 * @param {TemplateStringsArray} template
 * @param {...Content} values
 */
export function html(template, ...values) {
  const { strings, places, attributes } = unfoldedOnce(template);
  let text = strings[0];
  const shown = { left: LONGEST_TEXT };
  for (let i = 0; i < values.length; i++) {
    // The values of one attribute share what is shown of it: a tooltip of a title and a folder is one text.
    if (attributes[i] !== attributes[i - 1]) shown.left = LONGEST_TEXT;
    text += drawn(values[i], places[i], shown) + strings[i + 1];
  }
  return new Markup(text);
}

/**
 * Where a value stands: between tags, in an attribute that a person sees (a tooltip is laid out as text is), or where
 * nobody reads it (an address, a key, what a field holds).
 * @typedef {"text" | "seen" | "kept"} Place
 */

/**
 * Data as the parser will give it back. It makes a line feed of a bare carriage return, but keeps one written as a
 * reference, so that an id holding one still names its record when a click reads it from the element.
 * @param {string} text
 */
function keptAsIs(text) {
  return esc(text).replaceAll("\r", "&#13;");
}

/** The attributes that are shown to a person, or read out. */
const SEEN = new Set(["title", "placeholder", "aria-label", "alt"]);

/**
 * Text from anywhere is laid out only in part, and with places to break, whatever its length; a tooltip only in part.
 * Neither can turn the text around it. Data keeps every character.
 * @param {Content} value
 * @param {Place} place
 * @param {{left: number}} shown How much more of the attribute that the value stands in is shown.
 * @returns {string}
 */
function drawn(value, place, shown) {
  if (value instanceof Markup) return value.text;
  if (Array.isArray(value)) return value.map((item) => drawn(item, place, shown)).join("");
  if (value === false) return "";
  const text = String(value ?? "");
  if (place === "text") return breakable(esc(isolated(shownPart(text))));
  if (place === "kept") return keptAsIs(text);
  if (shown.left <= 0) return "";
  const part = isolated(shownPart(text, shown.left));
  shown.left -= part.length;
  return esc(part);
}

/** @type {WeakMap<TemplateStringsArray, {strings: string[], places: Place[], attributes: number[]}>} */
const unfolded = new WeakMap();

/** @param {TemplateStringsArray} template */
function unfoldedOnce(template) {
  let known = unfolded.get(template);
  if (!known) {
    let inTag = false;
    let inField = false;
    /** @type {string | null} The quote around an attribute's value, which a template may begin inside of. */
    let quote = null;
    let attribute = "";
    let opened = 0;
    /** @type {Place[]} */
    const places = [];
    /** @type {number[]} Which attribute each value stands in, counted from 1; 0 outside any. */
    const attributes = [];
    const strings = template.map((string) => {
      const folded = string.replace(/[<>]| *\n\s*/g, (found) => {
        if (found !== "<" && found !== ">") return inTag ? " " : "";
        inTag = found === "<";
        return found;
      });
      for (const [found, name, opening, field] of folded.matchAll(/([\w:-]*)=(["'])|["']|<(\/?)textarea\b/g)) {
        if (field !== undefined) inField = field === "";
        else if (quote === null && opening) [quote, attribute, opened] = [opening, name.toLowerCase(), opened + 1];
        else if (found === quote) quote = null;
      }
      const asText = !inTag && !inField && quote === null;
      places.push(asText ? "text" : quote !== null && SEEN.has(attribute) ? "seen" : "kept");
      attributes.push(quote === null ? 0 : opened);
      return folded;
    });
    known = { strings, places, attributes };
    unfolded.set(template, known);
  }
  return known;
}

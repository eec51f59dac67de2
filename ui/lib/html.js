// The one way to build markup. Every value is escaped unless it is markup already.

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
 * @typedef {Markup | string | number | false | null | undefined} Piece
 * @typedef {Piece | readonly (Piece | readonly Piece[])[]} Content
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
  const fixed = fixedPieces(template);
  let text = fixed[0];
  for (let i = 0; i < values.length; i++) text += drawn(values[i]) + fixed[i + 1];
  return new Markup(text);
}

/**
 * @param {Content} value
 * @returns {string}
 */
function drawn(value) {
  if (value instanceof Markup) return value.text;
  if (Array.isArray(value)) return value.map(drawn).join("");
  return value === false ? "" : esc(value);
}

/** @type {WeakMap<TemplateStringsArray, string[]>} */
const unfolded = new WeakMap();

/** @param {TemplateStringsArray} template */
function fixedPieces(template) {
  let pieces = unfolded.get(template);
  if (!pieces) {
    let inTag = false;
    pieces = template.map((piece) =>
      piece.replace(/[<>]| *\n\s*/g, (found) => {
        if (found !== "<" && found !== ">") return inTag ? " " : "";
        inTag = found === "<";
        return found;
      }),
    );
    unfolded.set(template, pieces);
  }
  return pieces;
}

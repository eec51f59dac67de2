// A Current's name, made from a sentence that someone typed.

const EMAIL = /[\w.%+-]+@[a-z\d.-]+\.[a-z]{2,}/gi;
const BRACKETED_EMAIL = new RegExp(String.raw`\s*\(\s*${EMAIL.source}\s*\)`, "gi");
const NAME_MAX = 40;

/**
 * The addresses inside running text, in lower case, each once.
 * @param {string} text
 */
export function addressesNamed(text) {
  return [...new Set(text.toLowerCase().match(EMAIL))];
}

/**
 * The first sentence, short and without addresses. Empty when nothing is left of it.
 * @param {string} text
 */
export function nameFrom(text) {
  const tidy = text
    .replace(BRACKETED_EMAIL, "")
    .replace(EMAIL, (address) => address.split(/[@.+_-]/)[0].replace(/^./, (first) => first.toUpperCase()))
    .replace(/\s+(?=[,.;:!?)])/g, "")
    .replace(/\s+/g, " ")
    .trim();
  return cutAtWord(tidy.split(/(?<=[.!?]) /)[0].replace(/[.!?]+$/, ""));
}

/** @param {string} name */
function cutAtWord(name) {
  // By code point: half of an emoji is not text that can be handed to the tool.
  const characters = [...name];
  if (characters.length <= NAME_MAX) return name;
  const start = characters.slice(0, NAME_MAX).join("");
  return `${start.replace(/ \S*$/, "")}…`;
}

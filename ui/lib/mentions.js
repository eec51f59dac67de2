// Finds mentions the way the relay does, in time linear in the text's length.

import { firstName, inboxName, nameOf } from "./names.js";
import { remembering } from "./remembering.js";

/** @import { Current, Mention, Message, Someone } from "./records.js" */

/** An at sign where a word may begin. Code is matched only to be stepped over. */
const CODE_OR_AT = /```[\s\S]*?(?:```|$)|`[^`\n]*`|(^|[\s("'“‘*_])@/g;
const AT_END = /(?:['’]s)?[.,;:!?)\]}"'”’»…*_]*(?:\s|$)/y;
const WORD = /\p{L}[\p{L}\p{N}]*(?:['’-][\p{L}\p{N}]+)*/uy;
const POSSESSIVE = /['’]s$/;

/**
 * Lower case in which each character stays where it was, so that what is found in it is found in the text at the same
 * place: "İ" alone is longer in lower case, and it is taken for "i".
 * @param {string} text
 */
function lowered(text) {
  return text.replaceAll("\u0130", "i").toLowerCase();
}

/**
 * The ways to write each person.
 * @param {Someone[]} people
 */
function spellingsOf(people) {
  /** @param {(person: Someone) => string} spell */
  const spelt = (spell) =>
    people.map((person) => ({ person, lower: lowered(spell(person)) })).filter(({ lower }) => lower.length > 0);
  const addresses = spelt((person) => person.email ?? "");
  const names = spelt(nameOf).sort((a, b) => b.lower.length - a.lower.length);
  return { addresses, names, firstNames: spelt(firstName) };
}

/**
 * @param {string} text
 * @param {Someone[]} people
 */
export function mentionsIn(text, people) {
  const spellings = spellingsOf(people);
  const lower = lowered(text);
  /** @type {Mention[]} */
  const mentions = [];
  let free = 0;
  for (const { 1: before, index } of text.matchAll(CODE_OR_AT)) {
    if (before === undefined || index + before.length < free) continue;
    const mention = mentionAt(text, lower, index + before.length, spellings);
    if (!mention) continue;
    mentions.push(mention);
    free = mention.at + mention.length;
  }
  return mentions;
}

/**
 * An address counts before a whole name, and a whole name before a first name. A name that two people share is nobody.
 * Each is compared where it would begin, and only as far as it agrees with the text: a text of many at signs costs no
 * more with a long address among the people than with a short one.
 * @param {string} text
 * @param {string} lower The text in lower case, character for character.
 * @param {number} at
 * @param {ReturnType<typeof spellingsOf>} spellings
 * @returns {Mention | null}
 */
function mentionAt(text, lower, at, { addresses, names, firstNames }) {
  const endsAfter = (/** @type {number} */ length) => {
    AT_END.lastIndex = at + 1 + length;
    return AT_END.test(text);
  };
  const isHere = (/** @type {typeof names[0]} */ spelling) =>
    lower.startsWith(spelling.lower, at + 1) && endsAfter(spelling.lower.length);

  const address = addresses.find(isHere);
  if (address) return { at, length: address.lower.length + 1, person: address.person, email: true };

  const name = names.find(isHere);
  if (name) return onlyOne(names, name.lower) ? { at, length: name.lower.length + 1, person: name.person } : null;

  WORD.lastIndex = at + 1;
  const word = WORD.exec(text)?.[0];
  if (!word) return null;
  for (const candidate of [word, word.replace(POSSESSIVE, "")]) {
    const person = onlyOne(firstNames, lowered(candidate));
    if (person && endsAfter(candidate.length)) return { at, length: candidate.length + 1, person };
  }
  return null;
}

/**
 * @param {{person: Someone, lower: string}[]} spellings
 * @param {string} wanted
 */
function onlyOne(spellings, wanted) {
  const matching = spellings.filter(({ lower }) => lower === wanted);
  return matching.length === 1 ? matching[0].person : null;
}

const confirmedMentions = remembering((/** @type {Message} */ message, /** @type {Someone[]} */ people) => {
  const resolved = new Set(message.mentions.map(inboxName));
  const marks = mentionsIn(message.text, people).filter(({ person }) => resolved.has(inboxName(person.email)));
  return marks.length ? marks : null;
});

/**
 * The mentions in a message that the relay also found when it arrived.
 * @param {Message} message
 * @param {Current} current
 */
export function mentionOf(message, current) {
  return message.mentions.length ? confirmedMentions(message, current.people) : null;
}

/**
 * How a mention is shown: as it was written, but a first name in place of an address.
 * @param {string} text
 * @param {Mention} mark
 */
export function mentionLabel(text, { at, length, person, email }) {
  return email ? `@${firstName(person)}` : text.slice(at, at + length);
}

/**
 * @param {string} text
 * @param {Mention[]} marks In the text's order.
 * @param {(mark: Mention, index: number) => string} replacement
 */
export function replaceMentions(text, marks, replacement) {
  let result = "";
  let from = 0;
  marks.forEach((mark, index) => {
    result += text.slice(from, mark.at) + replacement(mark, index);
    from = mark.at + mark.length;
  });
  return result + text.slice(from);
}

/**
 * The message's text with first names in place of mentioned addresses.
 * @param {Message} message
 * @param {Current} current
 */
export function named(message, current) {
  const { text } = message;
  return replaceMentions(text, mentionOf(message, current) ?? [], (mark) => mentionLabel(text, mark));
}

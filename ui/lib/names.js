// Who is who, and what they are called.

import { model } from "./model.js";
import { remembering } from "./remembering.js";
import { capitalised, cut, firstWord, inLocaleOrder, shortened } from "./text.js";

/** @import { AgentSession, Current, Message, Someone } from "./records.js" */

/** For other people's agents. Gold is left to the mentions. */
export const PERSON_COLORS = ["#74c2f5", "#b9a2ff", "#7fd3a0", "#f28fb6", "#6fd6cf"];
const OWN_COLOR = "#ffffff";

/**
 * Longer than anyone's name. A name is drawn beside each of their messages and in every list of people, and a name
 * of thousands of letters, which a tool may well give, would cost each of those the time of a page of text.
 */
const LONGEST_NAME = 100;

/** One mail service under two names, the main one first. It ignores dots and "+tags" in an address. */
const WEB_MAIL = ["gmail.com", "googlemail.com"];

export function email() {
  return model.status?.email ?? null;
}

/**
 * One spelling for all the ways to write the same inbox.
 * @param {string | null | undefined} address
 */
export function inboxName(address) {
  const lower = (address ?? "").trim().toLowerCase();
  const at = lower.lastIndexOf("@");
  if (at < 0 || !WEB_MAIL.includes(lower.slice(at + 1))) return lower;
  return `${lower.slice(0, at).split("+", 1)[0].replaceAll(".", "")}@${WEB_MAIL[0]}`;
}

/** @param {string | null | undefined} address */
export function isMe(address) {
  const mine = email();
  return mine !== null && (address === mine || inboxName(address) === inboxName(mine));
}

/**
 * A name for someone known only by address: "mia.berg@…" is Mia Berg.
 * @param {string | null | undefined} address
 */
export function personName(address) {
  const whole = address ?? "";
  const local = whole.split("@", 1)[0] || whole;
  const pieces = cut(local, 2 * LONGEST_NAME).split(/[.\-_+]/);
  return shortened(pieces.filter(Boolean).map(capitalised).join(" "), LONGEST_NAME);
}

/** @param {Someone} person */
export function nameOf(person) {
  const name = person.name?.trim();
  return name ? shortened(name, LONGEST_NAME) : personName(person.email);
}

/** @param {Someone} person */
export function firstName(person) {
  return firstWord(nameOf(person));
}

/** @param {string} name */
export function initials(name) {
  const words = name.split(" ").filter(Boolean).slice(0, 2);
  return words.map(([first]) => first.toUpperCase()).join("");
}

/**
 * @param {Someone} person
 * @param {string} [yours] The word for the signed-in person.
 */
export function whose(person, yours = "Your") {
  return isMe(person.email) ? yours : `${firstName(person)}'s`;
}

/** Each of the others' inboxes, in the order they joined. */
const joinOrder = remembering((/** @type {Current} */ current, /** @type {string} */ mine) =>
  [...current.people]
    .sort((a, b) => (a.joined_at ?? 0) - (b.joined_at ?? 0) || inLocaleOrder(a.email, b.email))
    .map((person) => inboxName(person.email))
    .filter((inbox) => inbox !== mine),
);

/**
 * The colour of someone's agents in a Current. Whoever has left keeps one that comes from their address.
 * @param {Current} current
 * @param {string} address
 */
export function personColor(current, address) {
  if (isMe(address)) return OWN_COLOR;
  const inbox = inboxName(address);
  const position = joinOrder(current, inboxName(email())).indexOf(inbox);
  return PERSON_COLORS[(position < 0 ? hash(inbox) : position) % PERSON_COLORS.length];
}

/** @param {string} text */
function hash(text) {
  let sum = 0;
  for (const character of text) sum = (sum * 31 + (character.codePointAt(0) ?? 0)) >>> 0;
  return sum;
}

/** @param {Message} message */
export function mentionsMe(message) {
  return message.mentions.some(isMe);
}

/** @param {{session?: AgentSession}} message */
export function byPerson(message) {
  return !message.session;
}

/**
 * @param {{from: Someone, session?: AgentSession, via?: string}} message A message or a summary.
 * @param {Current} [_current] A speaker is called the same in every Current.
 */
export function speaker(message, _current) {
  if (!byPerson(message)) return `${whose(message.from)} agent`;
  const name = isMe(message.from.email) ? "You" : firstName(message.from);
  return message.via === "email" ? `${name}, by email` : name;
}

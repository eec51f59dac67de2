// System notifications for what needs the person: other people's messages, agents' mentions, invitations.

import { named } from "./mentions.js";
import { ledger, model } from "./model.js";
import { byPerson, isMe, mentionsMe, nameOf, whose } from "./names.js";
import { messageSession } from "./sessions.js";
import { ignore, invoke, isPanel } from "./shell.js";
import { isolated, plain, shortened } from "./text.js";

/** @import { Current, Invitation, Message } from "./records.js" */

/**
 * @typedef {object} Candidate
 * @property {string} id
 * @property {number} at
 * @property {string} [current] The Current whose page makes the notification needless.
 * @property {() => Record<string, unknown>} content Worded only for the few that are shown.
 */

/** Anything older came while the computer slept, and the phone has told of it. */
const FRESH_FOR = 30 * 60000;
const BODY_MAX = 160;

/** @type {string | null} */
let watching = null;

/** @param {string | null} id The Current on screen. */
export function watch(id) {
  watching = id;
}

/** Shows what has come since the last call. What the first reads bring is not news. */
export function notifyNew() {
  if (isPanel() || !model.status) return;
  const kept = ledger();
  if (!kept.notified) {
    // A second round skips the Currents that the first is still reading, and so may end before they are in.
    if (kept.rounds === 0) kept.notified = new Set(needsYou().map(({ id }) => id));
    return;
  }
  for (const { id, at, current, content } of needsYou()) {
    if (kept.notified.has(id)) continue;
    kept.notified.add(id);
    if (current === watching && document.hasFocus()) continue;
    if (!at || Date.now() - at < FRESH_FOR) invoke("notify", content()).catch(ignore);
  }
}

function needsYou() {
  const messages = (model.currents ?? []).flatMap((current) =>
    (model.messages[current.id] ?? [])
      .filter((message) => message.seq > current.read && isForYou(message))
      .map((message) => aboutMessage(message, current)),
  );
  return [...messages, ...model.invitations.map(aboutInvitation)];
}

/** @param {Message} message */
function isForYou(message) {
  return byPerson(message) ? !isMe(message.from.email) : mentionsMe(message);
}

/**
 * @param {Message} message
 * @param {Current} current
 * @returns {Candidate}
 */
function aboutMessage(message, current) {
  const content = () => {
    const { from } = message;
    const who = byPerson(message) ? nameOf(from) : `${whose(from)} ${messageSession(message, current).name ?? "agent"}`;
    const body = shortened(plain(named(message, current)), BODY_MAX, BODY_MAX - 3);
    return { title: `${isolated(who)} in ${isolated(current.name)}`, body, open: { current: current.id } };
  };
  return { id: `${current.id}:${message.seq}`, at: message.at, current: current.id, content };
}

/**
 * @param {Invitation} invitation
 * @returns {Candidate}
 */
function aboutInvitation({ current, from, at }) {
  const title = `${isolated(nameOf(from))} added you to ${isolated(current.name)}`;
  return { id: `invitation:${current.id}`, at, content: () => ({ title, body: "", open: { current: current.id } }) };
}

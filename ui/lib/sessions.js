// The agent sessions of a Current: what each is called and where it runs.

import { vendorName } from "./agents.js";
import { isThisMachine, openSessions, thisMachine } from "./machines.js";
import { model } from "./model.js";
import { firstName, inboxName, isMe } from "./names.js";
import { remembering } from "./remembering.js";
import { thisComputerLower } from "./shell.js";
import { shortened } from "./text.js";

/** @import { AgentSession, BoundSession, Current, ListedSession, Someone } from "./records.js" */

export const TITLE_MAX = 32;

/**
 * A session's id as the computers' lists have it: "vendor:id".
 * @param {AgentSession} session
 */
export function sessionKey({ session, vendor = "" }) {
  return session.includes(":") ? session : `${vendor}:${session}`;
}

/** Every session that a Current has had, in the order they joined. */
const historyOf = remembering((/** @type {Current} */ current) => {
  const entries = (/** @type {BoundSession[]} */ sessions, /** @type {boolean} */ removed) =>
    sessions.map((session) => ({
      session,
      removed,
      key: sessionKey(session),
      title: session.title?.trim(),
      inbox: inboxName(session.email),
    }));
  const all = [...entries(current.sessions, false), ...entries(current.past_sessions, true)];
  return all.sort((a, b) => a.session.at - b.session.at);
});

/**
 * A session that was removed and bound again is in both lists, and counts as bound.
 * @param {Current} current
 * @param {string} key
 */
export function sessionByKey(current, key) {
  const entries = historyOf(current).filter((entry) => entry.key === key);
  return entries.find((entry) => !entry.removed) ?? entries.at(0);
}

/**
 * The session's title, numbered when its owner has had others by that title in the Current.
 * @param {Current} current
 * @param {AgentSession & {email: string}} session
 */
export function sessionName(current, session) {
  const title = session.title?.trim();
  if (!title) return null;
  const [inbox, key] = [inboxName(session.email), sessionKey(session)];
  const namesakes = historyOf(current).filter((entry) => entry.title === title && entry.inbox === inbox);
  const position = namesakes.findIndex((entry) => entry.key === key);
  const shown = shortened(title, TITLE_MAX);
  return position > 0 ? `${shown} ${position + 1}` : shown;
}

/**
 * The session behind an agent's message or summary. It may have written before the Current lists it.
 * @param {{from: Someone, session?: AgentSession}} message
 * @param {Current} current
 */
export function messageSession({ from, session = { session: "" } }, current) {
  const known = sessionByKey(current, sessionKey(session));
  return {
    name: sessionName(current, { ...session, email: from.email, title: known?.session.title ?? session.title }),
    vendor: known?.session.vendor ?? session.vendor,
    removed: known?.removed ?? false,
  };
}

/**
 * Those on this computer first, then the person's others, then everyone else's.
 * @param {Current} current
 * @returns {ListedSession[]}
 */
export function boundSessions(current) {
  const machine = thisMachine();
  const openHere = new Set(machine && openSessions(machine).map(({ id }) => id));
  return current.sessions
    .map((session) => {
      const mine = isMe(session.email);
      const here = mine && isThisMachine(session.machine);
      const vendor = session.vendor ?? session.session.split(":", 1)[0];
      return { ...session, vendor, mine, here, open: here && openHere.has(sessionKey(session)) };
    })
    .sort((a, b) => Number(b.here) - Number(a.here) || Number(b.mine) - Number(a.mine));
}

/**
 * "Claude Code, on this Mac"
 * @param {ListedSession} session
 */
export function sessionWhere({ vendor, machine, machine_name, email, mine, here }) {
  const what = vendorName(vendor, model.connectors?.find(({ id }) => id === machine)?.name);
  const theirs = `${what}, ${firstName({ email })}'s`;
  if (vendor === "chat") return mine ? what : theirs;
  if (here) return `${what}, on ${thisComputerLower}`;
  const computer = machine_name || model.machines.find(({ id }) => id === machine)?.name;
  if (computer) return `${what}, on ${computer}`;
  return mine ? `${what}, on another of your computers` : theirs;
}

/** @param {string} key */
export function currentOfSession(key) {
  return model.currents?.find(({ sessions }) => sessions.some((session) => sessionKey(session) === key)) ?? null;
}

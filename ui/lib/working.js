// Which agents are at work in a Current.

import { ledger, model } from "./model.js";
import { personColor, whose } from "./names.js";
import { sessionByKey, sessionKey, sessionName } from "./sessions.js";
import { capitalised } from "./text.js";

/** @import { Current, Working } from "./records.js" */

/**
 * @param {Current} current
 * @param {Working} entry
 */
function workingKey(current, entry) {
  return `${current.id} ${entry.session} ${entry.until}`;
}

/**
 * Notes how far the Current had come when each of its agents set to work.
 * @param {Current} current
 */
export function noteWorking(current) {
  const { workingFrom } = ledger();
  for (const entry of current.working) {
    const key = workingKey(current, entry);
    if (!workingFrom.has(key)) workingFrom.set(key, current.last);
  }
}

/**
 * The list goes on naming an agent after its answer has landed or its time is up, so both are checked here.
 * @param {Current} current
 */
export function workingNow(current) {
  return current.working.filter((entry) => entry.until > Date.now() && !hasAnswered(current, entry));
}

/**
 * @param {Current} current
 * @param {Working} entry
 */
function hasAnswered(current, entry) {
  const from = ledger().workingFrom.get(workingKey(current, entry)) ?? Infinity;
  const held = model.messages[current.id] ?? [];
  return held.some(({ seq, session }) => seq > from && session && sessionKey(session) === entry.session);
}

/**
 * "Mia's Churn forecast and your agent are working…", in parts, each agent in its person's colour.
 * @param {Current} current
 * @returns {{text: string, color?: string}[] | null}
 */
export function workingLine(current) {
  /** @type {Map<string, string>} */
  const colors = new Map();
  for (const entry of workingNow(current)) {
    const known = sessionByKey(current, entry.session);
    const text = `${whose(entry, "your")} ${(known && sessionName(current, known.session)) ?? "agent"}`;
    if (!colors.has(text)) colors.set(text, personColor(current, entry.email));
  }
  if (!colors.size) return null;
  const agents = [...colors].flatMap(([text, color], index) => {
    if (index === 0) return [{ text: capitalised(text), color }];
    return [{ text: index === colors.size - 1 ? " and " : ", " }, { text, color }];
  });
  return [...agents, { text: ` ${colors.size === 1 ? "is" : "are"} working…` }];
}

// Asking the tool for a session on a Current, and the "Starting…" marker that stands until it is there.

import { boundSessions, vendorName } from "../../lib.js";
import { onAnotherAccount } from "../account.js";
import { render, whileBusy } from "../render.js";
import { notes, problems } from "../state.js";

/** @import { Current, Outcome, SeedChoice } from "../../lib/records.js" */

const STARTING_FOR = 30000;

/**
 * The time from which each Current's marker runs.
 * @type {Map<string, number>}
 */
const starting = new Map();

/**
 * Which session each Current waits for, when the person picked one.
 * @type {Map<string, string>}
 */
export const continuing = new Map();

/**
 * Where the agent that was started for a Current can be found.
 * @type {Map<string, string>}
 */
export const agentNote = new Map();

onAnotherAccount(() => {
  for (const kept of [starting, continuing, agentNote]) kept.clear();
});

/** @param {string} id */
export function isStarting(id) {
  const asked = starting.get(id);
  return asked !== undefined && Date.now() - asked < STARTING_FOR;
}

/** @param {string} id */
export function startedNow(id) {
  starting.set(id, Date.now());
  setTimeout(render, STARTING_FOR + 50);
}

/**
 * Runs a change to a Current's sessions and shows its answer under the sessions line.
 * @param {string} id
 * @param {() => Promise<Outcome | string | null>} action A text is a problem.
 * @param {boolean} [opens] False for an action that takes a session away.
 */
export async function bindDo(id, action, opens = true) {
  const place = `current:${id}`;
  // Once a session is taken away, nothing is on its way any more.
  if (opens) startedNow(id);
  else starting.delete(id);
  problems[place] = notes[place] = null;

  const answer = await whileBusy(action);
  const { problem, note } = typeof answer === "string" ? { problem: answer, note: null } : (answer ?? {});
  problems[place] = problem;
  notes[place] = note;
  if (problem || note) starting.delete(id);
  render();
}

/** @param {Current} c */
export function hasMySession(c) {
  return boundSessions(c).some((session) => session.mine);
}

/** @param {SeedChoice} seed */
export function startLabel(seed) {
  return `Start ${vendorName(seed.vendor)} for this Current`;
}

/** @param {SeedChoice} seed */
export function agentStarting(seed) {
  if (seed.in === "terminal") {
    return `Your agent (${vendorName(seed.vendor)}) is running in a window in your Dock: it answers here.`;
  }
  return seed.vendor === "codex"
    ? "Codex is opening in the ChatGPT app: it answers here."
    : "Claude Code is open in the Claude app, its first message ready: send it there, and it joins.";
}

// Reads the account's lists: Currents, computers and People.

import { isThisMachine } from "./machines.js";
import { readNew } from "./messages.js";
import { changed, ledger, model, signOutCheck } from "./model.js";
import { asCurrentsList, asMachines, asPeople, asTexts, isRecord } from "./shapes.js";
import { ignore, invoke } from "./shell.js";
import { json, jsonRecord } from "./tool.js";
import { noteWorking } from "./working.js";

/** @import { Machine } from "./records.js" */

export function isOffline() {
  return Boolean(model.status?.relay_error);
}

/** Asks the relay for the Currents, then reads what is new in them. */
export async function readCurrents() {
  const signedOut = signOutCheck();
  const list = await jsonRecord("currents", "--json");
  if (signedOut()) return;
  take(list, JSON.stringify(list));
  await readNew();
}

/**
 * Takes the Currents as the background service last wrote them, which costs no run of the tool.
 * @returns {Promise<boolean>} Whether the file had anything new.
 */
export async function readCurrentsFile() {
  const signedOut = signOutCheck();
  const list = JSON.parse((await invoke("currents_file")) || "null");
  const text = JSON.stringify(list);
  if (signedOut() || !isRecord(list) || text === ledger().lastList) return false;
  take(list, text);
  await readNew();
  return true;
}

/**
 * @param {unknown} list
 * @param {string} text Its JSON text.
 */
function take(list, text) {
  const { currents, invitations } = asCurrentsList(list);
  ledger().lastList = text;
  model.currents = currents;
  model.invitations = invitations;
  currents.forEach(noteWorking);
}

/**
 * Reads this computer's sessions. Whatever does not answer stays as it was. The caller draws the result.
 * @param {boolean} [others] Also ask the relay for the other computers.
 */
export async function refreshSessions(others = true) {
  model.loadingSessions = true;
  changed();
  const signedOut = signOutCheck();
  const [local, listed] = await Promise.all([entriesOf("sessions"), others && !isOffline() && entriesOf("machines")]);
  model.loadingSessions = false;
  if (signedOut()) return;

  let known = model.machines.filter(({ id }) => !isThisMachine(id));
  if (listed) {
    const all = asMachines(listed);
    model.connectors = all.filter(({ kind }) => kind === "connector");
    known = all.filter(({ kind, pending }) => kind !== "connector" && !pending);
  }
  const entries = local ?? model.machines.filter(({ id }) => isThisMachine(id));
  const here = asMachines(entries.map((entry) => completed(entry, known)));
  model.machines = [...here, ...known.filter(({ id }) => !here.some((machine) => machine.id === id))];
}

/** @param {string} command */
async function entriesOf(command) {
  const answer = await json(command, "--json").catch(ignore);
  return Array.isArray(answer) ? answer.filter(isRecord) : null;
}

/**
 * What this computer says of itself, with the gaps filled from the relay's entry for it.
 * @param {Record<string, unknown>} entry
 * @param {Machine[]} known
 */
function completed(entry, known) {
  const stated = Object.entries(entry).filter(([, value]) => value !== null);
  return { ...known.find(({ id }) => id === entry.id), ...Object.fromEntries(stated) };
}

/** Fetches `people` and `blocked`. Whatever does not answer stays as it was. The caller draws the result. */
export async function refreshPeople() {
  ledger().peopleWere = peopleKey();
  if (isOffline()) return;
  const signedOut = signOutCheck();
  const people = await jsonRecord("people", "--json").catch(ignore);
  if (signedOut()) return;
  if (people) model.people = asPeople(people.people);
  const blocked = await jsonRecord("blocked", "--json").catch(ignore);
  if (blocked && !signedOut()) model.blocked = asTexts(blocked.blocked);
}

/** People follows from who is in which Current, so it cannot have changed unless that has. */
export function peopleChanged() {
  return peopleKey() !== ledger().peopleWere;
}

function peopleKey() {
  return JSON.stringify([
    (model.currents ?? []).map(({ id, people }) => [id, people.map(({ email }) => email)]),
    model.invitations.map(({ current }) => current.id),
  ]);
}

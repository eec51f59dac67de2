// Makes a Current, with its people and its first agent.

import { commandLine } from "./command-line.js";
import { currentByID, isOwner } from "./currents.js";
import { model, onChange } from "./model.js";
import { refresh } from "./refresh.js";
import { asCurrentsList, asID } from "./shapes.js";
import { ignore } from "./shell.js";
import { json, jsonRecord, problemsText, problemText, required, run } from "./tool.js";

/** @import { Current, Outcome } from "./records.js" */

/**
 * Without an `id`, nothing was made and `problem` says why. With one, `problem` tells of people who could not be
 * added, and `seedProblem` of a session that did not start.
 * @param {string} name
 * @param {string[]} [emails]
 * @param {string | null} [vendor]
 * @param {string | null} [place]
 * @returns {Promise<Outcome>}
 */
export async function newCurrent(name, emails = [], vendor = null, place = null) {
  const isNew = newFromNowOn();
  const making = vendor
    ? commandLine(["open"], [], { named: name, with: vendor, in: place, json: true })
    : commandLine(["new"], [name], { json: true });
  let id;
  let seedProblem;
  try {
    id = required(asID((await jsonRecord(...making)).current));
  } catch (error) {
    const made = vendor && (await madeAllTheSame(name, isNew));
    if (!made) return { problem: problemText(error) };
    id = made.id;
    seedProblem = problemText(error);
  }

  /** @type {string[]} */
  const failures = [];
  for (const email of emails) {
    await run(...commandLine(["add"], [email, id], { json: true })).catch((error) => failures.push(problemText(error)));
  }
  await shownWith(id, emails);
  return { id, problem: problemsText(failures) || null, ...(seedProblem && { seedProblem }) };
}

/**
 * Tells a Current made from here on from an older one. Only without a list is the relay's clock trusted for that.
 * @returns {(current: Current) => boolean}
 */
function newFromNowOn() {
  const [before, now] = [model.currents, Date.now()];
  return ({ id, at }) => (before ? !before.some((older) => older.id === id) : at >= now);
}

/**
 * Seeding takes two steps, and a failure of the second leaves a Current behind.
 * @param {string} name
 * @param {(current: Current) => boolean} isNew
 */
async function madeAllTheSame(name, isNew) {
  const { currents } = asCurrentsList(await json("currents", "--json").catch(ignore));
  const candidates = currents.filter((current) => current.name === name && isOwner(current) && isNew(current));
  return candidates.sort((a, b) => b.at - a.at).at(0);
}

/**
 * Refreshes, but waits no longer than it takes the Current to show: the list on disk often has it before the relay
 * has answered.
 * @param {string} id
 * @param {string[]} emails
 */
async function shownWith(id, emails) {
  const isShown = () => {
    const members = currentByID(id)?.people.map(({ email }) => email.toLowerCase());
    return members && emails.every((email) => members.includes(email.toLowerCase()));
  };
  const refreshed = refresh();
  if (isShown()) return;
  let stopListening = ignore;
  const shown = new Promise((resolve) => {
    stopListening = onChange(() => isShown() && resolve(null));
  });
  await Promise.race([refreshed, shown]);
  stopListening();
}

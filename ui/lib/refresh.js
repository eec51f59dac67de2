// Brings the model up to date with the tool.

import { SETTING_UP_FOR, settle } from "./health.js";
import { isOffline, readCurrents, readCurrentsFile, refreshPeople, refreshSessions } from "./lists.js";
import { changed, forgetAccount, model, noteSignedIn, signOutCheck } from "./model.js";
import { keepRunning } from "./repair.js";
import { asStatus } from "./shapes.js";
import { ignore, lookForApps } from "./shell.js";
import { failedAs, jsonRecord, TovError } from "./tool.js";

/** The main window's first read. */
export function start() {
  refresh(true);
  // The cover ends by then even when no read comes back. The repairs held back under it start too, or a
  // service that was stopped at launch would stay stopped until something else made the page look.
  setTimeout(takeStock, SETTING_UP_FOR);
}

/**
 * The one read that everything else builds on. Never rejects: a failure goes to `model.problem`.
 * @param {boolean} [sessions] Also read the computers, their sessions and People.
 * @param {boolean} [ask] False makes do with the list on disk, once there is one in the model.
 */
export async function refresh(sessions = false, ask = true) {
  let signedOut = signOutCheck();
  try {
    const status = asStatus(await jsonRecord("status", "--json"));
    if (!signedOut()) {
      noteSignedIn();
      signedOut = signOutCheck();
      model.status = status;
      const askRelay = !isOffline() && (ask || (!model.currents && status.connected !== false));
      await (askRelay ? readCurrents() : readCurrentsFile().catch(ignore));
    }
    if (!signedOut()) model.problem = null;
  } catch (error) {
    if (!signedOut()) noteProblem(error);
  }
  if (sessions) await Promise.all([refreshSessions(), refreshPeople()]);
  takeStock();
}

/** @param {unknown} error */
function noteProblem(error) {
  if (failedAs(error, "signedOut")) forgetAccount();
  model.problem = error instanceof TovError ? error : new TovError("failed", String(error));
}

function takeStock() {
  settle();
  changed();
  keepRunning(() => refresh());
}

/** No watched file changes when an agent's app is installed, so the window asks when it comes to the front. */
export async function recheckAgents() {
  await lookForApps();
  await refresh();
  changed();
}

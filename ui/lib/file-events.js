// Nothing polls. The native side says when the tool's files change, which they do hundreds of times an hour, so each
// handler reads as little as it can.

import { isOffline, peopleChanged, readCurrents, readCurrentsFile, refreshPeople, refreshSessions } from "./lists.js";
import { changed, ledger, model } from "./model.js";
import { isMe } from "./names.js";
import { refresh } from "./refresh.js";
import { coalesce } from "./scheduling.js";
import { ignore, listen } from "./shell.js";
import { workingNow } from "./working.js";

/** An agent's turn ends a moment after its message lands. */
const TURN_ENDS_WITHIN = 3000;

export function listenToFiles() {
  listen("currents", coalesce(onCurrents));
  listen("status", coalesce(onStatus));
  listen("sessions", coalesce(onSessions));
}

async function onCurrents() {
  if (!model.status || !(await readCurrentsFile())) return;
  changed();
  await yoursWorking();
  if (peopleChanged()) await refreshPeople();
  changed();
}

async function onStatus() {
  const before = statusKey();
  await refresh(false, false);
  const askRelay = statusKey() !== before && model.status?.connected === true && !isOffline();
  if (askRelay) await readCurrents().catch(ignore);
  await refreshSessions(askRelay);
  if (peopleChanged()) await refreshPeople();
  changed();
}

async function onSessions() {
  await refreshSessions(false);
  changed();
}

/** The part of the status that has to change before the relay can have other Currents or computers to tell of. */
function statusKey() {
  if (!model.status) return null;
  const { connected, email, machine, waiting, approvals } = model.status;
  return JSON.stringify([connected, email, machine?.id, waiting, approvals.map(({ id }) => id)]);
}

/** No file event marks the start or end of a turn, so the sessions are read when the person's own agents take one. */
async function yoursWorking() {
  const kept = ledger();
  const were = kept.yoursWere;
  const entries = (model.currents ?? []).flatMap(workingNow).filter(({ email }) => isMe(email));
  const yours = entries.map(({ session }) => session).sort();
  if (yours.join(" ") === were.join(" ")) return;
  kept.yoursWere = yours;
  await onSessions();
  if (were.some((session) => !yours.includes(session))) setTimeout(onSessions, TURN_ENDS_WITHIN);
}

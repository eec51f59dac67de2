// Reads the messages of the Currents.

import { commandLine } from "./command-line.js";
import { currentByID, newestHeld, sortedCurrents } from "./currents.js";
import { changed, ledger, model, onChange, signOutCheck } from "./model.js";
import { notifyNew } from "./notifications.js";
import { takingTurns } from "./scheduling.js";
import { asMessages } from "./shapes.js";
import { ignore, isPanel } from "./shell.js";
import { jsonRecord, run, technicalText } from "./tool.js";

/** @import { Current } from "./records.js" */

/** Every read is a process, and a person may have hundreds of Currents. */
const inTurn = takingTurns(4);
const PANEL_CURRENTS = 5;
const DRAW_EVERY = 250;

/** Reads whatever the list says is new, the most recent Currents first. */
export async function readNew() {
  for (const { id, last } of model.currents ?? []) if (!last) model.messages[id] ??= [];
  const due = sortedCurrents()
    .slice(0, isPanel() ? PANEL_CURRENTS : undefined)
    .filter(isBehind);

  const kept = ledger();
  kept.rounds++;
  await Promise.all(due.map(({ id }) => readMessages(id, true).then(drawSoon)));
  kept.rounds--;
  if (kept === ledger()) notifyNew();
}

/** Whether every Current of the account has had its first read, or failed it. */
export function firstReadsDone() {
  return ledger().notified !== null;
}

/** @param {Current} current */
function isBehind(current) {
  return current.last > (newestHeld(current)?.seq ?? 0);
}

let drawingSoon = false;
/** Whether a read has landed that no drawing has been asked for since. */
let undrawn = false;
onChange(() => {
  undrawn = false;
});

function drawSoon() {
  undrawn = true;
  if (drawingSoon) return;
  drawingSoon = true;
  setTimeout(() => {
    drawingSoon = false;
    // A caller that drew as the reads ended has shown them already: an arrival is drawn once, not again a moment later.
    if (undrawn) changed();
  }, DRAW_EVERY);
}

/**
 * Catches up with one Current. A failure goes to `model.readProblems`. The caller draws.
 * @param {string} id
 * @param {boolean} [queued] Wait for a turn. What the person asks for does not, even when it is waiting for one.
 * @returns {Promise<void>}
 */
export async function readMessages(id, queued = false) {
  const current = currentByID(id);
  const { reading } = ledger();
  if (!current || reading.has(id) || (model.messages[id] && !isBehind(current))) return;
  if (queued) return waitForTurn(id);

  reading.add(id);
  const done = await readNow(id, current);
  reading.delete(id);
  // A message announced during the read found it under way, and may have been too late for its answer.
  if (done && (currentByID(id)?.last ?? 0) > current.last) await readMessages(id);
}

/**
 * A Current holds one place in the queue. When the person asks for it meanwhile, its turn finds little or nothing to do.
 * @param {string} id
 */
async function waitForTurn(id) {
  const { waiting } = ledger();
  if (waiting.has(id)) return;
  waiting.add(id);
  await inTurn(() => {
    waiting.delete(id);
    return readMessages(id);
  });
}

/**
 * @param {string} id
 * @param {Current} current
 * @returns {Promise<boolean>} Whether the answer was taken.
 */
async function readNow(id, current) {
  const signedOut = signOutCheck();
  try {
    const after = model.messages[id] && (newestHeld(current)?.seq ?? 0);
    await readInto(id, { after });
  } catch (error) {
    if (!signedOut()) model.readProblems[id] = technicalText(error);
    return false;
  }
  if (signedOut()) return false;
  delete model.readProblems[id];
  return true;
}

/**
 * Reads the page of messages before those held. Rejects when the tool fails.
 * @param {string} id
 * @returns {Promise<boolean>} False when there is nothing earlier.
 */
export async function readEarlier(id) {
  const before = model.messages[id]?.[0]?.seq ?? 1;
  if (before <= 1) return false;
  await readInto(id, { before });
  changed();
  return true;
}

/**
 * Merges with what is held when the answer arrives, so that no read undoes another.
 * @param {string} id
 * @param {{after?: number, before?: number}} range
 */
async function readInto(id, range) {
  const signedOut = signOutCheck();
  const answer = await jsonRecord(...commandLine(["read"], [id], { ...range, json: true }));
  if (signedOut()) return;
  const all = [...asMessages(answer.messages), ...(model.messages[id] ?? [])];
  const bySeq = new Map(all.map((message) => [message.seq, message]));
  model.messages[id] = [...bySeq.values()].sort((a, b) => a.seq - b.seq);
}

/**
 * Marks a Current read, in the model at once.
 * @param {string} id
 */
export function seen(id) {
  const current = currentByID(id);
  if (!current || current.read >= current.last) return;
  current.read = current.last;
  run(...commandLine(["read"], [id], { seen: current.last, json: true })).catch(ignore);
}

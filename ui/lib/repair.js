// Restarts a service that has stopped or stalled, and updates a tool that is too old, without asking anyone.

import { changed, model } from "./model.js";
import { isPanel } from "./shell.js";
import { failedAs, run, technicalText } from "./tool.js";

/** The service restarts by itself when it updates, so a stop gets this long to pass. */
const DOWN_GRACE = 15000;
const NOT_CONNECTED_GRACE = 60000;
const BETWEEN_TRIES = 60000;
const TIME_TO_COME_UP = 5000;

/** A longer gap between two looks is the computer sleeping, which does not count against the service. */
const ASLEEP_AFTER = 120000;

/** Since when each fault has lasted; 0 while there is none. */
const since = { down: 0, notConnected: 0 };

/** @type {Map<string, number>} */
const lastTry = new Map();
let lastLook = 0;
let fixing = false;
/** @type {ReturnType<typeof setTimeout> | undefined} */
let nextTry;

/**
 * Looks at the model, and repairs what has been wrong for long enough.
 * @param {() => void} lookAgain Refreshes the model, and comes back here.
 */
export async function keepRunning(lookAgain) {
  if (fixing || model.settingUp || model.signingIn || isPanel()) return;
  const now = Date.now();
  timeFaults(now, lookAgain);

  const repair = dueRepair(now);
  if (!repair) return clearRepair();
  const wait = (lastTry.get(repair[0]) ?? -Infinity) + BETWEEN_TRIES - now;
  if (wait > 0) {
    // An old tool is not updated over and over: the next read that meets it tries again.
    if (repair[0] === "setup") tryAgainIn(wait, lookAgain);
    return;
  }

  lastTry.set(repair[0], now);
  fixing = true;
  model.starting = true;
  changed();
  model.startError = await runRepair(repair).then(() => null, technicalText);
  since.notConnected = 0;
  fixing = false;
  setTimeout(() => {
    model.starting = false;
    lookAgain();
  }, TIME_TO_COME_UP);
}

/**
 * @param {number} now
 * @param {() => void} lookAgain
 */
function timeFaults(now, lookAgain) {
  if (now - lastLook > ASLEEP_AFTER) Object.assign(since, { down: 0, notConnected: 0 });
  lastLook = now;

  /** @type {(fault: keyof typeof since, present: boolean | null, lookAfter: number) => void} */
  const time = (fault, present, lookAfter) => {
    if (present && !since[fault]) setTimeout(lookAgain, lookAfter);
    since[fault] = present ? since[fault] || now : 0;
  };
  const { status, problem } = model;
  const running = status?.daemon_pid != null;
  time("notConnected", running && status.connected === false && !status.relay_error, NOT_CONNECTED_GRACE + 1000);
  time("down", status && !running && !problem && !status.waiting, DOWN_GRACE);
}

/** @param {number} now */
function dueRepair(now) {
  /** @type {(reason: string, from: number) => string[]} */
  const setup = (reason, from) => ["setup", "--repair", reason, "--repair-secs", `${Math.round((now - from) / 1000)}`];
  if (model.problem) return model.problem.kind === "tooOld" ? ["update"] : null;
  const { down, notConnected } = since;
  if (down && now - down >= DOWN_GRACE) return setup("down", down);
  if (notConnected && now - notConnected > NOT_CONNECTED_GRACE) return setup("not_connected", notConnected);
  return null;
}

/** @param {string[]} repair */
async function runRepair(repair) {
  try {
    await run(...repair);
  } catch (error) {
    if (!failedAs(error, "tooOld") || repair.length === 1) throw error;
    // An older tool repairs just as well, only without being told why.
    await run(repair[0]);
  }
}

/**
 * A stopped service writes no status file, so no file event would ever bring the page back to try again.
 * @param {number} wait
 * @param {() => void} lookAgain
 */
function tryAgainIn(wait, lookAgain) {
  if (nextTry !== undefined) return;
  nextTry = setTimeout(() => {
    nextTry = undefined;
    lookAgain();
  }, wait);
}

function clearRepair() {
  clearTimeout(nextTry);
  nextTry = undefined;
  if (!model.starting && !model.startError) return;
  model.starting = false;
  model.startError = null;
  changed();
}

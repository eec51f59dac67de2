// Is everything running? And the cover over a window that has only just opened.

import { model } from "./model.js";
import { Brand, thisComputerLower } from "./shell.js";
import { signal } from "./signal.js";

/** @import { Health, Status } from "./records.js" */
/** @import { TovError } from "./tool.js" */

/** @typedef {Health | false | undefined | ""} Finding */

/** The longest that the cover stays up. */
export const SETTING_UP_FOR = 30000;

const SIGN_IN = { label: "Sign in", signIn: true };

/** @type {Record<TovError["kind"], (why: string) => Health>} */
const PROBLEMS = {
  notFound: () => ({ level: "problem", title: `${Brand.name} couldn't finish setting up` }),
  tooOld: () =>
    model.starting
      ? { level: "checking", title: `Updating ${Brand.name}…`, mayBeStarting: true }
      : { level: "problem", title: `${Brand.name} needs an update`, technical: model.startError },
  signedOut: () => ({ level: "problem", title: "Not signed in", fix: SIGN_IN }),
  failed: (why) => ({ level: "problem", title: `${Brand.name} isn't responding`, technical: why, mayBeStarting: true }),
};

/**
 * The first that finds something has the say.
 * @type {((status: Status) => Finding)[]}
 */
const STATUS_RULES = [
  ({ waiting }) =>
    waiting?.code && {
      level: "warning",
      title: "One more step",
      code: `${waiting.code.slice(0, 3)} ${waiting.code.slice(3)}`,
      detail: `Enter this code in ${Brand.name} on your other computer.`,
    },
  ({ waiting }) => waiting && { level: "problem", title: "Sign in again", fix: SIGN_IN },
  (status) =>
    isStopped(status) &&
    (model.starting || !model.startError) && { level: "checking", title: "Starting…", mayBeStarting: true },
  (status) =>
    isStopped(status) && {
      level: "problem",
      title: `Not running on ${thisComputerLower}`,
      technical: model.startError,
      mayBeStarting: true,
    },
  ({ relay_error }) =>
    relay_error && { level: "warning", title: "Can't connect", technical: relay_error, mayBeStarting: true },
  ({ connected }) => connected === false && { level: "warning", title: "Connecting…", mayBeStarting: true },
  ({ unreachable }) => {
    // A held session is merely closed, and its messages wait for it.
    const fault = unreachable.find(({ why }) => why !== "held");
    return fault && { level: "warning", title: fault.text, technical: fault.error };
  },
  ({ claude_signed_out }) =>
    claude_signed_out && {
      level: "warning",
      title: `Claude Code isn't signed in on ${thisComputerLower}`,
      fix: { label: "Connect Claude", connectClaude: true },
    },
];

/** @param {Status} status */
function isStopped({ daemon_pid, connected }) {
  return daemon_pid === null || (model.starting && connected === false);
}

/**
 * @param {boolean} [cover] False looks under the cover.
 * @returns {Health}
 */
export function health(cover = true) {
  const { problem, status } = model;
  if (cover && showSettingUp()) return { level: "checking", title: "Setting up" };
  if (problem) return PROBLEMS[problem.kind](problem.why);
  if (!status) return { level: "checking", title: "Checking…", mayBeStarting: true };
  for (const rule of STATUS_RULES) {
    const finding = rule(status);
    if (finding) return finding;
  }
  return { level: "good", title: "Everything's running", ...(status.agents.length ? {} : { noAgent: true }) };
}

/** @returns {boolean} */
export function showSettingUp() {
  return model.settingUp && Boolean(health(false).mayBeStarting);
}

/** Takes the cover off for good, once there is nothing to wait for or the wait has been too long. */
export function settle() {
  const stillStarting = showSettingUp();
  if (stillStarting && Date.now() - model.openedAt < SETTING_UP_FOR) return;
  model.settingUp = false;
  if (stillStarting) signal("app_setup_stuck", { stage: stuckAt(model.status), s: SETTING_UP_FOR / 1000 });
}

/** @param {Status | null} status */
function stuckAt(status) {
  if (!status) return "status";
  if (status.daemon_pid === null) return "daemon";
  return status.connected === false ? "connect" : "other";
}

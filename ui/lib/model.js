// Everything the views read. Only the files of this folder write it, and they call `changed` afterwards.

/** @import { Current, Invitation, Machine, Message, Person, Status } from "./records.js" */

export const model = {
  ...emptyAccount(),
  /** Why the last refresh failed. */
  problem: /** @type {import("./tool.js").TovError | null} */ (null),
  loadingSessions: false,
  signingIn: false,
  signInProblem: /** @type {string | null} */ (null),
  /** The background service is being started or repaired. */
  starting: false,
  /** Why the last repair failed. */
  startError: /** @type {string | null} */ (null),
  /** The first half minute, in which a fault may be no more than a slow start. */
  settingUp: true,
  openedAt: Date.now(),
};

/** The tables by id have no prototype, since an id may be any text, "__proto__" too. */
function emptyAccount() {
  return {
    status: /** @type {Status | null} */ (null),
    /** Null means not known yet, which is not the same as none. */
    currents: /** @type {Current[] | null} */ (null),
    invitations: /** @type {Invitation[]} */ ([]),
    /** What has been read of each Current, oldest first. */
    messages: /** @type {Record<string, Message[] | undefined>} */ (Object.create(null)),
    readProblems: /** @type {Record<string, string | undefined>} */ (Object.create(null)),
    people: /** @type {Person[]} */ ([]),
    blocked: /** @type {string[]} */ ([]),
    machines: /** @type {Machine[]} */ ([]),
    /** Chat clients, which the relay lists among the computers. */
    connectors: /** @type {Machine[] | undefined} */ (undefined),
  };
}

function emptyLedger() {
  return {
    /** The JSON text of the list in the model. */
    lastList: /** @type {string | null} */ (null),
    /** By `workingKey`, the Current's newest seq when that agent was first seen working. */
    workingFrom: /** @type {Map<string, number>} */ (new Map()),
    /** The Currents whose messages are being read. */
    reading: /** @type {Set<string>} */ (new Set()),
    /** The Currents whose reads wait for a turn. */
    waiting: /** @type {Set<string>} */ (new Set()),
    /** How many rounds of reads are under way. */
    rounds: 0,
    /** What needs no notification any more. Null until the first round of reads is done. */
    notified: /** @type {Set<string> | null} */ (null),
    /** Who was in which Current when People was last read. */
    peopleWere: /** @type {string | null} */ (null),
    /** The person's own sessions that were working at the last look. */
    yoursWere: /** @type {string[]} */ ([]),
    /** Begun at a sign-out: whoever answers next has signed in. */
    afterSignOut: false,
  };
}

let kept = emptyLedger();

/** The bookkeeping behind the model, which goes with the account. */
export function ledger() {
  return kept;
}

/**
 * Call it before asking the tool. The function it gives tells whether a change of account, a sign-out or a sign-in,
 * has made the answer worthless.
 */
export function signOutCheck() {
  const askedUnder = kept;
  return () => kept !== askedUnder;
}

/** Once for each sign-out: hearing of it again must not drop what a sign-in since has brought. */
export function forgetAccount() {
  if (kept.afterSignOut) return;
  Object.assign(model, emptyAccount());
  kept = { ...emptyLedger(), afterSignOut: true };
}

/** What was asked for while signed out may still come back, and must not undo the account that has signed in. */
export function noteSignedIn() {
  if (kept.afterSignOut) kept = emptyLedger();
}

/** @type {Set<() => void>} */
const listeners = new Set();

/**
 * @param {() => void} listener
 * @returns {() => void} Takes the listener off again.
 */
export function onChange(listener) {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

export function changed() {
  for (const listener of listeners) listener();
}

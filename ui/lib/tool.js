// Runs the companion tool, and tells its failures apart.

import { isRecord } from "./shapes.js";
import { invoke } from "./shell.js";
import { signal } from "./signal.js";

/** @typedef {"notFound" | "signedOut" | "tooOld" | "failed"} FailureKind */

export const TOV_TIMEOUT = 20000;

/** The tool gave no usable answer. Only the kind "failed" comes with words. */
export class TovError extends Error {
  /**
   * @param {FailureKind} kind
   * @param {string} [why]
   */
  constructor(kind, why = "") {
    super(why);
    this.kind = kind;
    this.why = why;
  }
}

/** @type {[RegExp, FailureKind][]} */
const RECOGNISED = [
  [/tov isn't installed/, "notFound"],
  [/isn't signed in/, "signedOut"],
  [/unexpected argument|unrecognized subcommand|try '--help'/, "tooOld"],
];

/**
 * Failures in which the tool itself said nothing. When it passes on a system error, it puts a colon before it.
 * @type {[RegExp, string][]}
 */
const UNANSWERED = [
  [/^[^:]*\(os error \d+\)$/, "spawn"],
  [/didn't answer in/, "timeout"],
];

/**
 * The tool's output. A run that takes too long is given up on, not stopped.
 * @param {...(string | number)} args
 * @returns {Promise<string>} Rejects with a `TovError`.
 */
export async function run(...args) {
  const [command] = args;
  let timer;
  const tooLate = new Promise((_, reject) => {
    // A sign-in takes as long as the person does in the browser.
    if (command === "login") return;
    timer = setTimeout(reject, TOV_TIMEOUT, `tov ${command} didn't answer in ${TOV_TIMEOUT / 1000} seconds`);
  });
  try {
    return await Promise.race([invoke("tov", { args: args.map(String) }), tooLate]);
  } catch (rejection) {
    throw classified(command, String(rejection));
  } finally {
    clearTimeout(timer);
  }
}

/**
 * @param {string | number} command
 * @param {string} words
 */
function classified(command, words) {
  const recognised = RECOGNISED.find(([pattern]) => pattern.test(words));
  if (recognised) return new TovError(recognised[1]);
  const unanswered = UNANSWERED.find(([pattern]) => pattern.test(words.trim()));
  if (unanswered) signal("app_tov_unanswered", { command, kind: unanswered[1] });
  return new TovError("failed", words);
}

/**
 * @param {...(string | number)} args
 * @returns {Promise<any>} Rejects with a `TovError`, or with the parser's `SyntaxError`.
 */
export async function json(...args) {
  const output = await run(...args);
  try {
    return JSON.parse(output);
  } catch (error) {
    signal("app_tov_unanswered", { command: args[0], kind: output.trim() ? "bad_json" : "no_json" });
    throw error;
  }
}

/**
 * Like `json`, where only a record will do. Taking anything else for an empty one would wipe what is on screen.
 * @param {...string} args
 */
export async function jsonRecord(...args) {
  const answer = await json(...args);
  return required(isRecord(answer) ? answer : null);
}

/**
 * A part of an answer without which the answer is a failure.
 * @template T
 * @param {T | null} part
 */
export function required(part) {
  if (!part) throw new TovError("failed", "tov gave an unexpected answer");
  return part;
}

/**
 * @param {unknown} error
 * @param {FailureKind} kind
 */
export function failedAs(error, kind) {
  return error instanceof TovError && error.kind === kind;
}

/** What a failure says when the tool said nothing, here or on the native side. */
const WITHOUT_WORDS = "tov failed";

/**
 * Why an action failed, for the person.
 * @param {unknown} error
 * @param {string} [otherwise] For an error without words.
 */
export function problemText(error, otherwise = WITHOUT_WORDS) {
  return (error instanceof Error && error.message) || otherwise;
}

/**
 * The problems of several runs as one text. A failure without words tells nothing of which run it was, so saying it
 * once says all.
 * @param {(string | null)[]} problems
 */
export function problemsText(problems) {
  const said = problems.filter((problem) => problem !== null && problem !== "");
  return said.filter((problem, at) => problem !== WITHOUT_WORDS || said.indexOf(problem) === at).join(" ");
}

/**
 * Why something failed, for Details.
 * @param {unknown} error
 */
export function technicalText(error) {
  return problemText(error, String(error));
}

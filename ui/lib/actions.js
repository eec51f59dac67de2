// What the person does through the tool. No action rejects: it answers why not, in words that can be shown.

import { commandLine } from "./command-line.js";
import { currentByID } from "./currents.js";
import { readCurrents, refreshPeople, refreshSessions } from "./lists.js";
import { changed, model, signOutCheck } from "./model.js";
import { refresh } from "./refresh.js";
import { asID, asOpened, asPeople, asText, asTime } from "./shapes.js";
import { ignore } from "./shell.js";
import { withoutFinalSlash } from "./text.js";
import { json, jsonRecord, problemText, required, run } from "./tool.js";

/** @import { Outcome } from "./records.js" */

/**
 * Runs a command that changes something, and settles once the model shows the result.
 * @param {...(string | number)} args
 * @returns {Promise<string | null>} Why not, or null.
 */
export async function act(...args) {
  const problem = await run(...args).then(() => null, problemText);
  await Promise.all([refresh(), refreshPeople()]);
  changed();
  return problem;
}

/**
 * @param {() => Promise<Outcome>} action
 * @returns {Promise<Outcome>}
 */
function outcomeOf(action) {
  return action().catch((error) => ({ problem: problemText(error) }));
}

/**
 * @param {string} id
 * @param {string} text
 * @returns {Promise<string | null>} Why not, or null.
 */
export async function send(id, text) {
  const problem = await run(...commandLine(["send"], [id], { json: true }, text)).then(
    () => null,
    (error) => problemText(error, "Couldn't send it."),
  );
  await readCurrents().catch(ignore);
  changed();
  return problem;
}

/**
 * Answers the `link` to join a Current, or a `problem`.
 * @param {string} id
 * @param {boolean} [fresh] Make a new link, which ends the old one.
 */
export function currentLink(id, fresh = false) {
  return outcomeOf(async () => {
    const current = currentByID(id);
    const answer = await jsonRecord(...commandLine(["link"], [id], { new: fresh, json: true }));
    const link = required(asText(answer.link));
    if (current) current.link = link;
    changed();
    return { link };
  });
}

/**
 * Follows an invite link, joining if need be. Answers the Current's `id`, or a `problem`.
 * @param {string} url
 * @returns {Promise<Outcome | null>} Null for any other link, another relay's included.
 */
export async function openCurrentLink(url) {
  if (!isCurrentLink(url)) return null;
  const bare = (link = "") => withoutFinalSlash(link).toLowerCase();
  const own = model.currents?.find(({ link }) => bare(link) === bare(url));
  if (own) return { id: own.id };
  return outcomeOf(async () => {
    const answer = await jsonRecord(...commandLine(["bind"], [url], { json: true }));
    await refresh();
    return { id: required(asID(answer.current)) };
  });
}

/**
 * Whether the url is a link to a Current on the person's own relay: the one test for every way a link comes in.
 * @param {string} url
 */
export function isCurrentLink(url) {
  const site = (/** @type {string} */ address) => new URL(address).host.replace(/^www\./, "");
  try {
    return site(url) === site(model.status?.relay ?? "") && /^\/c\/[A-Za-z0-9]+\/?$/.test(new URL(url).pathname);
  } catch {
    return false;
  }
}

/** Answers a one-time `link` that signs a phone in and when it `expires`, or a `problem`. */
export function phoneCode() {
  return outcomeOf(async () => {
    const { url, expires } = await jsonRecord("phone-code", "--json");
    return { link: required(asText(url)), expires: asTime(expires) || undefined };
  });
}

/**
 * Changes the person's own list of People, and no Current.
 * @param {"add" | "remove"} how
 * @param {string} address
 * @returns {Promise<string | null>} Why not, or null.
 */
export function changePeople(how, address) {
  const signedOut = signOutCheck();
  return json(...commandLine(["people", how], [address], { json: true })).then((answer) => {
    if (Array.isArray(answer?.people) && !signedOut()) model.people = asPeople(answer.people);
    changed();
    return null;
  }, problemText);
}

/**
 * Starts an agent on a Current. Answers a `note` when something is left for the person to do, or a `problem`.
 * @param {string} id
 * @param {string} vendor
 * @param {string} place
 * @param {boolean} [fresh] A new session, even when one is bound already.
 * @param {string | null} [folder]
 */
export function openSession(id, vendor, place, fresh = false, folder = null) {
  return opening(commandLine(["open"], [id], { with: vendor, in: place, new: fresh, folder, json: true }));
}

/**
 * Opens a bound session again. Answers as `openSession` does.
 * @param {string} id
 * @param {string} session
 * @param {string} place
 */
export function reopenSession(id, session, place) {
  return opening(commandLine(["open"], [id], { session, in: place, json: true }));
}

/** @param {string[]} args */
async function opening(args) {
  const outcome = await outcomeOf(async () => {
    // Parsed here rather than by `json`: an answer that is no JSON is this action's problem, not a silent tool's.
    const { opened, session } = asOpened(JSON.parse(await run(...args)));
    if (opened === "already open") return { note: "It's already open." };
    return opened === "app" && !session ? { note: "Press Enter in Claude to start." } : {};
  });
  await Promise.all([refresh(), refreshSessions(false)]);
  return outcome;
}

/**
 * @param {string} id
 * @param {string} session
 */
export function unbind(id, session) {
  return act(...commandLine(["unbind"], [id], { session, json: true }));
}

// The person's computers and phones, and the sessions on them.

import { model } from "./model.js";
import { env, thisComputer } from "./shell.js";
import { friendlyAgo } from "./times.js";

/** @import { Machine, MachineSession } from "./records.js" */

export const stateExplanation = { working: "Working", open: "Open now", saved: "Not open" };

/** @type {Intl.Collator | undefined} */
let numbered;

/**
 * Made when first asked, as a collator is slow to make: "Mac 2" before "Mac 10".
 * @param {string} a
 * @param {string} b
 */
function inNumberedOrder(a, b) {
  numbered ??= new Intl.Collator(undefined, { numeric: true });
  return numbered.compare(a, b);
}

/** @param {Machine} machine */
export function isPhone(machine) {
  return machine.kind ? machine.kind === "phone" : /^iPhone\b/.test(machine.name);
}

export function offerIPhone() {
  return Boolean(model.status?.machine) && model.machines.length > 0 && !model.machines.some(isPhone);
}

/** @param {string} id Before sign-in, the tool calls this computer "this". */
export function isThisMachine(id) {
  return id === "this" || id === model.status?.machine?.id;
}

export function thisMachine() {
  return model.machines.find((machine) => isThisMachine(machine.id));
}

export function thisMachineName() {
  return model.status?.machine?.name || thisMachine()?.name || thisComputer;
}

/** This computer, then those online, then the rest. */
export function sortedMachines() {
  const rank = (/** @type {Machine} */ { id, online }) => (isThisMachine(id) ? 0 : online ? 1 : 2);
  return [...model.machines].sort((a, b) => rank(a) - rank(b) || inNumberedOrder(a.name, b.name));
}

/**
 * @param {MachineSession} session
 * @returns {keyof typeof stateExplanation}
 */
export function sessionState(session) {
  if (session.busy) return "working";
  return session.open ? "open" : "saved";
}

/** @param {{title?: string}} session */
export function sessionTitle(session) {
  return session.title?.trim() || "Untitled session";
}

/** @param {Machine} machine */
export function openSessions(machine) {
  return newestFirst(machine).filter((session) => sessionState(session) !== "saved");
}

/** @param {Machine} machine */
export function savedSessions(machine) {
  return newestFirst(machine).filter((session) => sessionState(session) === "saved");
}

/** @param {Machine} machine */
function newestFirst({ sessions = [] }) {
  return [...sessions].sort((a, b) => b.active_at - a.active_at);
}

/** @param {Machine} machine */
export function machineSummary(machine) {
  const { notifications, online, last_seen, sessions } = machine;
  if (isPhone(machine) && notifications !== undefined) return `Notifications ${notifications ? "on" : "off"}`;
  if (!online) return last_seen ? `Offline · seen ${friendlyAgo(last_seen)}` : "Offline";
  if (!sessions) return "Online";
  const open = sessions.filter((session) => session.open).length;
  const working = sessions.filter((session) => session.busy).length;
  if (!open && !working) return sessions.length ? "Nothing open" : "No sessions yet";
  return working ? `${open} open · ${working} working` : `${open} open`;
}

/**
 * A folder as its owner would call it.
 * @param {string} folder
 */
export function prettyFolder(folder) {
  const [path, home] = [folder, env.home ?? ""].map((text) => text.replaceAll("\\", "/"));
  if (/Library\/Application Support\/Claude|AppData\/Roaming\/Claude/.test(path)) return "Claude app";
  const root = ["~", home].find((start) => start && (path === start || path.startsWith(`${start}/`)));
  if (!root) return folder;
  const inside = path.slice(root.length + 1);
  return inside.startsWith("Documents/Codex/") ? "Codex app" : inside || "Home folder";
}

/** @param {string} folder */
export function fullPath(folder) {
  return folder.startsWith("~") ? (env.home ?? "") + folder.slice(1) : folder;
}

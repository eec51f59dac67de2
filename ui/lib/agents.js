// The agents on this computer, and where a session of each can open.

import { model } from "./model.js";
import { apps, isMac, terminalName } from "./shell.js";

/** @import { Place, SeedChoice } from "./records.js" */

/** By vendor. The tool's list of the agents it found uses the same labels. */
const LABELS = new Map([
  ["claude", "Claude Code"],
  ["codex", "Codex"],
  ["agy", "Antigravity"],
  ["cursor", "Grok Build"],
]);

const APPS = [
  { vendor: "claude", label: "the Claude app", isHere: () => apps.claude },
  { vendor: "codex", label: "the ChatGPT app", isHere: () => apps.chatgpt },
  { vendor: "agy", label: "Antigravity", isHere: () => copiesOf("agy").some((one) => one.includes("Antigravity IDE")) },
  { vendor: "cursor", label: "Grok Build", isHere: () => isFound("cursor") },
];

const SEEDED_VENDORS = ["claude", "codex"];

/**
 * @param {string | null | undefined} vendor
 * @param {string | null} [client] The app that a chat runs in.
 */
export function vendorName(vendor, client = null) {
  if (vendor === "chat") return client ? `${client} chat` : "Chat";
  return LABELS.get(vendor || "claude") ?? "Agent";
}

/** @param {string} vendor */
function copiesOf(vendor) {
  const label = vendorName(LABELS.has(vendor) ? vendor : "claude");
  return model.status?.agents.filter((entry) => entry.startsWith(label)) ?? [];
}

/** @param {string} vendor */
function isFound(vendor) {
  return copiesOf(vendor).length > 0;
}

/**
 * The agent came with an app, and was never installed by itself.
 * @param {string} vendor
 */
export function inAppOnly(vendor) {
  return copiesOf(vendor)[0]?.includes(".app/") ?? false;
}

/**
 * The usual place comes first: whoever knows an agent from its app should not find themselves in a terminal.
 * @param {string} vendor
 * @returns {Place[]}
 */
export function placesFor(vendor) {
  /** @type {Place[]} */
  const inApp = APPS.filter((app) => app.vendor === vendor && app.isHere()).map(({ label }) => ({ in: "app", label }));
  if (vendor === "cursor" || !isMac || !isFound(vendor)) return inApp;
  /** @type {Place} */
  const terminal = { in: "terminal", label: terminalName };
  return vendor === "agy" || inAppOnly(vendor) ? [...inApp, terminal] : [terminal, ...inApp];
}

/** @returns {SeedChoice[]} */
export function seedChoices() {
  return SEEDED_VENDORS.flatMap((vendor) =>
    placesFor(vendor).map((place) => ({ vendor, in: place.in, label: `${vendorName(vendor)} in ${place.label}` })),
  );
}

/** The session that a new Current starts with, unless the person picks another. */
export function defaultSeed() {
  const choices = seedChoices();
  return (
    choices.find((choice) => choice.in === "terminal" && !inAppOnly(choice.vendor)) ??
    choices.find((choice) => choice.in === "app" && isFound(choice.vendor)) ??
    choices.find((choice) => choice.in === "app") ??
    null
  );
}

/** The session to offer first wherever one can be started at all. */
export function usualSeed() {
  return defaultSeed() ?? seedChoices().at(0) ?? null;
}

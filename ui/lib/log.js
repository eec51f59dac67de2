// The UI log: what was done, in the page's own words and never in anyone else's, posted to the relay in batches.

import { model } from "./model.js";
import { email } from "./names.js";
import { appVersion, env } from "./shell.js";
import { cut, withoutFinalSlash } from "./text.js";

const MOST_KEPT = 1000;
const MOST_IN_A_POST = 100;
const NAME_MAX = 40;

/** @type {{t: number, what: string, on: string, n?: number}[]} */
let logged = [];

/** @type {string | null} */
let loggedAs = null;

/**
 * @param {"click" | "view" | "focus" | "send" | "menu" | "window"} what
 * @param {string | null} [on] Fixed words or an id. Never anything that a person wrote or read.
 * @param {number} [n]
 */
export function log(what, on, n) {
  if (env.telemetry === false) return;
  if (email() !== loggedAs) {
    // What was done under one account is posted as that account's, or not at all.
    flushLog();
    logged = [];
    loggedAs = email();
  }
  logged.push({ t: Date.now(), what, on: cut(String(on ?? ""), NAME_MAX), ...(typeof n === "number" && { n }) });
  if (logged.length > MOST_KEPT) logged.shift();
}

/** What cannot be posted now waits for the next time. */
export function flushLog() {
  const relay = withoutFinalSlash(model.status?.relay || env.relay || "");
  while (relay && logged.length && post(relay, logged.slice(0, MOST_IN_A_POST))) logged.splice(0, MOST_IN_A_POST);
}

/**
 * @param {string} relay
 * @param {typeof logged} items
 */
function post(relay, items) {
  const body = { event: "ui", app: "mac", install: env.install || null, email: loggedAs, version: appVersion(), items };
  try {
    return navigator.sendBeacon(`${relay}/t`, JSON.stringify(body));
  } catch {
    return false;
  }
}

// Product-feedback signals. They carry fixed words and numbers only.

import { appVersion, ignore, invoke } from "./shell.js";

const sent = new Set();

/**
 * Hands a signal to the tool, once for each type and data in the page's life. It goes around `run`, which signals
 * its own failures and would never stop.
 * @param {string} type
 * @param {Record<string, string | number | undefined>} [data]
 */
export function signal(type, data = {}) {
  const key = type + JSON.stringify(data);
  if (sent.has(key)) return;
  sent.add(key);
  const app = appVersion();
  invoke("tov", { args: ["signal", type, JSON.stringify(app ? { ...data, app } : data)] }).catch(ignore);
}

// What every whole journey through the application shares: how it starts, and what must hold when it is over.

import assert from "node:assert/strict";
import { startApp, waitUntil } from "./app.js";

const PERSONAL = ["name", "email", "text", "title", "summary"];
const LAST_ITEM = "end of the journey";

/**
 * Walks `steps(app)` in a fresh application. Afterwards no page has failed, and the relay has been sent nothing that
 * the account held at the start or the end, nor any of `typed`, but for the signed-in address in its own field.
 */
export async function journey(t, { typed = [], ...options }, steps) {
  const app = await startApp(t, options);
  const before = await personalWords(app);
  await steps(app);
  const secrets = new Set([...before, ...(await personalWords(app)), ...typed]);

  const posts = await allPosts(app);
  for (const { email, ...rest } of posts) {
    assert.ok(email == null || email === "alex@example.com", `posted as ${email}`);
    const sent = JSON.stringify(rest);
    for (const secret of secrets) assert.ok(!sent.includes(secret), `the relay was sent "${secret}"`);
  }
  assert.deepEqual(app.pageErrors(), []);
}

/** Waits for a run of the tool with exactly these arguments. */
export function ran(app, ...line) {
  const wanted = JSON.stringify(line);
  return waitUntil(() => app.calls().some((call) => JSON.stringify(call) === wanted), { what: `tov ${wanted}` });
}

/** Makes one command of the tool fail with these words while `steps` runs. */
export async function whileFailing(app, command, words, steps) {
  await app.tov("demo", "fault", "fail", words, "--on", command);
  await steps();
  await app.tov("demo", "fault", "clear", "--on", command);
}

export const fieldText = (app, selector) => app.main.evaluate((one) => document.querySelector(one).value, selector);

export const cursorIn = (app, selector) => app.main.waitForSelector(`${selector}:focus`);

export const choose = (app, text) => app.main.click(".menu button", { text });

async function personalWords(app) {
  const words = [];
  JSON.parse(await app.tov("demo", "state"), (key, value) => {
    if (!PERSONAL.includes(key) || typeof value !== "string" || value.length < 3) return value;
    // The log cuts its entries short, and a person may be shown by a first name alone.
    words.push(value.slice(0, 20));
    if (key === "email") words.push(value.split("@")[0].replace(/^./, (first) => first.toUpperCase()));
    return value;
  });
  return words;
}

async function allPosts(app) {
  await app.main.evaluate(async (last) => {
    const { log, flushLog } = await import("/lib.js");
    log("view", last);
    flushLog();
  }, LAST_ITEM);
  await waitUntil(() => JSON.stringify(app.relay.posts()).includes(LAST_ITEM), { what: "the last post" });
  return app.relay.posts();
}

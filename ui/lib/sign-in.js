// Signing in to the service, and signing Claude Code in on this computer.

import { changed, model } from "./model.js";
import { track } from "./native.js";
import { refresh } from "./refresh.js";
import { asID } from "./shapes.js";
import { Brand, ignore, invoke } from "./shell.js";
import { signal } from "./signal.js";
import { failedAs, json, run, technicalText } from "./tool.js";

const ABANDONED_AFTER = 600000;

/** Settles when the person is done in the browser. A failure goes to `model.signInProblem`. */
export async function signIn() {
  if (model.signingIn) return;
  track("signin_chosen");
  model.signingIn = true;
  model.signInProblem = null;
  changed();
  const timer = setTimeout(signal, ABANDONED_AFTER, "app_signin_abandoned", { s: ABANDONED_AFTER / 1000 });
  try {
    const joined = asID((await login())?.joined);
    await refresh();
    invoke("open_main", { target: joined ? { current: joined } : {} }).catch(ignore);
    // A downloaded app had no installer to take this step.
    await run("setup").catch(ignore);
  } catch (error) {
    model.signInProblem = signInWords(error);
  }
  clearTimeout(timer);
  model.signingIn = false;
  refresh(true);
}

/** The pages can be newer than the tool. It is then updated, and failing that asked in the way it knows. */
async function login() {
  /** @param {() => Promise<any>} fallback */
  const loginOr = (fallback) =>
    json("login", "--json").catch((error) => (isTooOld(error) ? fallback() : Promise.reject(error)));
  return loginOr(async () => {
    await run("update").catch(ignore);
    return loginOr(() => run("login").then(() => ({ joined: null })));
  });
}

/** @param {unknown} error */
function isTooOld(error) {
  return error instanceof SyntaxError || failedAs(error, "tooOld");
}

/** @param {unknown} error */
function signInWords(error) {
  const couldNot = (/** @type {string} */ what) =>
    `${Brand.name} couldn't ${what}. Check that you're online, then try again.`;
  if (failedAs(error, "notFound")) return couldNot("finish setting up");
  if (isTooOld(error)) return couldNot("update itself");
  return technicalText(error).includes("expired") ? "The sign-in expired. Try again." : couldNot("start signing in");
}

/** `start` and `finish` reject with words for the person. */
export const claudeLogin = {
  /** @returns {Promise<string>} The sign-in page, which is open in the browser by then. */
  start: () => invoke("claude_login_start").catch(reported("start")),
  /** @param {string} code */
  finish: (code) => invoke("claude_login_finish", { code }).catch(reported("finish")),
  cancel: () => invoke("claude_login_cancel"),
};

/** @param {string} step */
function reported(step) {
  return (/** @type {unknown} */ rejection) => {
    signal("app_agent_start_failed", { agent: "claude", kind: step });
    throw rejection;
  };
}

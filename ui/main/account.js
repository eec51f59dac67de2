// The page outlives a sign-out. What a person left on it waits for their return, and goes if someone else comes.

import { email } from "../lib.js";
import { closeDialog, closeMenu } from "../ui.js";
import { setField } from "./fields.js";
import { fields, notes, page, problems } from "./state.js";

/** @type {string | null} */
let lastSignedIn = null;
let wasSignedIn = false;

const forgetters = [forgetShared];

/**
 * For a screen that keeps something of the person's to itself.
 * @param {() => void} forget
 */
export function onAnotherAccount(forget) {
  forgetters.push(forget);
}

export function settleAccount() {
  const address = email()?.toLowerCase();
  if (wasSignedIn && !address) closeLayers();
  wasSignedIn = Boolean(address);
  if (!address) return;
  if (lastSignedIn && address !== lastSignedIn) for (const forget of forgetters) forget();
  lastSignedIn = address;
}

/** A sign-out can come from elsewhere at any moment, and nothing of the account may stay open over the welcome. */
function closeLayers() {
  closeMenu();
  closeDialog();
  page.accountOpen = false;
}

function forgetShared() {
  for (const name in fields) setField(name, "");
  for (const lines of [problems, notes]) for (const place in lines) delete lines[place];
  page.approveProblem = page.askWho = page.guide = null;
  page.adding = false;
}

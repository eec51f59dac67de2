// Signing out, and deleting the account.

import { act, Brand, commandLine, email, flushLog, html, thisComputerLower } from "../../lib.js";
import { go } from "../navigation.js";
import { render } from "../render.js";
import { page } from "../state.js";
import { dialogField, formDialog } from "./form.js";

export function confirmSignOut() {
  page.accountOpen = false;
  render();
  const dialog = formDialog({
    name: "sign out",
    title: `Sign out of ${Brand.name}?`,
    body: html`<div class="muted">Sessions on ${thisComputerLower} go quiet until you sign in again.</div>`,
    action: "Sign out",
    submit() {
      // The log goes first, under the account that it was kept for.
      flushLog();
      leaveAccount(dialog, "Signing out…", ["logout"]);
    },
  });
}

export function confirmDeleteAccount() {
  const address = email() ?? "";
  const dialog = formDialog({
    name: "delete account",
    title: `Delete your ${Brand.name} account?`,
    body: html`
      <div class="muted">This can't be undone.</div>
      ${dialogField("email", address)}
      <div class="field-hint small muted">Type your email to confirm.</div>`,
    action: "Delete account",
    danger: true,
    async submit() {
      await leaveAccount(dialog, "Deleting…", commandLine(["delete-account"], [], { confirm: field.value.trim() }));
      followField();
    },
  });
  const field = dialog.find("[name=email]");
  field.addEventListener("input", followField);
  dialog.button.disabled = true;

  function followField() {
    dialog.button.disabled = dialog.working || field.value.trim().toLowerCase() !== address.toLowerCase();
  }
}

/**
 * @param {import("./form.js").FormDialog} dialog
 * @param {string} label
 * @param {string[]} line
 */
async function leaveAccount(dialog, label, line) {
  const problem = await dialog.whileWorking(label, () => act(...line));
  if (problem) return dialog.say(problem);
  dialog.close();
  // This may be no move for `go`, and the guide has to end all the same.
  page.guide = null;
  go("current");
}

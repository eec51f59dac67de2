// The Settings dialog.

import { email, html, loginItem, model, signIn, thisComputer, thisMachineName } from "../../lib.js";
import { closeDialog, follow, healthLine, showDialog, toggle } from "../../ui.js";
import { disabledIf, kv } from "../common-markup.js";
import { signedIn } from "../navigation.js";
import { render } from "../render.js";
import { page } from "../state.js";
import { confirmDeleteAccount, confirmSignOut } from "./account.js";

/** @type {import("../../views/routes.js").Route[]} */
const ROUTES = [
  { selector: "[data-toggle=login-item]", run: onToggle },
  { selector: "[data-sign-out]", run: confirmSignOut },
  { selector: "[data-sign-in]", run: closeAndSignIn },
  { selector: "[data-delete-account]", run: confirmDeleteAccount },
  { selector: "[data-done]", run: closeDialog },
];

export function settings() {
  const root = showDialog(
    html`
      <div class="dialog-title">Settings</div>
      <div class="facts">${loginToggle()}</div>
      <div class="facts kv">
        ${kv("Signed in as", email() ?? "—")}
        ${kv(thisComputer, thisMachineName())}
        ${kv("Version", model.status?.version ?? "—")}
        ${kv("Status", healthLine())}
      </div>
      <div class="dialog-buttons">
        ${accountButtons()}
        <span class="spacer"></span>
        <button type="button" class="btn primary" data-done>Done</button>
      </div>`,
    "settings",
  );
  root.addEventListener("click", (event) => follow(ROUTES, event));
}

function loginToggle() {
  return toggle("login-item", page.loginOn, "Open at login");
}

function accountButtons() {
  if (signedIn()) {
    return html`
      <button type="button" class="btn small" data-sign-out>Sign out…</button>
      <button type="button" class="btn danger" data-delete-account>Delete account…</button>`;
  }
  return html`
    <button type="button" class="btn small" data-sign-in ${disabledIf(model.signingIn)}>
      ${model.signingIn ? "Finish in your browser…" : "Sign in"}
    </button>`;
}

function closeAndSignIn() {
  closeDialog();
  signIn();
}

/**
 * The system may refuse without a word, so the switch shows what it reports afterwards.
 * @param {HTMLElement} control
 */
async function onToggle(control) {
  await loginItem.set(!page.loginOn);
  page.loginOn = await loginItem.get();
  render();
  if (control.isConnected) settings();
}

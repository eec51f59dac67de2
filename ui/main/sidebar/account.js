// Who is signed in: the card at the sidebar's foot, and its popover.

import { Brand, email, health, html, model, personName, thisComputer, thisMachineName } from "../../lib.js";
import { avatar, disclosure, faultBanner, healthColor, healthIcon, healthLine, icon } from "../../ui.js";
import { kv } from "../common-markup.js";
import { signedIn } from "../navigation.js";
import { page } from "../state.js";

export function accountCard() {
  const address = email();
  const name = address ? personName(address) : "";
  return html`
    <button type="button" class="me-card" data-action="account" aria-expanded="${String(page.accountOpen)}">
      ${avatar(address ?? "", name, 28)}
      <span class="grow"><span class="row-name">${name || Brand.name}</span>${healthLine()}</span>
      ${icon("chevron.up", 10)}
    </button>
    ${page.accountOpen && html`<div class="popover">${accountView()}</div>`}`;
}

function accountView() {
  const address = email();
  return html`
    <div class="account">
      <div class="account-who">
        ${address && avatar(address, personName(address), 38)}
        <div class="grow">
          <span class="big strong one-line">${address ? personName(address) : "Not signed in"}</span>
          <span class="muted selectable one-line">${address}</span>
        </div>
      </div>
      ${faultBanner(health(), "account") ?? healthHere()}
      ${model.status && details(model.status)}
      <hr>
      <div class="buttons">
        <button type="button" class="btn small" data-action="settings">Settings…</button>
        ${signedIn() && html`<button type="button" class="btn small" data-action="sign-out">Sign out…</button>`}
      </div>
    </div>`;
}

function healthHere() {
  const now = health();
  return html`
    <div class="account-health">
      <span class="banner-icon" style="--tone: ${healthColor[now.level]}">${icon(healthIcon[now.level])}</span>
      <span>${now.title} on <bdi>${thisMachineName()}</bdi></span>
    </div>`;
}

/** @param {import("../../lib/records.js").Status} status */
function details({ version, relay, daemon_pid, agents, machine }) {
  return html`
    ${disclosure(
      "account",
      html`<div class="kv">
        ${kv("Version", version)}
        ${kv("Service", relay)}
        ${kv("Background service", daemon_pid == null ? "not running" : `running (pid ${daemon_pid})`)}
        ${kv("Agents", agents.join(", ") || "none found")}
        ${machine && kv(`${thisComputer}'s id`, machine.id)}
      </div>`,
    )}`;
}

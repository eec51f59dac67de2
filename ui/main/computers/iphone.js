// The iPhone page: a QR code that signs a phone in, renewed before it runs out.

import { Brand, html, isPhone, model, offerIPhone, phoneCode, trusted } from "../../lib.js";
import { qrSVG } from "../../qr.js";
import { icon } from "../../ui.js";
import { errorLine } from "../common-markup.js";
import { go } from "../navigation.js";
import { render } from "../render.js";
import { nav } from "../state.js";

const PHONE_IN_FOR = 2500;
const RENEW_EARLY_BY = 15000;
const RENEW_NO_SOONER_THAN = 5000;
/** A timer cannot count much further than three weeks, and one that is asked to fires at once. */
const RENEW_NO_LATER_THAN = 24 * 3600000;

/**
 * Null while the link is being asked for.
 * @type {import("../../lib/records.js").Outcome | null}
 */
let phone = null;
let phoneTimer = 0;

/**
 * The id of the new phone, for as long as the page announces it.
 * @type {string | null}
 */
let phoneIn = null;

export function iphoneView() {
  if (phoneIn) {
    return html`
      <div class="iphone-page">
        <span class="iphone-done">${icon("checkmark", 20)}</span>
        <h1 class="page-title">${Brand.name} is on your iPhone</h1>
      </div>`;
  }
  return html`
    <div class="iphone-page">
      <h1 class="page-title">Get ${Brand.name} on your iPhone</h1>
      <p class="muted">Answer from your phone, wherever you are.</p>
      ${codeCard()}
      <p>Point your iPhone's camera here.</p>
      <p class="muted">No app yet? Scan again once it's installed, and you're signed in.</p>
    </div>`;
}

export function openIPhone() {
  phone = null;
  if (isShown()) render();
  else go("iphone");
  loadPhoneCode();
}

export async function loadPhoneCode() {
  clearTimeout(phoneTimer);
  const answer = await phoneCode();
  if (!isShown()) return;
  phone = answer;
  render();

  // Another ask may have been answered meanwhile, and one timer is enough.
  clearTimeout(phoneTimer);
  if (!phone?.expires) return;
  const due = phone.expires - Date.now() - RENEW_EARLY_BY;
  const wait = Math.min(Math.max(due, RENEW_NO_SOONER_THAN), RENEW_NO_LATER_THAN);
  phoneTimer = setTimeout(() => isShown() && loadPhoneCode(), wait);
}

/** Leaves the page once it has nothing to offer: for the new phone's own page, if that is the reason. */
export function settleIPhone() {
  if (!isShown() || offerIPhone() || phoneIn) return;
  clearTimeout(phoneTimer);
  phone = null;

  const id = model.machines.find(isPhone)?.id;
  if (!id) {
    nav.view = "current";
    return;
  }
  phoneIn = id;
  setTimeout(() => {
    if (isShown()) go({ machine: id });
    phoneIn = null;
    render();
  }, PHONE_IN_FOR);
}

function isShown() {
  return nav.view === "iphone";
}

function codeCard() {
  if (phone?.link) return html`<div class="qr-card">${trusted(qrSVG(phone.link, 232))}</div>`;
  const again = html`<button type="button" class="btn small" data-action="iphone-again">Try again</button>`;
  return html`<div class="qr-card blank">${phone?.problem && [errorLine(phone.problem), again]}</div>`;
}

// With no agent on this computer, a chat in one of the makers' apps can join instead.

import downloadPages from "../../../config/agent-apps.json";
import { apps, copy, currentLink, health, html } from "../../lib.js";
import { onAnotherAccount } from "../account.js";
import { errorLine } from "../common-markup.js";
import { renderCopied } from "../copied.js";
import { emptyCurrent } from "../feed/empty.js";
import { render } from "../render.js";
import { gettingLink, guidePrompt, pasteBox } from "./paste-box.js";
import { hasMySession } from "./starting.js";

/** @import { Current } from "../../lib/records.js" */
/** @typedef {{copied: number, link?: string | null, problem?: string | null}} Box */

const GET_APPS = /** @type {const} */ ([
  { key: "claude", label: "Get the Claude app", url: downloadPages.claude },
  { key: "chatgpt", label: "Get the ChatGPT app", url: downloadPages.chatgpt },
]);

/**
 * The open boxes, by Current.
 * @type {Map<string, Box>}
 */
const bringIn = new Map();
onAnotherAccount(() => bringIn.clear());

/** @param {Current} c */
export function wantsAgent(c) {
  return Boolean(health().noAgent) && !hasMySession(c);
}

/** @param {Current} c */
export function bringInLine(c) {
  if (!wantsAgent(c) || emptyCurrent(c)) return null;
  return html`
    <span class="bring-in-line">
      <span class="small muted">Using Claude or ChatGPT?</span>
      <button type="button" class="btn small" data-bring-in="${c.id}">
        ${bringIn.has(c.id) ? "Hide" : "Bring it in"}
      </button>
    </span>`;
}

/** @param {Current} c */
export function bringInBox(c) {
  const box = bringIn.get(c.id);
  if (!box || !wantsAgent(c)) return null;
  const missing = GET_APPS.filter(({ key }) => !apps[key]);
  return html`
    <div class="bring-in">
      ${missing.length > 0 && appsToGet(missing)}
      <div class="muted">${missing.length > 0 ? "Or paste" : "Paste"} this into a chat in Claude or ChatGPT:</div>
      ${promptOrWhyNot(c, box)}
    </div>`;
}

/** @param {Current} c */
export async function toggleBringIn(c) {
  if (bringIn.delete(c.id)) return render();

  /** @type {Box} */
  const box = { copied: 0, link: c.link };
  bringIn.set(c.id, box);
  render();
  if (box.link) return;
  Object.assign(box, await currentLink(c.id));
  render();
}

/** @param {Current} c */
export function copyBringIn(c) {
  const box = bringIn.get(c.id);
  if (!box) return;
  copy(guidePrompt(c.name, box.link));
  box.copied = Date.now();
  renderCopied();
}

/** @param {{label: string, url: string}[]} missing */
function appsToGet(missing) {
  const links = missing.map(
    ({ label, url }) => html`<a class="btn primary big" href="${url}" data-url="${url}">${label}</a>`,
  );
  return html`
    <div class="buttons">${links}</div>
    <div class="muted">With ${missing.length > 1 ? "either" : "it"}, your AI answers here, even when you're away.</div>`;
}

/**
 * @param {Current} c
 * @param {Box} box
 */
function promptOrWhyNot(c, box) {
  if (box.problem) return errorLine(box.problem);
  if (!box.link) return gettingLink();
  return pasteBox(guidePrompt(c.name, box.link), box.copied, html`data-bring-in-copy="${c.id}"`);
}

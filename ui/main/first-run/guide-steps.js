// What the two steps of the first-run guide look like.

import { currentByID, html, usualSeed } from "../../lib.js";
import { icon } from "../../ui.js";
import { bannerIfNeeded, disabledIf, problemLine } from "../common-markup.js";
import { notReady } from "../dependent-buttons.js";
import { gettingLink, guidePrompt, pasteBox } from "../sessions/paste-box.js";
import { agentStarting, isStarting, startLabel } from "../sessions/starting.js";
import { page, problems } from "../state.js";
import { firstField, firstRunBanner } from "./common.js";

/** @import { Guide } from "../state.js" */

const NODES = [
  { symbol: "person", size: 16, label: "You" },
  { symbol: "person.2", size: 17, label: "People you add" },
  { symbol: "sparkle", size: 16, label: "Your agents" },
];

/** @param {boolean} making */
export function namingStep(making) {
  return html`
    ${picture()}
    <h1 class="guide-title">Start your first Current</h1>
    <p class="guide-lead">
      A Current is one piece of work, shared. You, the people you add and your AI agents all see what's said in it, and can answer.
    </p>
    <div class="guide-name">
      ${firstField("Name it: Q3 pricing, Trip to Lisbon…", making)}
      <button type="button" class="btn primary" data-guide-make ${disabledIf(notReady("first"))}>
        ${making ? "Making…" : "Next"}
      </button>
    </div>
    ${problemLine("first")}
    ${stepDots(1)}
    ${firstRunBanner()}`;
}

/**
 * @param {Guide} guide
 * @param {string} id
 */
export function agentStep(guide, id) {
  const place = `current:${id}`;
  const seed = usualSeed();
  const started = !problems[place] && isStarting(id) ? guide.started : undefined;
  const waiting = html`
    <div class="guide-waiting ${started ? "muted" : "faint"}">
      <span class="guide-pulse"></span>${started ? agentStarting(started) : "Waiting for your agent…"}
    </div>`;
  const paste = guide.linked
    ? pasteBox(promptOf(guide), guide.copied ?? 0, html`data-guide-copy`, seed !== null)
    : gettingLink();

  const ways = seed
    ? html`
      <p class="guide-lead">Your agent joins this Current and works on it with you.</p>
      <button type="button" class="btn primary big" data-guide-start title="${seed.label}"
        ${disabledIf(page.busy || started)}>${started ? "Starting…" : startLabel(seed)}</button>
      ${waiting}
      <p class="guide-or">Or paste this into a chat you already have (the Claude or ChatGPT app):</p>
      ${paste}`
    : html`
      <p class="guide-lead">
        Start a fresh chat in Claude Code or Codex (in Terminal, or the Claude or ChatGPT app) and paste this:
      </p>
      ${paste}
      ${waiting}`;
  return html`
    <h1 class="guide-title">Bring your agent in</h1>
    ${ways}
    ${problemLine(place)}
    <button type="button" class="link small" data-guide-skip>Skip</button>
    ${stepDots(2)}
    ${bannerIfNeeded()}`;
}

/** @param {Guide} guide */
export function promptOf(guide) {
  return guidePrompt(currentByID(guide.id)?.name ?? guide.name, guide.link);
}

function picture() {
  const nodes = NODES.map(
    ({ symbol, size, label }) =>
      html`<span class="guide-node"><span class="guide-face">${icon(symbol, size)}</span>${label}</span>`,
  );
  return html`
    <div class="guide-picture" aria-hidden="true">
      <svg viewBox="0 0 320 24" preserveAspectRatio="none">
        <path d="M0 12 C40 2 80 22 120 12 S200 2 240 12 S300 22 320 12"/>
      </svg>
      ${nodes}
    </div>`;
}

/** @param {1 | 2} step */
function stepDots(step) {
  const dots = [1, 2].map((n) => html`<span class="guide-dot ${n === step && "on"}"></span>`);
  return html`<div class="guide-dots" role="img" aria-label="Step ${step} of 2">${dots}</div>`;
}

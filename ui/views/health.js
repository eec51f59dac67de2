// Is everything running: as a line, and as a banner that offers the fix.

/** @import { Health } from "../lib/records.js" */
import { health, html, model, terminalName } from "../lib.js";
import { disclosure } from "./disclosure.js";
import { icon } from "./icons.js";

export const healthColor = {
  good: "var(--good)",
  checking: "var(--muted)",
  warning: "var(--warn)",
  problem: "var(--bad)",
};

export const healthIcon = {
  good: "checkmark.circle.fill",
  checking: "ellipsis.circle",
  warning: "exclamationmark.triangle.fill",
  problem: "xmark.octagon.fill",
};

export function healthLine({ level, title } = health()) {
  return html`<span class="health-line" title="${title}">
    <span class="dot" style="background:${healthColor[level]}"></span>
    <span class="health-text">${title}</span>
  </span>`;
}

/**
 * @param {Health} [now]
 * @param {string} [owner] where the banner stands, which is what its details belong to
 */
export function healthBanner(
  { level, title, detail, code, fix, technical } = health(),
  compact = false,
  owner = "page",
) {
  return html`<div class="banner${compact && " compact"}" style="--tone:${healthColor[level]}">
    <span class="banner-icon">${icon(healthIcon[level], compact ? 15 : 18)}</span>
    <div class="banner-body">
      <div class="banner-title">${title}</div>
      ${detail && html`<div class="muted">${detail}</div>`}
      ${code && html`<div class="approval-code selectable">${code}</div>`}
      ${fix && fixOffer(fix)}
      ${technical && disclosure(`health:${owner}`, html`<code>${technical}</code>`)}
    </div>
  </div>`;
}

/** @param {NonNullable<Health["fix"]>} fix */
function fixOffer({ label, signIn, connectClaude, command }) {
  if (signIn) return signInOffer(label);
  if (connectClaude) {
    return html`<div class="buttons"><button class="btn small" data-action="connect-claude">${label}</button></div>`;
  }
  if (!command) return null;
  return html`<code class="command">${command}</code>
    <div class="buttons">
      <button class="btn small" data-copy="${command}" data-label="${label}">${label}</button>
      <button class="btn small" data-action="open-terminal">Open ${terminalName}</button>
    </div>`;
}

/** @param {string} label */
function signInOffer(label) {
  const { signingIn, signInProblem } = model;
  const invitation = signInProblem ? "Try again" : label;
  return html`<div class="buttons">
      <button class="btn small" data-action="sign-in" ${signingIn && "disabled"}>
        ${signingIn ? "Finish in your browser…" : invitation}
      </button>
    </div>
    ${!signingIn && signInProblem && html`<div class="small error">${signInProblem}</div>`}`;
}

/**
 * The compact banner, or null while nothing is wrong.
 * @param {Health} [now]
 * @param {string} [owner]
 */
export function faultBanner(now = health(), owner = "page") {
  return now.level === "warning" || now.level === "problem" ? healthBanner(now, true, owner) : null;
}

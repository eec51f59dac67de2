// The button that gets an agent into an empty Current.

import { html, openSession, usualSeed } from "../../lib.js";
import { icon } from "../../ui.js";
import { disabledIf } from "../common-markup.js";
import { page } from "../state.js";
import { wantsAgent } from "./bring-in.js";
import { agentNote, agentStarting, bindDo, hasMySession, isStarting, startLabel } from "./starting.js";

/** @param {import("../../lib/records.js").Current} c */
export function agentButton(c) {
  const sparkle = icon("sparkle", 13);
  if (wantsAgent(c)) {
    return html`
      <button type="button" class="btn small primary" data-bring-in="${c.id}">
        ${sparkle}Bring in Claude or ChatGPT
      </button>`;
  }

  const seed = usualSeed();
  if (!seed || hasMySession(c)) return null;
  const starting = isStarting(c.id);
  return html`
    <button type="button" class="btn small primary" data-start-agent="${c.id}" title="${seed.label}"
      ${disabledIf(page.busy || starting)}>${sparkle}${starting ? "Starting…" : startLabel(seed)}</button>`;
}

/** @param {string} id */
export function startAgent(id) {
  const seed = usualSeed();
  if (!seed) return;
  agentNote.set(id, agentStarting(seed));
  bindDo(id, () => openSession(id, seed.vendor, seed.in));
}

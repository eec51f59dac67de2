// A Current's join link: the button that copies it, and what the page says afterwards.

/** @import { Current } from "../../lib/records.js" */

import { copy, currentLink, html } from "../../lib.js";
import { icon } from "../../ui.js";
import { problemLine } from "../common-markup.js";
import { renderCopied, saysCopied } from "../copied.js";
import { render } from "../render.js";
import { GUIDE_NOTE, notes, problems } from "../state.js";

/** @type {{id: string, fresh: boolean, at: number} | null} */
let copied = null;

/** @param {Current} c */
function justCopied(c) {
  return copied?.id === c.id && saysCopied(copied.at) ? copied : null;
}

/** @param {Current} c */
export function inviteButton(c) {
  const [symbol, label] = justCopied(c)
    ? ["checkmark", "Copied — send it to anyone"]
    : ["person.badge.plus", "Copy Invite Link"];
  return html`
    <button type="button" class="btn small primary" data-copy-link="${c.id}" title="Anyone with the link can join">
      ${icon(symbol, 13)}<span class="invite-label">${label}</span>
    </button>`;
}

/** @param {Current} c */
export function linkLine(c) {
  if (justCopied(c)?.fresh) return html`<div class="small muted">The old link no longer works.</div>`;
  return problemLine(`link:${c.id}`);
}

/**
 * @param {string} id
 * @param {boolean} [fresh] Replaces the link, for everyone who has the old one too.
 */
export async function copyLink(id, fresh = false) {
  problems[`link:${id}`] = null;
  const { link, problem } = await currentLink(id, fresh);
  if (!link) {
    problems[`link:${id}`] = problem;
    render();
    return;
  }
  copy(link);
  copied = { id, fresh, at: Date.now() };
  if (notes[`invited:${id}`] === GUIDE_NOTE) notes[`invited:${id}`] = null;
  renderCopied();
}

// The sentence that makes an agent join a Current, and the box from which it is copied.

import { Brand, html } from "../../lib.js";
import { icon } from "../../ui.js";
import { saysCopied } from "../copied.js";

/**
 * @param {string} name
 * @param {string | null} [link]
 */
export function guidePrompt(name, link = null) {
  return `Hi! Please join my ${Brand.name} Current "${name}"${link ? ` (${link})` : ""} so we can work on it together.`;
}

/**
 * @param {string} prompt
 * @param {number} copiedAt When it was last copied.
 * @param {import("../../lib/html.js").Markup} route The attribute that the button's click is routed by.
 * @param {boolean} [small] The box is the second choice on its screen.
 */
export function pasteBox(prompt, copiedAt, route, small = false) {
  const copied = saysCopied(copiedAt);
  return html`
    <div class="prompt-box ${small && "second"}">
      <span class="selectable">${prompt}</span>
      <button type="button" class="btn small ${!small && "primary"}" ${route}>
        ${icon(copied ? "checkmark" : "doc.on.doc", 12)}${copied ? "Copied" : "Copy"}
      </button>
    </div>`;
}

export function gettingLink() {
  return html`<div class="prompt-wait faint">Getting its link…</div>`;
}

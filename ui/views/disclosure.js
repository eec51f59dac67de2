// A "Details" block that a drawing leaves as the person left it. Its open state goes by what it belongs to, so one
// that comes or goes elsewhere on the page opens or closes no other.

/** @import { Content } from "../lib/html.js" */
import { html } from "../lib.js";

/**
 * The names of the blocks that were open when the page was last looked at.
 * @type {Set<string>}
 */
let open = new Set();

/**
 * Looks at which blocks are open, before a drawing that is to keep them so. A block that has left the page closes.
 * @param {ParentNode} root
 */
export function noteOpenDetails(root) {
  const shown = root.querySelectorAll("details[open][data-details]");
  open = new Set([...shown].map((details) => details.getAttribute("data-details") ?? ""));
}

/**
 * @param {string} name what the block belongs to; no other on the page has it
 * @param {Content} body
 */
export function disclosure(name, body) {
  return html`<details class="small-details" data-details="${name}" ${open.has(name) && "open"}>
    <summary>Details</summary>${body}
  </details>`;
}

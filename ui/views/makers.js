// Simple marks of our own drawing that tell the agents' makers apart. Each is drawn in a box of 24 by 24.

/** @import { Markup } from "../lib.js" */
import { html } from "../lib.js";
import { safeId } from "./marks.js";

const BURST = html`<path stroke="#d97757" stroke-width="2.3" stroke-linecap="round"
  d="M12 1.6v20.8M1.6 12h20.8M7.6 4.4l8.8 15.2M16.4 4.4 7.6 19.6M4.4 7.6l15.2 8.8M19.6 7.6 4.4 16.4"/>`;

const ROSETTE = html`<g fill="none" stroke="#000" stroke-width="1.7" stroke-linecap="round">
  ${[0, 60, 120, 180, 240, 300].map(
    (turn) => html`<path d="M9 10.3V6a4 4 0 0 1 7.4-2" transform="rotate(${turn} 12 12)"/>`,
  )}
</g>`;

const HEXAGON = html`<path d="M12 1l9.5 5.5v11L12 23l-9.5-5.5v-11z" stroke="#000" stroke-width="2" stroke-linejoin="round"/>
  <path d="M8 16l8-8M9.5 8H16v6.5" fill="none" stroke="#fff" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>`;

/** @param {string} id */
function arch(id) {
  return html`<linearGradient id="ag-${id}" x1="0" y1="1" x2=".35" y2="0">
      <stop offset=".15" stop-color="#3186ff"/><stop offset=".5" stop-color="#1fb866"/>
      <stop offset=".75" stop-color="#f9b91c"/><stop offset="1" stop-color="#f4483c"/>
    </linearGradient>
    <path d="M3 20.5C7.5 17 7.5 4 12 4s4.5 13 9 16.5" fill="none" stroke="url(#ag-${id})" stroke-width="4" stroke-linecap="round"/>`;
}

/**
 * A solid shape looks bigger than an open one, so it is set smaller.
 * @type {Map<string | undefined, { size: number, draw: (id: string) => Markup }>}
 */
const MAKERS = new Map([
  ["claude", { size: 23, draw: () => BURST }],
  ["codex", { size: 23, draw: () => ROSETTE }],
  ["agy", { size: 23, draw: arch }],
  ["cursor", { size: 21, draw: () => HEXAGON }],
]);

/**
 * A maker's mark on a white tile; nothing for a maker that we don't know.
 * @param {string | undefined} vendor
 * @param {string | number} uid unique on the page, and stable across drawings
 */
export function vendorLogo(vendor, uid) {
  const maker = MAKERS.get(vendor);
  if (!maker) return html``;
  const inset = (34 - maker.size) / 2;
  return html`<svg class="vendor-logo" viewBox="0 0 34 34" aria-hidden="true">
    <rect x="1" y="1" width="32" height="32" rx="9"/>
    <svg x="${inset}" y="${inset}" width="${maker.size}" height="${maker.size}" viewBox="0 0 24 24">
      ${maker.draw(safeId(uid))}
    </svg>
  </svg>`;
}

// The product's mark: beside its name, and at work.

import { html, trusted } from "../lib.js";
import { LOCKUP_IMAGE, MARK_BOX, MARK_STROKES, markPath } from "./drawings.js";

const MARK = trusted(markPath("currentColor"));
const REGION = html`x="-60" y="-60" width="280" height="200"`;

/**
 * One pulse of light runs along the whole mark. It is drawn once for each stroke, the second a stroke's length behind
 * the first, and each lights only its own side.
 */
const HALVES = [
  { side: "l", path: MARK_STROKES[0], length: 89.4, offsets: "40.0;-257.2", fade: ["#fff", "#000"] },
  { side: "r", path: MARK_STROKES[1], length: 167.7, offsets: "129.4;-167.7", fade: ["#000", "#fff"] },
];

export function lockup() {
  return trusted(LOCKUP_IMAGE);
}

/**
 * Any text, made fit to stand in an id and in a reference to it.
 * @param {string | number} uid
 */
export function safeId(uid) {
  return String(uid).replace(/[^\w-]/g, "-");
}

/** The sign of an agent at work, in the text's colour. Marks on one page each need a `uid` of their own. */
export function workingMark(uid = "w") {
  const id = safeId(uid);
  return html`<svg class="mark-work" aria-hidden="true" viewBox="${MARK_BOX}">
    <filter id="mw-b-${id}" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="2.5"/></filter>
    <g class="mw-base" opacity=".3">${MARK}</g>
    ${HALVES.map((half, i) => litHalf(half, `mw-k${i + 1}-${id}`, id))}
  </svg>`;
}

/**
 * @param {(typeof HALVES)[number]} half
 * @param {string} pulseId
 * @param {string} id
 */
function litHalf({ side, path, length, offsets, fade }, pulseId, id) {
  return html`<linearGradient id="mw-g${side}-${id}" gradientUnits="userSpaceOnUse" x1="44" x2="60" y1="0" y2="0">
      <stop stop-color="${fade[0]}"/><stop offset="1" stop-color="${fade[1]}"/>
    </linearGradient>
    <mask id="mw-${side}-${id}" maskUnits="userSpaceOnUse" ${REGION}>
      <rect ${REGION} fill="url(#mw-g${side}-${id})"/>
    </mask>
    <mask id="${pulseId}" maskUnits="userSpaceOnUse" ${REGION}>
      <path d="${path}" pathLength="${length}" fill="none" stroke="#fff" stroke-width="54" stroke-dasharray="40 377"
        filter="url(#mw-b-${id})">
        <animate attributeName="stroke-dashoffset" values="${offsets}" dur="1.8s" repeatCount="indefinite"
          calcMode="spline" keyTimes="0;1" keySplines=".45 0 .55 1"/>
      </path>
    </mask>
    <g class="mw-run" mask="url(#mw-${side}-${id})"><g mask="url(#${pulseId})">${MARK}</g></g>`;
}

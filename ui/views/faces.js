// People as circles with their initials.

import { html, initials, nameOf, personName } from "../lib.js";

/** How far along the next face sits, as a share of a face's width. */
const FACE_STEP = 0.72;
const MOST_FACES = 3;

/**
 * @param {string} address
 * @param {string} name
 * @param {string | null} ring a six-digit hex colour
 */
export function avatar(address, name, size = 28, ring = null) {
  const outline = `inset 0 0 0 1px ${ring ? `${ring}99` : "rgba(255,255,255,.28)"}`;
  const style = `width:${size}px;height:${size}px;font-size:${Math.round(size * 0.4)}px;box-shadow:${outline}`;
  const letters = initials(name === "You" ? personName(address) : name);
  return html`<span class="avatar" aria-hidden="true" style="${style}">${letters}</span>`;
}

/**
 * The first few people, overlapping, the first on top.
 * @param {{ email: string, name?: string }[]} list
 */
export function faces(list, size = 28) {
  const shown = list.slice(0, MOST_FACES);
  if (!shown.length) return html``;
  const step = size * FACE_STEP;
  const circles = shown.map(
    (person, i) =>
      html`<span style="left:${i * step}px;z-index:${MOST_FACES - i}">
        ${avatar(person.email, nameOf(person), size)}
      </span>`,
  );
  const width = size + (shown.length - 1) * step;
  return html`<span class="faces" style="width:${width}px;height:${size}px">${circles}</span>`;
}

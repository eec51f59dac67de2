// The product's mark and its name, as outlines. The pages, the main window's document and the application's icons
// are all made from this file: after a change, run tools/icons/make.js.

export const MARK_BOX = "-3.5 -1.06 137.45 82.64";

const MARK = "M2 76C20 60 30 4 50 4S72 50 90 50 116 30 129 18C120 44 108 70 88 70S62 30 50 30 28 70 2 76Z";

/** The middle line of the mark, in two pieces: up to the crest, and from there to the end of the tail. */
export const MARK_STROKES = ["M-4 82C20 66 32 16 50 16", "M50 16C66 16 68 60 89 60S120 36 136 8"];

/** @param {string} color */
export function markPath(color) {
  return `<path d="${MARK}" fill="${color}" stroke="${color}" stroke-width="3" stroke-linejoin="round"/>`;
}

/**
 * A whole SVG document.
 * @param {string} viewBox
 * @param {string} shapes
 */
export function drawing(viewBox, shapes) {
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${viewBox}">${shapes}</svg>`;
}

/** @param {string} svg */
export function dataUrl(svg) {
  return `data:image/svg+xml,${encodeURIComponent(svg)}`;
}

export const LOCKUP = drawing("0 0 6002 889.35", `<g transform="scale(11)">${markPath("#ffffff")}</g>`);

export const LOCKUP_IMAGE = `<img class="lockup" alt="Tolvan" src="${dataUrl(LOCKUP)}">`;

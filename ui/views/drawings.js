// The product's mark and its name, as outlines. The pages, the main window's document and the application's icons
// are all made from this file: after a change, run tools/icons/make.js.

export const MARK_BOX = "-3.5 -1.06 137.45 82.64";

/** A wave: it rises to its crest, curls, and runs out to the right. */
const MARK =
  "M1.5 76.5C25 62 24 4 58 4C66.5 4 73.5 8 77.5 15C68 13 62 20 62 29C62 43 75 53.5 91 53.5C105 53.5 119 46 129 33" +
  "C121 59 104 76.5 81 76.5C61 76.5 48.5 63 45.5 45C38 62 24 75 1.5 76.5Z";

/** "Tolvan" in Funnel Display semibold, 3668 wide and 852 high. */
const NAME =
  "M421 840H271V162H0V30H692V162H421Z" +
  "M972 852Q875 852 804 814Q732 775 692 705Q653 635 653 540Q653 444 692 374Q732 304 804 266Q876 228 972 228" +
  "Q1070 228 1140 266Q1211 304 1250 374Q1289 444 1289 540Q1289 635 1250 706Q1211 776 1140 814Q1069 852 972 852Z" +
  "M972 722Q1052 722 1096 674Q1140 625 1140 540Q1140 454 1096 406Q1052 358 972 358Q891 358 846 406Q802 454 802 539" +
  "Q802 625 846 674Q891 722 972 722Z" +
  "M1401 840V0H1550V840Z" +
  "M1887 840L1630 240H1787L1965 672H1969L2144 240H2297L2040 840Z" +
  "M2543 851Q2438 851 2378 800Q2319 749 2319 665Q2319 577 2380 529Q2440 481 2554 481H2737V457Q2737 347 2609 347" +
  "Q2501 347 2478 425H2329Q2347 329 2420 278Q2492 228 2609 228Q2741 228 2810 288Q2879 347 2879 461V691H2950V840" +
  "H2797V744H2755Q2724 795 2672 823Q2619 851 2543 851ZM2565 736Q2614 736 2653 718Q2692 699 2714 668" +
  "Q2737 636 2737 597V583H2562Q2461 583 2461 658Q2461 695 2488 716Q2516 736 2565 736Z" +
  "M3072 840V389H2998V240H3151V336H3193Q3227 285 3280 257Q3333 229 3410 229Q3533 229 3600 297Q3668 365 3668 478V840" +
  "H3519V506Q3519 435 3482 398Q3444 361 3370 361Q3298 361 3260 398Q3221 435 3221 506V840Z";

/** The middle line of the mark, in two pieces: up to the crest, and from there to the end of the tail. */
export const MARK_STROKES = ["M-4 84C24 66 34 26 60 -2", "M60 -2C52 30 52 65 86 65C106 65 122 50 136 26"];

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

/**
 * A drawing without brackets or apostrophes can stand unquoted in a CSS `url()`.
 * @param {string} svg
 */
export function dataUrl(svg) {
  return `data:image/svg+xml,${encodeURIComponent(svg)}`;
}

const LOCKUP = drawing(
  "0 0 6002 889.35",
  `<g transform="translate(125 -29) scale(11.77)">${markPath("#ffffff")}</g>` +
    `<path transform="translate(2050) scale(1.043)" fill="#ffffff" d="${NAME}"/>`,
);

export const LOCKUP_IMAGE = `<img class="lockup" alt="Tolvan" src="${dataUrl(LOCKUP)}">`;

// Unfolding and folding a rally's card in place. Its summary never moves under the pointer.

import { bottomOf, contentScroller, find, findAll, topOf } from "../elements.js";
import { render } from "../render.js";
import { askOfNextDrawing, cardOf, closeGap } from "./hold.js";
import { motionOn, slide, unstyle, whileMoving } from "./motion.js";

const FOLD_MS = 230;

/**
 * The keys of the unfolded rallies.
 * @type {Set<string>}
 */
export const openRallies = new Set();

/** @param {string} key */
export function unfoldRally(key) {
  holdSummary(key);
  openRallies.add(key);
  if (motionOn()) askOfNextDrawing({ beforeScroll: () => shut(partOf(key, ".rally-body")) });
  render();
  const body = partOf(key, ".rally-body");
  if (!body) {
    // The drawing waits for another motion, and the card will just show at its full height. The blank space that
    // motion holds its own card with is not this one's to close; what the drawing takes, it closes afterwards.
    askOfNextDrawing({ beforeScroll: undefined, afterScroll: () => whileMoving(closeGap) });
    return;
  }
  // In a low window an open card cuts its summary short, so even unfolding may have taken blank space.
  if (!body.style.height) return closeGap();
  whileMoving(async () => {
    await slide(body, 0, body.scrollHeight, FOLD_MS).finally(() => unstyle(body));
    await closeGap();
  });
}

/** @param {string} key */
export function foldRally(key) {
  holdSummary(key);
  const ghost = motionOn() ? ghostOf(key) : null;
  openRallies.delete(key);
  askOfNextDrawing({
    afterScroll: () =>
      whileMoving(async () => {
        if (ghost) await fadeAway(ghost, key);
        await closeGap();
      }),
  });
  render();
}

/**
 * @param {string} key
 * @param {string} selector
 */
function partOf(key, selector) {
  const card = cardOf(key);
  return card && find(selector, card);
}

/** @param {string} key */
function holdSummary(key) {
  const summary = partOf(key, ".rally-top");
  if (summary) askOfNextDrawing({ hold: { key, y: topOf(summary) } });
}

/** @param {HTMLElement | null} body */
function shut(body) {
  if (body) body.style.cssText = "height: 0; overflow: hidden";
}

/**
 * A picture of as much of the card's messages as is on screen, to shrink away once the messages themselves are gone.
 * @param {string} key
 */
function ghostOf(key) {
  const summary = partOf(key, ".rally-top");
  const body = partOf(key, ".rally-body");
  const scroller = contentScroller();
  if (!summary || !body || !scroller) return null;
  const top = Math.max(topOf(body), bottomOf(summary));
  const height = Math.min(bottomOf(body), bottomOf(scroller)) - top;
  if (height <= 1) return null;

  const copy = /** @type {HTMLElement} */ (body.cloneNode(true));
  for (const rising of findAll(".arrive", copy)) rising.classList.remove("arrive");
  copy.style.marginTop = `${topOf(body) - top}px`;
  const ghost = document.createElement("div");
  ghost.className = "rally-ghost";
  ghost.setAttribute("aria-hidden", "true");
  ghost.style.height = `${height}px`;
  ghost.append(copy);
  return ghost;
}

/**
 * @param {HTMLElement} ghost
 * @param {string} key
 */
async function fadeAway(ghost, key) {
  const card = cardOf(key);
  if (!card) return;
  card.append(ghost);
  card.classList.add("folding");
  try {
    ghost.animate({ opacity: [1, 0] }, { duration: FOLD_MS, easing: "ease-in" });
    await slide(ghost, ghost.offsetHeight, 0, FOLD_MS);
  } finally {
    ghost.remove();
    card.classList.remove("folding");
  }
}

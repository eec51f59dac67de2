// What the feed's motions share. With reduced motion each of them reaches its end at once.

import { pauseDrawing } from "../pause.js";

const EASE = "cubic-bezier(.22, .8, .36, 1)";

export function motionOn() {
  return !matchMedia("(prefers-reduced-motion: reduce)").matches;
}

/**
 * Runs a motion with drawings held back, so that none of them undoes what it sets on the page.
 * @param {() => Promise<unknown>} motion
 */
export async function whileMoving(motion) {
  const resume = pauseDrawing();
  try {
    await motion();
  } catch {
    // A cancelled motion leaves nothing that the next drawing does not put right.
  } finally {
    resume();
  }
}

/**
 * Eases an element from one height to another, and leaves it there.
 * @param {HTMLElement} element
 * @param {number} from
 * @param {number} to
 * @param {number} duration
 */
export async function slide(element, from, to, duration) {
  element.style.height = `${to}px`;
  if (motionOn()) await element.animate({ height: [`${from}px`, `${to}px`] }, { duration, easing: EASE }).finished;
}

/**
 * Leaves an element's look to the style sheet again, with no style attribute at all. WebKit writes a style that was set
 * through `element.style` out to the attribute only once something reads the attribute; asked to remove an attribute
 * that it has not written out yet, it empties the style and writes out `style=""`. Reading the attribute first makes
 * the removal whole.
 * @param {HTMLElement} element
 */
export function unstyle(element) {
  if (element.hasAttribute("style")) element.removeAttribute("style");
}

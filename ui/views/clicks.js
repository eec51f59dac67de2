// The clicks that mean the same on every page.

import { copy, invoke, openTerminal, signIn } from "../lib.js";
import { connectClaude } from "./connect-claude.js";
import { followLink } from "./links.js";

const COPIED_FOR = 1500;

/**
 * A selector, and what a click inside an element that matches it does.
 * @typedef {[string, (element: HTMLElement, event: Event) => unknown]} ClickRoute
 */

/** @type {ClickRoute[]} */
const COMMON_ROUTES = [
  ["[data-copy]", copyText],
  ["a[data-url]", followLink],
  ['[data-action="open-terminal"]', () => openTerminal()],
  ['[data-action="sign-in"]', () => signIn()],
  ['[data-action="connect-claude"]', openConnectClaude],
];

/**
 * Takes the first route that matches the click, and answers whether there was one.
 * @param {Event} event
 * @param {ClickRoute[]} routes
 */
export function routeClick(event, routes) {
  for (const [selector, run] of routes) {
    const element = /** @type {Element} */ (event.target).closest(selector);
    if (!element) continue;
    run(/** @type {HTMLElement} */ (element), event);
    return true;
  }
  return false;
}

/** @param {Event} event */
export function handleCommonClick(event) {
  return routeClick(event, COMMON_ROUTES);
}

/** @param {HTMLElement} button */
function copyText(button) {
  copy(button.dataset.copy ?? "");
  const label = button.dataset.label ?? button.textContent;
  button.textContent = "Copied";
  setTimeout(() => {
    // A drawing since then has given the element its own words, and perhaps another job.
    if (button.textContent === "Copied") button.textContent = label;
  }, COPIED_FOR);
}

/** The panel is too small for the dialog, and leaves it to the main window. */
function openConnectClaude() {
  if (document.body.classList.contains("panel")) invoke("open_main", { target: { connectClaude: true } });
  else connectClaude();
}

// The clicks that mean the same on every page.

/** @import { Route } from "./routes.js" */
import { copy, invoke, isPanel, openTerminal, signIn } from "../lib.js";
import { connectClaude } from "./connect-claude.js";
import { followLink } from "./links.js";
import { action, data, follow } from "./routes.js";

const COPIED_FOR = 1500;

/** @type {Route[]} */
const COMMON_ROUTES = [
  data("copy", copyText),
  { selector: "a[data-url]", run: followLink },
  action("open-terminal", openTerminal),
  action("sign-in", signIn),
  action("connect-claude", openConnectClaude),
];

/**
 * Answers whether the click was one of these.
 * @param {MouseEvent} event
 */
export function handleCommonClick(event) {
  return follow(COMMON_ROUTES, event);
}

/**
 * @param {string} text
 * @param {HTMLElement} button
 */
function copyText(text, button) {
  copy(text);
  const label = button.dataset.label ?? button.textContent;
  button.textContent = "Copied";
  setTimeout(() => {
    // A drawing since then has given the element its own words, and perhaps another job.
    if (button.textContent === "Copied") button.textContent = label;
  }, COPIED_FOR);
}

/** No dialog fits in the panel, so there the request is handed to the main window. */
function openConnectClaude() {
  if (isPanel()) invoke("open_main", { target: { connectClaude: true } });
  else connectClaude();
}

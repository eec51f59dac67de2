// Feeds the UI log from the document and the window.

import { flushLog, log } from "./log.js";
import { listen } from "./shell.js";

const FLUSH_EVERY = 30000;

/**
 * What an element is called in the log; the first rule that has a name gives it. Only the rule for buttons reads the
 * page's text, so a button that shows a person's words needs an id or a data attribute.
 * @type {((element: Element) => string | false | null | undefined)[]}
 */
const CLICK_NAMES = [
  (element) => element.getAttribute("id"),
  (element) => element.getAttribute("data-action"),
  (element) => element.matches(".mention") && "mention pill",
  (element) => element.matches("a") && inMessage(element) && "link in message",
  fieldName,
  (element) =>
    element
      .getAttributeNames()
      .find((name) => name.startsWith("data-") && name !== "data-drag-region")
      ?.slice("data-".length),
  (element) =>
    element.matches("button, summary") &&
    !inMessage(element) &&
    (element.textContent?.trim().replace(/\s+/g, " ") || element.localName),
  (element) => element.matches("a") && "link",
  (element) => element.matches("label") && "label",
];

/** @param {Element} element */
function inMessage(element) {
  return element.closest("[data-message]") !== null;
}

/** @param {Element} element */
function fieldName(element) {
  const name = element.getAttribute("data-field");
  return name?.split(":", 1)[0] === "send" ? "composer" : name;
}

/** @param {Element} target */
function clicked(target) {
  /** @type {Element | null} */
  let element = target;
  for (; element && element.id !== "app" && element !== document.body; element = element.parentElement) {
    for (const rule of CLICK_NAMES) {
      const name = rule(element);
      if (name) return name;
    }
  }
  return inMessage(target) ? "message" : "page";
}

/** @param {Event} event */
function logClick({ target }) {
  // Menus log their own items, whose labels may hold names.
  if (target instanceof Element && !target.closest(".menu")) log("click", clicked(target));
}

/** @param {Event} event */
function logFocus({ target }) {
  if (!(target instanceof Element) || !target.matches("[data-field], input, textarea")) return;
  log("focus", fieldName(target) || target.id || target.classList[0] || target.localName);
}

/** @param {"main" | "panel"} where */
export function startLog(where) {
  const inPanel = where === "panel";
  document.addEventListener("click", logClick, true);
  document.addEventListener("focusin", logFocus);
  // The panel is on screen exactly while it has the focus.
  window.addEventListener("focus", () => (inPanel ? log("view", "panel") : log("window", "focus")));
  window.addEventListener("blur", () => {
    log("window", inPanel ? "panel closed" : "blur");
    flushLog();
  });
  listen("quitting", () => {
    if (!inPanel) log("window", "quit");
    flushLog();
  });
  setInterval(flushLog, FLUSH_EVERY);
}

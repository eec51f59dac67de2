// The one open menu.

import { html, log } from "../lib.js";
import { addLayer, removeLayer, stepFocus, tabStep } from "./layer.js";

/**
 * A choice, with the words that the UI log has for it; or a heading, which is a line when it is empty.
 * @typedef {{ label: string, log: string, run: () => unknown } | { section: string }} MenuItem
 */

/** The room that a menu leaves at the window's edges. */
const MARGIN = 8;

/** @type {Record<string, 1 | -1>} */
const ARROW_STEPS = { ArrowDown: 1, ArrowUp: -1 };

/** @type {{ element: HTMLElement, opener: Element | null, arming: number, x: number, y: number } | null} */
let open = null;

/**
 * Opens a menu with its top-left corner at (x, y), or as near as the window allows.
 * @param {number} x
 * @param {number} y
 * @param {MenuItem[]} items
 * @param {string} name what the UI log calls it
 */
export function showMenu(x, y, items, name) {
  closeMenu();
  log("menu", `${name} menu`);
  const element = addLayer("menu", name, html`${items.map(menuRow)}`);
  place(element, x, y);
  for (const button of element.querySelectorAll("button")) {
    const item = items[Number(button.dataset.i)];
    if ("run" in item) button.onclick = () => choose(item, name);
  }
  // The press that opened the menu is still under way, and must not close it.
  const arming = setTimeout(() => document.addEventListener("mousedown", onPress, true));
  document.addEventListener("keydown", onKey, true);
  addEventListener("resize", onResize);
  open = { element, opener: document.activeElement, arming, x, y };
}

export function closeMenu() {
  if (!open) return;
  const { element, opener, arming } = open;
  open = null;
  log("menu", `${element.dataset.log} menu closed`);
  clearTimeout(arming);
  document.removeEventListener("mousedown", onPress, true);
  document.removeEventListener("keydown", onKey, true);
  removeEventListener("resize", onResize);
  removeLayer(element, opener);
}

/**
 * Puts the menu's top-left corner at (x, y), or nearer the top-left where the window is too small for it there.
 * @param {HTMLElement} element
 * @param {number} x
 * @param {number} y
 */
function place(element, x, y) {
  element.style.left = `${Math.min(x, innerWidth - element.offsetWidth - MARGIN)}px`;
  element.style.top = `${Math.min(y, innerHeight - element.offsetHeight - MARGIN)}px`;
}

/**
 * A window that changes its size keeps its menu within it, and gives it back its place when it grows again. The panel
 * changes its own height whenever its list does, so closing the menu would take it away from under the pointer.
 */
function onResize() {
  if (open) place(open.element, open.x, open.y);
}

/**
 * @param {MenuItem} item
 * @param {number} index
 */
function menuRow(item, index) {
  if ("run" in item) return html`<button type="button" data-i="${index}">${item.label}</button>`;
  return item.section ? html`<div class="menu-section">${item.section}</div>` : html`<div class="menu-line"></div>`;
}

/**
 * @param {{ log: string, run: () => unknown }} item
 * @param {string} name
 */
function choose(item, name) {
  log("click", `${name}: ${item.log}`);
  closeMenu();
  item.run();
}

/** @param {MouseEvent} event */
function onPress(event) {
  if (!open?.element.contains(/** @type {Node} */ (event.target))) closeMenu();
}

/** @param {KeyboardEvent} event */
function onKey(event) {
  const step = ARROW_STEPS[event.key] ?? tabStep(event);
  if (!open || !step) return;
  event.preventDefault();
  event.stopPropagation();
  stepFocus([...open.element.querySelectorAll("button")], step);
}

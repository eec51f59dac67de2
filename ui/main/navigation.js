// Moving between the places of the main window.

import { currentByID, model, sortedCurrents } from "../lib.js";
import { contentScroller } from "./elements.js";
import { focusField } from "./fields.js";
import { render } from "./render.js";
import { nav, page } from "./state.js";

/**
 * @param {import("./state.js").View} view
 * @param {string | null} [currentID]
 */
export function go(view, currentID = null) {
  const moved = !same(view, nav.view) || currentID !== nav.currentID;
  if (moved) {
    nav.sessionID = null;
    page.adding = false;
    page.askWho = null;
    page.guide = null;
    page.toBottom = true;
  }
  nav.view = view;
  nav.currentID = currentID;
  nav.guessed = false;
  render();

  const scroller = contentScroller();
  if (!moved || !scroller) return;
  scroller.classList.add("entering");
  if (view !== "current") scroller.scrollTop = 0;
}

/**
 * Shows a Current, ready for writing.
 * @param {string} id
 */
export function openCurrent(id) {
  go("current", id);
  focusComposer(id);
}

export function shownCurrent() {
  if (nav.view !== "current" || page.makingFirst || page.guide) return null;
  return currentByID(nav.currentID) ?? sortedCurrents()[0] ?? null;
}

/** An email alone is not enough: the computer itself has to be let in. */
export function signedIn() {
  return model.status?.machine != null;
}

/** @param {string} id */
export function focusComposer(id) {
  focusField(`send:${id}`);
}

/**
 * @param {unknown} a
 * @param {unknown} b
 */
function same(a, b) {
  return JSON.stringify(a) === JSON.stringify(b);
}

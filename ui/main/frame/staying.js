// A Current that is on screen stays there, whatever newer ones come above it. But which is the newest shows only in
// their messages, so the one that the window opens on is a guess until those are read.

import { firstReadsDone, seen } from "../../lib.js";
import { nav } from "../state.js";

/** @param {string} id The Current that is being drawn. */
export function stayOn(id) {
  if (id !== nav.currentID) nav.guessed = !firstReadsDone();
  nav.currentID = id;
}

/** Lets the next drawing guess again. */
export function settleGuess() {
  if (nav.guessed) nav.currentID = null;
}

/** Nothing is taken away from someone who has begun to read or write. */
export function keepGuessOnInput() {
  const keep = () => {
    nav.guessed = false;
  };
  for (const type of ["mousedown", "keydown", "wheel"]) addEventListener(type, keep, { capture: true, passive: true });
}

/**
 * A guess may be gone in a moment, and its unread mark must not go with it.
 * @param {string} id
 */
export function markRead(id) {
  if (!nav.guessed) seen(id);
}

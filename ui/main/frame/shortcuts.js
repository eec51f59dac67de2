// The keys that work anywhere in the window.

import { sortedCurrents } from "../../lib.js";
import { dialogOpen } from "../../ui.js";
import { backToMachine } from "../computers/page.js";
import { newCurrentDialog } from "../dialogs/new-current.js";
import { quickSwitcher } from "../dialogs/switcher.js";
import { closePane, paneScroller } from "../feed/pane.js";
import { go, openCurrent, shownCurrent, signedIn } from "../navigation.js";
import { nav } from "../state.js";

/**
 * @typedef {object} Shortcut
 * @property {(event: KeyboardEvent) => unknown} when
 * @property {(event: KeyboardEvent) => unknown} run
 * @property {boolean} [underDialog] It also works while a dialog is open.
 */

/** @type {Shortcut[]} */
const SHORTCUTS = [
  { when: (event) => command(event, "[") && nav.sessionID, run: backToMachine, underDialog: true },
  { when: (event) => event.key === "Escape" && !event.defaultPrevented && paneScroller(), run: () => closePane("esc") },
  { when: (event) => command(event, "n") && !event.shiftKey && signedIn(), run: () => newCurrentDialog() },
  { when: (event) => command(event, "k") && signedIn(), run: () => quickSwitcher() },
  {
    when: (event) => event.ctrlKey && event.code === "Tab",
    run: (event) => stepThroughCurrents(event.shiftKey ? -1 : 1),
  },
];

export function listenToShortcuts() {
  // Asked on the key's way down: the Escape that closes a dialog must not go on to close the pane.
  let inDialog = false;
  addEventListener(
    "keydown",
    () => {
      inDialog = dialogOpen();
    },
    true,
  );
  document.addEventListener("keydown", (event) => {
    const shortcut = SHORTCUTS.find(({ when, underDialog }) => (underDialog || !inDialog) && when(event));
    if (!shortcut) return;
    event.preventDefault();
    shortcut.run(event);
  });
}

/**
 * @param {KeyboardEvent} event
 * @param {string} key
 */
function command(event, key) {
  return event.metaKey && event.key.toLowerCase() === key;
}

/**
 * Someone who was writing goes on writing in the next Current.
 * @param {1 | -1} step
 */
function stepThroughCurrents(step) {
  const currents = sortedCurrents();
  const shown = shownCurrent();
  // From a screen that is no Current, going forward starts at the first and going back at the last.
  const position = shown ? currents.indexOf(shown) : step > 0 ? -1 : currents.length;
  const next = currents.at((position + step) % currents.length);
  if (!next) return;
  if (document.activeElement?.matches(".reply-field")) openCurrent(next.id);
  else go("current", next.id);
}

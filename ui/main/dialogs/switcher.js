// The ⌘K switcher: a Current, found by its name or by someone in it.

import { html, nameOf, peopleLine, sortedCurrents } from "../../lib.js";
import { closeDialog, composing, showDialog } from "../../ui.js";
import { closestTo } from "../elements.js";
import { openCurrent } from "../navigation.js";
import { dialogField } from "./form.js";

/** @import { Current } from "../../lib/records.js" */

const MOST_ROWS = 8;

export function quickSwitcher() {
  const root = showDialog(html`${dialogField("go-to", "Go to a Current")}<div class="quick-list"></div>`, "go to");
  root.firstElementChild?.classList.add("quick");
  const field = /** @type {HTMLInputElement} */ (root.querySelector("input"));
  const list = /** @type {HTMLElement} */ (root.querySelector(".quick-list"));

  /** @type {Current[]} */
  let found = [];
  let pick = 0;

  function draw() {
    const rows = found.map((c, i) => row(c, i === pick));
    list.innerHTML = String(rows.length > 0 ? html`${rows}` : html`<div class="quick-none muted">No matches</div>`);
    list.querySelector(".picked")?.scrollIntoView({ block: "nearest" });
  }

  function search() {
    found = matching(field.value.trim().toLowerCase());
    pick = 0;
    draw();
  }

  /** @param {number} step */
  function move(step) {
    pick = found.length > 0 ? (pick + step + found.length) % found.length : 0;
    draw();
  }

  /** @type {Record<string, () => void>} */
  const keys = {
    ArrowDown: () => move(1),
    ArrowUp: () => move(-1),
    Enter: () => open(found[pick]?.id),
    Escape: closeDialog,
  };
  field.addEventListener("input", search);
  field.addEventListener("keydown", (event) => {
    if (composing(event) || !(event.key in keys)) return;
    event.preventDefault();
    keys[event.key]();
  });
  list.addEventListener("mousedown", (event) => event.preventDefault());
  list.addEventListener("click", (event) => open(closestTo(event, "[data-go-to]")?.getAttribute("data-go-to")));
  search();
}

/** @param {string} query In lower case. */
function matching(query) {
  /** @param {Current} c */
  const words = (c) => [c.name, ...c.people.flatMap((person) => [nameOf(person), person.email])];
  return sortedCurrents()
    .filter((c) => words(c).some((word) => word.toLowerCase().includes(query)))
    .slice(0, MOST_ROWS);
}

/**
 * The UI log names a click by the data attribute. Without one it would take the button's text, which is a name.
 * @param {Current} c
 * @param {boolean} picked
 */
function row(c, picked) {
  return html`
    <button type="button" class="quick-row ${picked && "picked"}" data-go-to="${c.id}" tabindex="-1">
      <span class="one-line">${c.name}</span>
      <span class="one-line small faint">${peopleLine(c)}</span>
    </button>`;
}

/** @param {string | null | undefined} id */
function open(id) {
  if (!id) return;
  closeDialog();
  openCurrent(id);
}

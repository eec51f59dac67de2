// The menus in a Current's top row and people row.

import { nameOf, others } from "../../lib.js";
import { showMenu } from "../../ui.js";
import { showAddField } from "../current/adding.js";
import { copyLink } from "../current/invite.js";
import { confirmLeave, rename } from "../dialogs/current.js";
import { sortedByName } from "../people/known.js";
import { personMenu } from "./person.js";
import { under } from "./placement.js";

/** @import { Current } from "../../lib/records.js" */

/**
 * @param {HTMLElement} button
 * @param {Current} c
 */
export function currentMenu(button, c) {
  const items = [
    { label: "Rename…", log: "rename", run: () => rename(c) },
    { label: "Add someone…", log: "add someone", run: showAddField },
    { label: "New link", log: "new link", run: () => copyLink(c.id, true) },
    { label: `Leave ${c.name}…`, log: "leave", run: () => confirmLeave(c) },
  ];
  showMenu(...under(button), items, "current");
}

/**
 * @param {HTMLElement} button
 * @param {Current} c
 */
export function everyoneMenu(button, c) {
  const at = under(button);
  const items = sortedByName(others(c)).map((person, i) => ({
    label: person.joined ? nameOf(person) : `${nameOf(person)} (invited)`,
    log: `person ${i + 1}`,
    run: () => personMenu(...at, person.email, c),
  }));
  showMenu(...at, [{ section: "Everyone in it" }, ...items], "more people");
}

// Seeding a new session on a Current.

import { chooseFolder, html, openSession, prettyFolder, seedChoices } from "../../lib.js";
import { showMenu } from "../../ui.js";
import { chosenRadio, formDialog, radio } from "../dialogs/form.js";
import { under } from "../menus/placement.js";
import { bindDo, continuing } from "./starting.js";

/** @import { Current, SeedChoice } from "../../lib/records.js" */

/**
 * @param {HTMLElement} button
 * @param {Current} c
 */
export function seedMenu(button, c) {
  const choices = seedChoices().map((choice) => ({
    label: choice.label,
    log: `${choice.vendor} ${choice.in}`,
    run: () => seed(c, choice),
  }));
  const elsewhere = { label: "Choose folder…", log: "choose folder", run: () => askForFolder(c) };
  showMenu(...under(button), [...choices, { section: "" }, elsewhere], "seed");
}

/** @param {Current} c */
async function askForFolder(c) {
  const folder = await chooseFolder("Choose a folder for the session");
  if (folder) seedIn(c, folder);
}

/**
 * @param {Current} c
 * @param {string} folder
 */
function seedIn(c, folder) {
  const choices = seedChoices();
  const dialog = formDialog({
    name: "seed",
    title: "Seed a session",
    body: html`
      <div class="muted">In ${prettyFolder(folder)}</div>
      <div class="choices">${choices.map((choice, i) => radio(i, choice.label, i === 0))}</div>`,
    action: "Start",
    submit() {
      const choice = choices[chosenRadio(dialog)];
      dialog.close();
      if (choice) seed(c, choice, folder);
    },
  });
}

/**
 * @param {Current} c
 * @param {SeedChoice} choice
 * @param {string | null} [folder]
 */
function seed(c, choice, folder = null) {
  continuing.delete(c.id);
  bindDo(c.id, () => openSession(c.id, choice.vendor, choice.in, true, folder));
}

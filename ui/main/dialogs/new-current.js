// The New Current dialog.

import { emailsIn, html, newCurrent, seedChoices, usualSeed } from "../../lib.js";
import { composing } from "../../ui.js";
import { openCurrent } from "../navigation.js";
import { problems } from "../state.js";
import { chosenRadio, dialogField, formDialog, radio } from "./form.js";

/** @import { SeedChoice } from "../../lib/records.js" */

export function newCurrentDialog() {
  const choices = seedChoices();
  const dialog = formDialog({
    name: "new current",
    title: "New Current",
    body: [
      dialogField("name", "Q3 forecast"),
      dialogField("people", "People, by email"),
      choices.length > 0 && seedRadios(choices),
    ],
    action: "Make",
    submit: make,
  });
  const nameField = dialog.find("[name=name]");
  const peopleField = dialog.find("[name=people]");
  for (const field of [nameField, peopleField]) {
    field.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && !composing(event)) make();
    });
  }

  async function make() {
    if (dialog.working) return;
    const name = nameField.value.trim();
    if (!name) return nameField.focus();
    const addresses = emailsIn(peopleField.value);
    if (addresses.length === 0 && peopleField.value.trim()) return dialog.say("Those don't look like emails.");

    /** @type {SeedChoice | undefined} */
    const seed = choices[chosenRadio(dialog)];
    const { id, problem, seedProblem } = await dialog.whileWorking("Making…", () =>
      newCurrent(name, addresses, seed?.vendor, seed?.in),
    );
    if (!id) return dialog.say(problem);

    dialog.close();
    problems.add = problem;
    problems[`current:${id}`] = seedProblem;
    openCurrent(id);
  }
}

/** @param {SeedChoice[]} choices */
function seedRadios(choices) {
  const usual = usualSeed();
  return html`
    <div class="choices">
      ${radio(-1, "No session yet", false)}
      <div class="choices-title small muted">Seed a session</div>
      ${choices.map((choice, i) => radio(i, choice.label, choice.label === usual?.label))}
    </div>`;
}

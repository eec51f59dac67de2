// Renaming and leaving a Current.

import { act, commandLine, html } from "../../lib.js";
import { askText } from "../../ui.js";
import { go } from "../navigation.js";
import { render } from "../render.js";
import { problems } from "../state.js";
import { formDialog } from "./form.js";

/** @import { Current } from "../../lib/records.js" */

/** @param {Current} c */
export async function rename(c) {
  const name = (await askText("Rename", "", c.name, "Rename"))?.trim();
  if (!name || name === c.name) return;
  problems[`current:${c.id}`] = await act(...commandLine(["rename"], [c.id, name], { json: true }));
  render();
}

/** @param {Current} c */
export function confirmLeave(c) {
  const dialog = formDialog({
    name: "leave",
    title: `Leave ${c.name}?`,
    body: html`<div class="muted">Someone in it can add you back.</div>`,
    action: "Leave",
    async submit() {
      const problem = await act(...commandLine(["leave"], [c.id], { json: true }));
      if (problem) return dialog.say(problem);
      dialog.close();
      go("current");
    },
  });
}

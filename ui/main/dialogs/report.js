// Reporting a person, or one of their messages.

import { act, Brand, commandLine, html } from "../../lib.js";
import { firstNameFrom } from "../people/known.js";
import { render } from "../render.js";
import { notes, problems } from "../state.js";
import { formDialog } from "./form.js";

/**
 * @param {string} address
 * @param {string | null} [current] The Current it happened in.
 * @param {string | null} [message] The message's id.
 */
export function report(address, current = null, message = null) {
  const first = firstNameFrom(address);
  const dialog = formDialog({
    name: "report",
    title: message ? "Report this message" : `Report ${first}`,
    body: html`
      <div class="muted">${Brand.name} reviews every report.</div>
      <textarea class="field" rows="4" placeholder="What happened (optional)"></textarea>
      <label class="radio"><input type="checkbox">Block ${first} too</label>`,
    action: "Report",
    async submit() {
      const problem = await dialog.whileWorking("Report", sendReport);
      if (problem) return dialog.say(problem);
      dialog.close();
      problems.people = null;
      notes.people = `Reported ${first}`;
      render();
    },
  });

  async function sendReport() {
    const reason = dialog.find("textarea").value.trim();
    const problem = await act(...commandLine(["report"], [address], { current, message, json: true }, reason));
    if (!problem && dialog.find("[type=checkbox]").checked) {
      await act(...commandLine(["block"], [address], { json: true }));
    }
    return problem;
  }
}

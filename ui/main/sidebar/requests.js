// What waits for the person's answer: computers asking to be let in, and invitations to Currents.

/** @import { Invitation, Status } from "../../lib/records.js" */

import { friendlyAgo, html, model, nameOf } from "../../lib.js";
import { disabledIf, problemLine, wordsLine } from "../common-markup.js";
import { fields, page } from "../state.js";

/** What is known of a computer follows its name after a dot, which goes with the words after it to a new line. */
const DOT = " ·\u00a0";

export function approvals() {
  const asking = model.status?.approvals ?? [];
  if (asking.length === 0) return null;
  return html`
    <div class="approval">
      <div>${asking.map(askingComputer)}</div>
      <div class="small muted">Enter the code it shows. Never one someone sent you.</div>
      <div class="approval-entry">
        <input class="field small" data-field="approve" value="${fields.approve}" inputmode="numeric" autocomplete="off"
          placeholder="6-digit code">
        <button type="button" class="btn small primary" data-approve ${disabledIf(page.busy)}>Let it in</button>
      </div>
      ${page.approveProblem && wordsLine(page.approveProblem)}
    </div>`;
}

/** @param {NonNullable<Status["approvals"]>[number]} computer */
function askingComputer({ id, name, place, at }) {
  const known = [place && `near ${place}`, at && friendlyAgo(at)].filter(Boolean);
  return html`
    <div class="approval-ask">
      <div>
        <strong dir="auto">${name}</strong> wants to sign in as you
        ${known.length > 0 && html`<span class="muted">${DOT}${known.join(DOT)}</span>`}
      </div>
      <button type="button" class="btn small" data-refuse="${id}" ${disabledIf(page.busy)}>Not mine</button>
    </div>`;
}

export function invitations() {
  return model.invitations.map(invitation);
}

/** @param {Invitation} invitation */
function invitation({ current, from }) {
  return html`
    <div class="invitation">
      <div class="invitation-text">
        <strong dir="auto">${nameOf(from)}</strong> added you to <strong dir="auto">${current.name}</strong>
      </div>
      <div class="buttons">
        <button type="button" class="btn small primary" data-join="${current.id}" ${disabledIf(page.busy)}>Join</button>
        <button type="button" class="btn small" data-decline="${current.id}" ${disabledIf(page.busy)}>Decline</button>
      </div>
      ${problemLine(`invitation:${current.id}`)}
    </div>`;
}

// The agents pane: every rally of the shown Current in full, beside the column.

/** @import { Current, Message } from "../../lib/records.js" */

import { html, isMe, model, nameOf, plain, shortened } from "../../lib.js";
import { shownCurrent } from "../navigation.js";
import { runsLaidOut } from "./laid-out.js";
import { dayLines, earlierLink } from "./lines.js";
import { remembered } from "./memory.js";
import { message } from "./message.js";
import { feedMode } from "./modes.js";
import { paneCurrent, paneRally } from "./pane.js";
import { isRally, keyOf, rallies } from "./rallies.js";

const LONGEST_QUOTE = 48;

export function agentsPane() {
  const c = shownCurrent();
  if (!c || c.id !== paneCurrent() || feedMode(c) !== "side") return null;
  const held = model.messages[c.id] ?? [];
  const blocks = rallyBlocks(c, held);
  return html`
    <aside class="agents-pane">
      <div class="pane-head" data-drag-region>
        <span class="pane-title" data-drag-region>Agents' messages</span>
        <button type="button" class="icon-btn" data-action="close-pane" title="Close (Esc)" aria-label="Close">×</button>
      </div>
      <div class="pane-scroll" tabindex="-1">
        ${earlierLink(c, held)}
        ${blocks.above && html`<div class="kept-out"></div>`}
        ${blocks.below ? blocks : blocks.slice(0, -1)}
        ${blocks.below ? html`<div class="kept-out below"></div>` : html`<div class="pane-last">${blocks.at(-1) ?? html`<div class="pane-empty muted">No agents' messages yet.</div>`}</div>`}
      </div>
    </aside>`;
}

/**
 * The blocks of a long Current's rallies that are laid out, and whether any are left out above them and below them.
 * @param {Current} c
 * @param {Message[]} held
 */
function rallyBlocks(c, held) {
  const runs = rallies(held);
  const rallyRuns = runs.flatMap((run, i) => (isRally(run) ? [{ run, before: runs[i - 1]?.[0] }] : []));
  const showing = paneRally();
  const keep = rallyRuns.find(({ run }) => keyOf(c, run[0]) === showing)?.run[0].seq;
  const { first, end } = runsLaidOut(
    "pane",
    c.id,
    rallyRuns.map(({ run }) => run),
    keep,
  );
  const laidOut = rallyRuns.slice(first, end);
  const dayLineAt = dayLines(laidOut[0]?.run[0].at);
  const blocks = laidOut.map(({ run, before }) => {
    const key = keyOf(c, run[0]);
    return html`
      <section class="pane-rally${key === showing && " showing"}" data-pane-rally="${key}" data-key="${key}">
        <div class="pane-rally-head one-line">${before ? quoted(c, before) : "From the start"}</div>
        ${run.map((m) => [dayLineAt(m.at), message(c, m)])}
      </section>`;
  });
  return Object.assign(blocks, { above: first > 0, below: end < rallyRuns.length });
}

/**
 * @param {Current} c
 * @param {Message} m The person's message that the rally answers.
 */
function quoted(c, m) {
  return remembered(c, m, "quote", () => {
    const who = isMe(m.from.email) ? "you" : nameOf(m.from);
    return html`after <bdi>${who}</bdi>: “<bdi>${shortened(plain(m.text), LONGEST_QUOTE)}</bdi>”`;
  });
}

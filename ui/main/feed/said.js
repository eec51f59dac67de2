// Everything said in a Current, in order, as its feed mode shows it.

/** @import { Value } from "../../lib/html.js" */
/** @import { Current, Message } from "../../lib/records.js" */

import { html } from "../../lib.js";
import { arriving, noteArrivals } from "./arrivals.js";
import { rallyCard } from "./card.js";
import { runsLaidOut } from "./laid-out.js";
import { dayLines, earlierLink, joinLine, joinsIn } from "./lines.js";
import { message } from "./message.js";
import { feedMode } from "./modes.js";
import { isRally, rallies, rallySummary } from "./rallies.js";

/**
 * @param {Current} c
 * @param {Message[]} held
 */
export function said(c, held) {
  noteArrivals(c, held);
  const mode = feedMode(c);
  const joins = joinsIn(c, held);
  let dayLineAt = dayLines();
  /** @type {Value[]} */
  const items = [earlierLink(c, held)];

  const draw = (/** @type {Message} */ m) => message(c, m, arriving(m));
  const addJoinsUpTo = (/** @type {number} */ time) => {
    while (joins.length > 0 && joins[0].at <= time) {
      const [{ name, at }] = joins.splice(0, 1);
      items.push(dayLineAt(at), joinLine(name));
    }
  };

  const runs = mode === "all" ? held.map((m) => [m]) : rallies(held);
  const { first: keptOut, end } = runsLaidOut("column", `${mode} ${c.id}`, runs);
  for (const [index, run] of runs.entries()) {
    if (index === end) {
      // What lies further down is marked in the same way, when the person went far from it.
      items.push(html`<div class="kept-out below"></div>`);
      return html`${items}`;
    }
    if (index === keptOut && index > 0) {
      // What lies further up is only marked, and drawn when the person scrolls near it. The top of the rest begins as
      // a short feed does: the way to what the tool still has, and the day.
      items.splice(1, Infinity, html`<div class="kept-out"></div>`);
      dayLineAt = dayLines();
    }
    addJoinsUpTo(run[0].at);
    const dayLine = dayLineAt(run[0].at);
    if (index < keptOut) continue;
    const summary = mode !== "all" && isRally(run) ? rallySummary(run) : null;
    const asCard = summary !== null || run.length > 1;
    items.push(dayLine, asCard ? rallyCard(c, summary, run, draw, mode === "side") : draw(run[0]));
  }
  addJoinsUpTo(Number.POSITIVE_INFINITY);
  return html`${items}`;
}

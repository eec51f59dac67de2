// Continue: waking a bound session that has been closed.

import { boundSessions, html, placesFor, reopenSession } from "../../lib.js";
import { showMenu } from "../../ui.js";
import { disabledIf } from "../common-markup.js";
import { under } from "../menus/placement.js";
import { page } from "../state.js";
import { bindDo, continuing, isStarting } from "./starting.js";

/** @import { Current } from "../../lib/records.js" */
/** @typedef {ReturnType<typeof boundSessions>[number]} Session */

/**
 * @param {Current} c
 * @param {Session} session
 */
export function continueButton(c, session) {
  if (!session.here || session.open) return null;
  const [usual, ...otherPlaces] = placesFor(session.vendor);
  if (!usual) return null;

  // After a seed it is not known which session will open, so each of them waits.
  const onItsWay = isStarting(c.id) && (continuing.get(c.id) ?? session.session) === session.session;
  if (onItsWay) return html`<button type="button" class="btn small" disabled>Starting…</button>`;

  const button = html`type="button" class="btn small" data-continue="${c.id}" data-continue-session="${session.session}" ${disabledIf(page.busy)}`;
  return html`
    <span class="continue">
      <button ${button} data-continue-in="${usual.in}">Continue in ${usual.label}</button>
      ${otherPlaces.length > 0 && html`<button ${button} title="Continue somewhere else">▾</button>`}
    </span>`;
}

/**
 * Opens the session in the place, or without one lets the person pick it.
 * @param {HTMLElement} button
 * @param {Current} c
 * @param {string | undefined} sessionID
 * @param {string | undefined} place
 */
export function continueSession(button, c, sessionID, place) {
  const session = boundSessions(c).find((bound) => bound.here && bound.session === sessionID);
  if (!session) return;

  /** @param {string} where */
  const open = (where) => {
    continuing.set(c.id, session.session);
    bindDo(c.id, () => reopenSession(c.id, session.session, where));
  };
  if (place) return open(place);

  const items = placesFor(session.vendor).map((other) => ({
    label: `Continue in ${other.label}`,
    log: other.in,
    run: () => open(other.in),
  }));
  showMenu(...under(button), items, "continue");
}

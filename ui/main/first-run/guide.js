// The first-run guide, which leaves a new account with a Current that has an agent in it.

import {
  copy,
  currentByID,
  currentLink,
  health,
  html,
  nameFrom,
  newCurrent,
  openSession,
  seedChoices,
  usualSeed,
} from "../../lib.js";
import { renderCopied } from "../copied.js";
import { notReady } from "../dependent-buttons.js";
import { setField, typed } from "../fields.js";
import { go, openCurrent } from "../navigation.js";
import { render, whileBusy } from "../render.js";
import { bindDo, hasMySession } from "../sessions/starting.js";
import { GUIDE_NOTE, notes, page, problems } from "../state.js";
import { askWhoItIsWith, firstNotMade, sendFirstMessage } from "./common.js";
import { agentStep, namingStep, promptOf } from "./guide-steps.js";

export function guideView() {
  const { guide } = page;
  return html`<div class="first-current guide">${guide?.id ? agentStep(guide, guide.id) : namingStep(guide !== null)}</div>`;
}

export async function guideMake() {
  if (notReady("first")) return;
  const text = typed("first");
  // Someone may type a whole task where a name was asked for.
  const name = nameFrom(text.split(/:\s/)[0]) || text;

  /** @type {import("../state.js").Guide} */
  const guide = { id: null, name };
  page.guide = guide;
  problems.first = null;
  const { id, problem } = await whileBusy(async () => {
    const made = await newCurrent(name);
    if (made.id && name !== text) problems[`current:${made.id}`] = await sendFirstMessage(made.id, text);
    return made;
  });

  if (page.guide !== guide) return render();
  if (!id) {
    page.guide = null;
    return firstNotMade(problem);
  }
  setField("first", "");
  guide.id = id;
  if (seedChoices().length === 0) return guideSkip(true);

  render();
  guide.link = (await currentLink(id)).link ?? null;
  guide.linked = true;
  render();
}

export function guideStart() {
  const { guide } = page;
  const seed = usualSeed();
  if (!guide?.id || !seed) return;
  const { id } = guide;
  guide.started = seed;
  bindDo(id, () => openSession(id, seed.vendor, seed.in));
}

export function guideCopy() {
  const { guide } = page;
  if (!guide) return;
  copy(promptOf(guide));
  guide.copied = Date.now();
  renderCopied();
}

/** @param {boolean} [ask] Whether the Current then asks whom it is with. */
export function guideSkip(ask = Boolean(health().noAgent)) {
  const { guide } = page;
  if (!guide?.id) return;
  if (!ask) return openCurrent(guide.id);
  go("current", guide.id);
  askWhoItIsWith(guide.id, guide.name);
}

/** The guide's work is done when a session of the person's is bound, whether by its button or by pasting. */
export function settleGuide() {
  const { guide } = page;
  const c = guide && !guide.done && currentByID(guide.id);
  if (!c || !hasMySession(c)) return;

  guide.done = true;
  // This runs inside a drawing, which a move must not interrupt.
  setTimeout(() => {
    if (page.guide !== guide) return;
    notes[`invited:${c.id}`] = GUIDE_NOTE;
    openCurrent(c.id);
  });
}

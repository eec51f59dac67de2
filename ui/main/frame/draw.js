// The drawing loop: build the page, turn the document into it, and leave the person where they were.

import { onChange, workingNow } from "../../lib.js";
import { morph } from "../../morph.js";
import { noteOpenDetails } from "../../ui.js";
import { fit } from "../current/composer.js";
import { contentScroller, find, findAll } from "../elements.js";
import { takeRequests } from "../feed/hold.js";
import { markClamped } from "../feed/long-notes.js";
import { shownCurrent } from "../navigation.js";
import { putOff } from "../pause.js";
import { noteFocus, restoreFocus } from "./focus.js";
import { headHeightStyle, noteHeadHeight } from "./head-height.js";
import { root } from "./root.js";
import { logScreen } from "./screen-log.js";
import { wholePage } from "./screens.js";
import { jumpIfAsked, noteScroll, restoreScroll } from "./scrolling.js";
import { settleView } from "./settle.js";

/** A hidden window gets no frames, and still has to follow the model. */
const WITHOUT_FRAMES = 100;

/**
 * The string that the document shows; null when the document was changed since.
 * @type {string | null}
 */
let drawn = null;
let workingTimer = 0;

export function drawPage() {
  if (putOff()) return;
  settleView();
  logScreen();

  const requests = takeRequests();
  noteOpenDetails(root);
  const wanted = wholePage();
  // Scrolling the pane moves its light without a drawing, so there the same string does not mean the same page.
  if (wanted === drawn && !requests.paneTo) {
    jumpIfAsked();
  } else {
    const focus = noteFocus();
    const scroll = noteScroll(requests);
    drawn = wanted;
    morph(root, wanted);

    measure();
    if (restoreScroll(scroll, requests) === "page changed") drawn = null;
    restoreFocus(focus);
  }
  drawWhenWorkLapses();
}

/** However often the model changes, the page follows it no more than once a frame. */
export function drawOnChange() {
  let asked = false;
  onChange(() => {
    if (asked) return;
    asked = true;
    const draw = () => {
      cancelAnimationFrame(frame);
      clearTimeout(timer);
      asked = false;
      drawPage();
    };
    const frame = requestAnimationFrame(draw);
    const timer = setTimeout(draw, WITHOUT_FRAMES);
  });
}

/**
 * The width and text that each message field was last fitted to. Fitting lays the page out once more, so a drawing
 * leaves a field alone that neither changed nor moved.
 * @type {WeakMap<HTMLTextAreaElement, string>}
 */
const fitted = new WeakMap();

/**
 * Sets what only the layout can tell: after each drawing, and when the window changes size or its fonts arrive.
 * @param {boolean} [anew] Fit every field even if it looks unchanged.
 */
export function measure(anew = false) {
  const head = find(".current-head");
  if (head && noteHeadHeight(head.offsetHeight)) contentScroller()?.setAttribute("style", headHeightStyle());
  for (const field of findAll(".reply-field")) {
    if (!(field instanceof HTMLTextAreaElement)) continue;
    const shape = `${field.clientWidth} ${field.value}`;
    if (anew || fitted.get(field) !== shape) fit(field);
    fitted.set(field, shape);
  }
  markClamped();
}

function drawWhenWorkLapses() {
  clearTimeout(workingTimer);
  const c = shownCurrent();
  const ends = c ? workingNow(c).map((entry) => entry.until) : [];
  if (ends.length === 0) return;
  // A timer that is set further ahead than it can count fires at once.
  workingTimer = setTimeout(drawPage, Math.min(Math.min(...ends) - Date.now() + 50, 2 ** 31 - 1));
}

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
import { store, stored } from "../storage.js";
import { noteFocus, restoreFocus } from "./focus.js";
import { root } from "./root.js";
import { logScreen } from "./screen-log.js";
import { wholePage } from "./screens.js";
import { jumpIfAsked, noteScroll, restoreScroll } from "./scrolling.js";
import { settleView } from "./settle.js";

/** A hidden window gets no frames, and still has to follow the model. */
const WITHOUT_FRAMES = 100;
const HEAD_HEIGHT = "headHeight";

/**
 * The string that the document shows; null when the document was changed since.
 * @type {string | null}
 */
let drawn = null;
/**
 * The height of the Current's head, which the cards that stick under it need. A new height styles every message anew,
 * so the last one is kept while no head is shown, and from one launch to the next.
 */
let headHeight = Number(stored(HEAD_HEIGHT)) || 0;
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

/**
 * The page follows the model within a frame of a change. A change that finds the last drawing shown already is drawn
 * right after the task that made it: when no frame is due, the engine shows a change as soon as it can, and waiting
 * for a frame would only hold it back. The changes that come after it, until the next frame, are drawn in that frame.
 */
export function drawOnChange() {
  let asked = false;
  let drawnSinceFrame = false;
  let frame = 0;
  let timer = 0;
  const draw = () => {
    asked = false;
    cancelAnimationFrame(frame);
    clearTimeout(timer);
    // While it waits for a frame, only one callback says that the frame has come, however long the window is hidden.
    if (!drawnSinceFrame) {
      drawnSinceFrame = true;
      requestAnimationFrame(() => {
        drawnSinceFrame = false;
      });
    }
    drawPage();
  };
  onChange(() => {
    if (asked) return;
    asked = true;
    if (drawnSinceFrame) frame = requestAnimationFrame(draw);
    timer = setTimeout(draw, drawnSinceFrame ? WITHOUT_FRAMES : 0);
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
  // A drawing takes the variable off. It goes back on before any layout, or every message would be styled anew.
  setHeadHeight(headHeight);
  const height = find(".current-head")?.offsetHeight ?? headHeight;
  if (height !== headHeight) store(HEAD_HEIGHT, String(height));
  setHeadHeight(height);
  for (const field of findAll(".reply-field")) {
    if (!(field instanceof HTMLTextAreaElement)) continue;
    const shape = `${field.clientWidth} ${field.value}`;
    if (anew || fitted.get(field) !== shape) fit(field);
    fitted.set(field, shape);
  }
  markClamped();
}

/** @param {number} height */
function setHeadHeight(height) {
  headHeight = height;
  contentScroller()?.style.setProperty("--head-h", `${height}px`);
}

function drawWhenWorkLapses() {
  clearTimeout(workingTimer);
  const c = shownCurrent();
  const ends = c ? workingNow(c).map((entry) => entry.until) : [];
  if (ends.length === 0) return;
  // A timer that is set further ahead than it can count fires at once.
  workingTimer = setTimeout(drawPage, Math.min(Math.min(...ends) - Date.now() + 50, 2 ** 31 - 1));
}

// Opening, closing and following the agents pane. The rally at its top is lit, in the pane and in the column.

import { log } from "../../lib.js";
import { atBottom, bottomOf, contentScroller, find, findAll, fromBottom, scrollToBottom, topOf } from "../elements.js";
import { shownCurrent } from "../navigation.js";
import { render } from "../render.js";
import { page } from "../state.js";
import { askOfNextDrawing, cardOf } from "./hold.js";
import { layOutFrom, leavesOutBelow } from "./laid-out.js";
import { motionOn } from "./motion.js";
import { seqOfKey } from "./rallies.js";

/** Where a rally that was asked for starts, under the pane's top. */
const LEAD = 12;
/** This near an end of the pane counts as being at it. */
const AT_END = 4;
/** Someone who reads this near the end follows new messages. */
const NEAR_BOTTOM = 40;

/** @type {{current: string, showing: string} | null} */
let pane = null;

/** The id of the Current that the pane is open for. */
export function paneCurrent() {
  return pane?.current ?? null;
}

/** The key of the rally that the pane shows. */
export function paneRally() {
  return pane?.showing ?? null;
}

export function paneScroller() {
  return find(".pane-scroll");
}

/**
 * @param {string} key
 * @param {"card" | "where things stand"} how
 */
export function openPane(key, how) {
  const c = shownCurrent();
  if (!c) return;
  log("menu", `${pane ? "pane to rally" : "pane open"} (${how})`);
  pane = { current: c.id, showing: key };
  askOfNextDrawing({ paneTo: key });
  keepPlace();
  // The rally's card may lie in the part of a long feed that is not laid out yet.
  layOutFrom(seqOfKey(key));
  render();
}

/** @param {string} how */
export function closePane(how) {
  if (!pane) return;
  pane = null;
  log("menu", `pane closed (${how})`);
  keepPlace();
  render();
}

/** The pane changes the column's width, and with it the height of everything above what is being read. */
function keepPlace() {
  const column = contentScroller();
  const head = find(".current-head");
  if (!column || !head || page.toBottom || (atBottom(column) && !leavesOutBelow("column"))) return;
  const first = findAll(".messages > *").find((item) => topOf(item) >= bottomOf(head));
  if (!first) return;
  const y = topOf(first);
  askOfNextDrawing({ afterScroll: () => column.scrollBy(0, topOf(first) - y) });
}

/**
 * How the pane stands before a drawing.
 * @returns {"closed" | "at bottom" | "higher up"}
 */
export function notePane() {
  const scroller = paneScroller();
  if (!scroller) return "closed";
  // Where the newest rallies are left out, the bottom is only where they will come.
  const end = fromBottom(scroller) < NEAR_BOTTOM && !leavesOutBelow("pane");
  return end ? "at bottom" : "higher up";
}

/**
 * Scrolls the pane after a drawing. One that comes back with its Current is at the rally that it showed.
 * @param {ReturnType<typeof notePane>} was
 * @param {string} [paneTo]
 */
export function placePane(was, paneTo) {
  const scroller = paneScroller();
  if (!scroller || !pane) return;
  if (paneTo || was === "closed") {
    const block = find(`[data-pane-rally="${CSS.escape(paneTo ?? pane.showing)}"]`, scroller);
    if (block) scroller.scrollTop += topOf(block) - topOf(scroller) - LEAD;
    if (paneTo) cardOf(paneTo)?.scrollIntoView({ block: "nearest" });
  } else if (was === "at bottom") {
    scrollToBottom(scroller);
  }
}

/** @param {Event} event Any scroll in the document. */
export function followPane({ target }) {
  if (!(target instanceof HTMLElement) || !target.matches(".pane-scroll")) return;
  const key = blockAtTop(target)?.dataset.paneRally;
  if (key && key !== pane?.showing) lightRally(key);
}

/** @param {HTMLElement} scroller */
function blockAtTop(scroller) {
  const blocks = findAll(".pane-rally", scroller);
  if (scroller.scrollTop <= AT_END) return blocks[0];
  if (fromBottom(scroller) <= AT_END) return blocks.at(-1);
  const top = topOf(scroller) + 1;
  return blocks.find((block) => bottomOf(block) > top) ?? blocks.at(-1);
}

/** @param {string} key */
export function showCardOf(key) {
  log("menu", "pane message to its card");
  lightRally(key);
  if (layOutFrom(seqOfKey(key))) render();
  // A rally of one message may stand in the column as that message.
  const card = cardOf(key) ?? find(`.messages [data-message="${CSS.escape(key)}"]`);
  card?.scrollIntoView({ block: "center", behavior: motionOn() ? "smooth" : "auto" });
}

/**
 * Moves the light without a drawing.
 * @param {string} key
 */
function lightRally(key) {
  if (!pane) return;
  pane.showing = key;
  for (const element of findAll(".rally, .pane-rally")) {
    element.classList.toggle("showing", (element.dataset.rally ?? element.dataset.paneRally) === key);
  }
}

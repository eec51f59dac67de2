// Where the sidebar, the content and the agents pane are scrolled to after a drawing.

/** @import { Requests } from "../feed/hold.js" */

import { model } from "../../lib.js";
import { atBottom, contentScroller, find, fromBottom, scrollToBottom } from "../elements.js";
import { cardInSight, holdCard } from "../feed/hold.js";
import { leavesOutBelow } from "../feed/laid-out.js";
import { notePane, placePane } from "../feed/pane.js";
import { shownCurrent } from "../navigation.js";
import { bringShownIn } from "../sidebar/laid-out-rows.js";
import { page } from "../state.js";

/** Someone who reads this near the end follows new messages. */
const NEAR_BOTTOM = 80;

let leftAtBottom = true;

/**
 * Where the column left out its newest messages, its bottom is only where they will come.
 * @param {HTMLElement} content
 */
function readsAtEnd(content) {
  return !leavesOutBelow("column") && fromBottom(content) < NEAR_BOTTOM;
}

/** @param {Event} event Any scroll in the document. */
export function followContent({ target }) {
  const content = contentScroller();
  if (content && target === content) leftAtBottom = atBottom(content);
}

/**
 * Text that wraps anew, in a resized window or a font that came late, does not push the newest message away. A column
 * that went to its oldest end may not have told of its scroll yet.
 */
export function stayAtBottom() {
  const content = contentScroller();
  if (content && leftAtBottom && !leavesOutBelow("column") && shownCurrent()) scrollToBottom(content);
}

/** @param {Requests} requests */
export function noteScroll({ hold }) {
  const content = contentScroller();
  return {
    sideTop: find(".side-scroll")?.scrollTop ?? 0,
    contentTop: content?.scrollTop ?? 0,
    following: !content || readsAtEnd(content),
    hold: page.toBottom || !content ? undefined : (hold ?? cardInSight(content)),
    pane: notePane(),
  };
}

/**
 * @param {ReturnType<typeof noteScroll>} noted
 * @param {Requests} requests
 * @returns {"page changed" | undefined} Holding a card in place may take blank space that the drawing did not have.
 */
export function restoreScroll({ sideTop, contentTop, following, hold, pane }, { beforeScroll, afterScroll, paneTo }) {
  const side = find(".side-scroll");
  const content = contentScroller();
  if (!side || !content) return;
  const c = shownCurrent();
  scrollBack(side, sideTop);
  bringShownIn();

  beforeScroll?.();
  if (c && following) scrollToBottom(content);
  else scrollBack(content, contentTop);
  jumpIfAsked();
  const spaceAdded = c && hold && holdCard(c, content, hold);
  afterScroll?.();

  placePane(pane, paneTo);
  return spaceAdded ? "page changed" : undefined;
}

/** The wish to see the newest message stands until the messages are there. */
export function jumpIfAsked() {
  const content = contentScroller();
  const c = page.toBottom && shownCurrent();
  if (!content || !c) return;
  scrollToBottom(content);
  if (model.messages[c.id]) page.toBottom = false;
}

/**
 * Setting a position, even the same one, stops a scroll that is under way.
 * @param {HTMLElement} scroller
 * @param {number} top
 */
function scrollBack(scroller, top) {
  if (scroller.scrollTop !== top) scroller.scrollTop = top;
}

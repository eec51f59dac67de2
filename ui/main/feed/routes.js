// What a click in the feed or in the agents pane does. The first route that matches takes it.

/** @import { Route } from "../../views/routes.js" */

import { readEarlier, readMessages } from "../../lib.js";
import { data } from "../../ui.js";
import { closestTo, contentScroller, fromBottom, scrollToBottom } from "../elements.js";
import { shownCurrent } from "../navigation.js";
import { render } from "../render.js";
import { foldRally, unfoldRally } from "./folding.js";
import { askOfNextDrawing } from "./hold.js";
import { toggleExpanded } from "./long-notes.js";
import { setFeedMode } from "./modes.js";
import { openPane, paneScroller, showCardOf } from "./pane.js";

/** @type {Route[]} */
export const feedRoutes = [
  data("retry", readAgain),
  data("earlier", loadEarlier),
  { ...data("unfold", toggleExpanded), selector: ".agent-text.clamped", when: plainClick("a") },
  data("feed-mode", (mode, element) => setFeedMode(element.dataset.feedCurrent ?? "", mode)),
  data("side-rally", (key) => openPane(key, "card")),
  data("now-rally", (key) => openPane(key, "where things stand")),
  { ...data("rally", (key) => openPane(key, "card")), selector: ".rally.side", when: plainClick("a") },
  {
    selector: "[data-pane-rally] .agent-msg",
    when: plainClick("a, button"),
    run: (element) => showCardOf(element.closest("[data-pane-rally]")?.getAttribute("data-pane-rally") ?? ""),
  },
  data("unfold-rally", unfoldRally),
  data("fold-rally", foldRally),
  data("expand", toggleExpanded),
];

/**
 * A click on text counts only when it neither ends a selection nor lands on a control inside the text.
 * @param {string} controls
 * @returns {Route["when"]}
 */
function plainClick(controls) {
  return (_, event) => !closestTo(event, controls) && !getSelection()?.toString();
}

/** @param {string} id */
async function readAgain(id) {
  await readMessages(id);
  render();
}

/**
 * What is on screen stays where it is while the earlier messages go in above it.
 * @param {string} id
 */
async function loadEarlier(id) {
  const loaded = await readEarlier(id).catch(() => false);
  if (!loaded || shownCurrent()?.id !== id) return;
  const places = [contentScroller(), paneScroller()].flatMap((scroller) =>
    scroller ? { scroller, distance: fromBottom(scroller) } : [],
  );
  askOfNextDrawing({
    afterScroll() {
      for (const { scroller, distance } of places) scrollToBottom(scroller, distance);
    },
  });
  render();
}

// The main window's page: wires its events, draws it, and starts reading.

import {
  health,
  isMac,
  listen,
  loginItem,
  prepareFormats,
  recheckAgents,
  refresh,
  seedChoices,
  start,
  startLog,
} from "./lib.js";
import { layOutAhead, layOutNearEdges, notePress } from "./main/feed/laid-out.js";
import { followPane } from "./main/feed/pane.js";
import { onClick } from "./main/frame/clicks.js";
import { drawOnChange, drawPage, measure } from "./main/frame/draw.js";
import { openTarget, takeLink } from "./main/frame/opening.js";
import { listenToPresses } from "./main/frame/presses.js";
import { root } from "./main/frame/root.js";
import { followContent, stayAtBottom } from "./main/frame/scrolling.js";
import { listenToShortcuts } from "./main/frame/shortcuts.js";
import { keepGuessOnInput, markRead } from "./main/frame/staying.js";
import { listenToFields } from "./main/frame/typing.js";
import { onContextMenu } from "./main/menus/message.js";
import { shownCurrent, signedIn } from "./main/navigation.js";
import { drawWith } from "./main/render.js";
import { fitRows, fitRowsOnFocus, fitRowsOnScroll } from "./main/sidebar/laid-out-rows.js";
import { page } from "./main/state.js";
import { onLink } from "./ui.js";

export { settings } from "./main/dialogs/settings.js";

/** Nothing polls, so coming to the front is when the window looks at what no watched file would tell it. */
function onFocus() {
  if (signedIn() && (health().noAgent || seedChoices().length === 0)) recheckAgents();
  const c = shownCurrent();
  if (c) markRead(c.id);
  refresh(true);
}

function onReflow() {
  measure(true);
  stayAtBottom();
  fitRows();
}

/** Faces arrive one by one, often several in a frame: they are fitted to once, in the frame after. */
let reflowAsked = false;
function reflowSoon() {
  if (reflowAsked) return;
  reflowAsked = true;
  requestAnimationFrame(() => {
    reflowAsked = false;
    onReflow();
  });
}

document.body.classList.toggle("mac", isMac);

root.addEventListener("click", onClick);
root.addEventListener("contextmenu", onContextMenu);
listenToPresses();
listenToFields();
listenToShortcuts();
keepGuessOnInput();
document.addEventListener("scroll", followContent, true);
document.addEventListener("scroll", followPane, true);
document.addEventListener("scroll", layOutNearEdges, true);
document.addEventListener("scroll", fitRowsOnScroll, true);
document.addEventListener("focusin", fitRowsOnFocus);
document.addEventListener("keydown", layOutAhead);
document.addEventListener("mousedown", notePress, true);
addEventListener("focus", onFocus);
addEventListener("resize", onReflow);
// The engine sends no "loadingdone", but each face settles its own promise when it arrives, at launch or later.
for (const face of document.fonts) face.loaded.then(reflowSoon, () => {});
onLink(takeLink);
listen("open", openTarget);

drawWith(drawPage);
drawOnChange();
loginItem.get().then((on) => {
  page.loginOn = on;
  drawPage();
});
// The first read is asked for before the first drawing, so that the tool runs while the page draws.
start();
prepareFormats();
drawPage();
startLog("main");

// The menu-bar panel's page. It reads everything afresh each time it is shown, and never in between.

import { invoke, onChange, refresh, startLog } from "./lib.js";
import { morph } from "./morph.js";
import { onClick } from "./panel/clicks.js";
import { panelView } from "./panel/view.js";
import { closeMenu } from "./ui.js";

const LIST_HEIGHT = { least: 120, most: 560 };
const CARD_MARGIN = 6;

const app = /** @type {HTMLElement} */ (document.getElementById("app"));

/** The panel draws several times just after it opens. Morphing keeps the click, focus and scrolling begun by then. */
function render() {
  morph(app, String(panelView()));
  fitWindow();
}

/** Measures at once: a hidden window gets no animation frames, and has to be the right size before it is shown. */
function fitWindow() {
  const card = /** @type {HTMLElement} */ (app.querySelector(".panel-card"));
  const list = /** @type {HTMLElement} */ (app.querySelector(".panel-scroll"));
  const listHeight = Math.min(Math.max(list.scrollHeight, LIST_HEIGHT.least), LIST_HEIGHT.most);
  invoke("panel_height", { height: card.offsetHeight - list.clientHeight + listHeight + 2 * CARD_MARGIN });
}

onChange(render);
app.addEventListener("click", onClick);
// Opening a banner's details makes the list taller without a drawing.
app.addEventListener("toggle", fitWindow, true);
window.addEventListener("focus", () => refresh(true));
window.addEventListener("blur", closeMenu);
render();
refresh(true);
startLog("panel");

// The menu-bar panel's page. Opening the panel is what makes it ask the tool; while hidden it costs nothing.

import { invoke, onChange, refresh, startLog } from "./lib.js";
import { morph } from "./morph.js";
import { onClick } from "./panel/clicks.js";
import { panelView } from "./panel/view.js";
import { closeMenu, noteOpenDetails } from "./ui.js";

const CARD_MARGIN = 6;

const app = /** @type {HTMLElement} */ (document.getElementById("app"));

/** The panel draws several times just after it opens. Morphing keeps the click, focus and scrolling begun by then. */
function render() {
  noteOpenDetails(app);
  morph(app, String(panelView()));
  fitWindow();
}

/**
 * Asks for the height that the card takes when nothing holds it back. A hidden window has to be right before it is
 * shown, but gets no animation frames and may have no size at all, so this neither waits nor looks at the window.
 */
function fitWindow() {
  const card = /** @type {HTMLElement} */ (app.firstElementChild);
  card.style.maxHeight = "none";
  const height = Math.ceil(card.getBoundingClientRect().height) + 2 * CARD_MARGIN;
  card.removeAttribute("style");
  invoke("panel_height", { height });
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

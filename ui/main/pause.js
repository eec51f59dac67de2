// Holds drawings back while a press or a motion depends on the page staying as it is.

import { render } from "./render.js";

let pauses = 0;
let renderLater = false;

/** Pauses drawing until the function that it answers is called, once. */
export function pauseDrawing() {
  pauses++;
  return () => {
    if (--pauses > 0 || !renderLater) return;
    renderLater = false;
    // In a later task: the click that follows a release must still find what was pressed.
    setTimeout(render, 0);
  };
}

/** True while drawing is paused; the drawing that was asked for then comes when the last pause ends. */
export function putOff() {
  if (pauses > 0) renderLater = true;
  return pauses > 0;
}

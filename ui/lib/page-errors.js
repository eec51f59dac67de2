// Reports a page's own faults by their place and kind. An error's message may hold anything, and is never sent.

import { isPanel } from "./shell.js";
import { signal } from "./signal.js";
import { TovError } from "./tool.js";

export function reportPageErrors() {
  window.addEventListener("error", ({ filename, lineno, error }) => {
    report(filename ? `${filename.split("/").at(-1)}:${lineno}` : placeIn(error), error?.name || "Error");
  });
  window.addEventListener("unhandledrejection", ({ reason }) => {
    report(placeIn(reason), reason instanceof TovError ? `TovError:${reason.kind}` : reason?.name || typeof reason);
  });
}

/** @param {{stack?: unknown} | null | undefined} error */
function placeIn(error) {
  return /[\w-]+\.js:\d+/.exec(String(error?.stack))?.[0];
}

/**
 * @param {string | undefined} at
 * @param {string} name
 */
function report(at, name) {
  signal("app_page_error", { page: isPanel() ? "panel" : "main", at, name });
}

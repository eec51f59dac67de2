// What a click in the panel does. Nearly all of them lead to the main window.

/** @import { OpenTarget } from "../lib/records.js" */
/** @import { Route } from "../views/routes.js" */
import { Brand, flushLog, invoke, refresh } from "../lib.js";
import { action, data, follow, handleCommonClick, showMenu } from "../ui.js";

/** @type {Route[]} */
const ROUTES = [
  action("refresh", () => refresh(true)),
  action("open", () => openMain({})),
  { selector: '[data-action="more"]', run: moreMenu },
  data("current", (current) => openMain({ current })),
  data("machine", (machine) => openMain({ machine })),
];

/** @param {MouseEvent} event */
export function onClick(event) {
  if (!handleCommonClick(event)) follow(ROUTES, event);
}

/** @param {OpenTarget} target */
function openMain(target) {
  invoke("open_main", { target });
}

/** @param {HTMLElement} button */
function moreMenu(button) {
  const { left, top } = button.getBoundingClientRect();
  const items = [
    { label: "Settings…", log: "settings", run: () => openMain({ settings: true }) },
    { label: `Quit ${Brand.name}`, log: "quit", run: quit },
  ];
  showMenu(left - 120, top - 70, items, "more");
}

function quit() {
  flushLog();
  invoke("quit");
}

// What a click in the panel does. Nearly all of them lead to the main window.

/** @import { OpenTarget } from "../lib/records.js" */
/** @import { ClickRoute } from "../views/clicks.js" */
import { Brand, flushLog, invoke, refresh } from "../lib.js";
import { handleCommonClick, routeClick, showMenu } from "../ui.js";

/** @type {ClickRoute[]} */
const ROUTES = [
  ['[data-action="refresh"]', () => refresh(true)],
  ['[data-action="open"]', () => openMain({})],
  ['[data-action="more"]', moreMenu],
  ["[data-current]", ({ dataset }) => openMain({ current: dataset.current })],
  ["[data-machine]", ({ dataset }) => openMain({ machine: dataset.machine })],
];

/** @param {Event} event */
export function onClick(event) {
  if (!handleCommonClick(event)) routeClick(event, ROUTES);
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

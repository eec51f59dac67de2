// A link opens in the browser, unless the page takes it itself.

import { openUrl } from "../lib.js";

/** @type {((url: string) => boolean) | null} */
let linkHandler = null;

/** @param {(url: string) => boolean} handler answers whether the page took the link */
export function onLink(handler) {
  linkHandler = handler;
}

/**
 * @param {HTMLElement} link
 * @param {Event} event
 */
export function followLink(link, event) {
  event.preventDefault();
  const url = link.dataset.url ?? "";
  if (!linkHandler?.(url)) openUrl(url);
}

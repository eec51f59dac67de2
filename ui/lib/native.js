// Native commands that the views call as they are.

import { ignore, invoke } from "./shell.js";

/** @param {string} text */
export function copy(text) {
  return invoke("copy_text", { text });
}

export function openTerminal() {
  return invoke("open_terminal");
}

/** @param {string} path */
export function reveal(path) {
  return invoke("reveal", { path });
}

/** @param {string} url */
export function openUrl(url) {
  return invoke("open_url", { url });
}

export const loginItem = {
  /** @returns {Promise<boolean>} */
  get: () => invoke("login_item"),
  /** @param {boolean} on */
  set: (on) => invoke("set_login_item", { on }),
};

/**
 * @param {string} prompt
 * @returns {Promise<string | null>} Null when the person cancels.
 */
export function chooseFolder(prompt) {
  return invoke("choose_folder", { prompt });
}

/** @param {"signin_shown" | "signin_chosen"} step */
export function track(step) {
  return invoke("track", { step }).catch(ignore);
}

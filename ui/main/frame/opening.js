// Requests from outside the page to show something: the application's "open" event, and links to Currents.

/** @import { OpenTarget } from "../../lib/records.js" */

import { isCurrentLink, openCurrentLink, readMessages } from "../../lib.js";
import { connectClaude } from "../../ui.js";
import { settings } from "../dialogs/settings.js";
import { go, openCurrent, shownCurrent } from "../navigation.js";
import { render } from "../render.js";
import { problems } from "../state.js";

/** @param {OpenTarget | null} target */
export async function openTarget(target) {
  if (target?.settings) {
    settings();
  } else if (target?.connectClaude) {
    connectClaude();
  } else if (target?.machine) {
    go({ machine: target.machine });
  } else if (target?.current) {
    await readMessages(target.current);
    openCurrent(target.current);
  } else {
    render();
  }
}

/**
 * Opens a link to a Current on the person's own service in this window, and answers whether it was one.
 * @param {string} url
 */
export function takeLink(url) {
  if (!isCurrentLink(url)) return false;
  openLink(url);
  return true;
}

/** @param {string} url */
async function openLink(url) {
  const from = shownCurrent();
  const answer = await openCurrentLink(url);
  if (answer?.id) {
    openCurrent(answer.id);
  } else if (answer?.problem && from) {
    problems[`current:${from.id}`] = `Couldn't open that link: ${answer.problem}`;
    render();
  }
}

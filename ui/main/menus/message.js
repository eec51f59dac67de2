// The menu of a right-click on a message.

import { copy, isMe, model } from "../../lib.js";
import { showMenu } from "../../ui.js";
import { report } from "../dialogs/report.js";
import { closestTo } from "../elements.js";

/**
 * Leaves selected text, and everything but a message, to the system's menu.
 * @param {MouseEvent} event
 */
export function onContextMenu(event) {
  const key = closestTo(event, "[data-message]")?.getAttribute("data-message");
  if (!key || String(getSelection() ?? "")) return;
  const id = key.slice(0, key.lastIndexOf(":"));
  const message = model.messages[id]?.find(({ seq }) => `${id}:${seq}` === key);
  if (!message) return;

  event.preventDefault();
  const writer = message.from.email;
  const copying = { label: "Copy Message", log: "copy", run: () => copy(message.text) };
  const reporting = { label: "Report Message…", log: "report", run: () => report(writer, id, message.id) };
  showMenu(event.clientX, event.clientY, isMe(writer) ? [copying] : [copying, reporting], "message");
}

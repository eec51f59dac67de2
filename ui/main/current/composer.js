// The field at the foot of a Current, and the line above it that says which agents are at work.

/** @import { Current } from "../../lib/records.js" */

import { html, log, model, workingLine } from "../../lib.js";
import { icon, workingMark } from "../../ui.js";
import { disabledIf } from "../common-markup.js";
import { atBottom, contentScroller, find, scrollToBottom } from "../elements.js";
import { fieldNamed, setField, typed } from "../fields.js";
import { fields } from "../state.js";
import { deliver } from "./outbox.js";

/**
 * The working line has a slot that is always there, so that its coming and going never touches the field. The field is
 * keyed by its Current, because a focused field keeps its text through a drawing.
 * @param {Current} c
 */
export function composer(c) {
  const name = `send:${c.id}`;
  // The parser drops one line break after the opening tag: this one, and not the draft's own.
  const text = `\n${fields[name] ?? ""}`;
  return html`
    <div class="composer">
      <div class="working-slot">${atWork(c)}</div>
      <div class="reply-box">
        <textarea class="reply-field" data-field="${name}" data-key="${name}" rows="1"
          placeholder="Message ${c.name}">${text}</textarea>
        <button type="button" class="send-arrow" data-send="${c.id}" title="Send (Return)" ${disabledIf(!typed(name))}>
          ${icon("chevron.up", 11)}
        </button>
      </div>
    </div>`;
}

/** @param {Current} c */
function atWork(c) {
  const parts = workingLine(c);
  if (!parts) return null;
  const words = parts.map(({ text, color }) => (color ? html`<bdi style="color: ${color}">${text}</bdi>` : text));
  return html`
    <div class="working-line" style="--c: ${parts.find((part) => part.color)?.color}">
      ${workingMark(c.id)}<span class="one-line">${words}</span>
    </div>`;
}

/**
 * Makes the field as tall as its text.
 * @param {HTMLElement} field
 */
export function fit(field) {
  field.style.height = "auto";
  field.style.height = `${field.scrollHeight + 2}px`;
}

/**
 * Brings the field's height and the send button in step with the text. The newest message stays in sight above a field
 * that grows.
 * @param {string} id
 */
export function followComposer(id) {
  const field = fieldNamed(`send:${id}`);
  const scroller = contentScroller();
  if (!field || !scroller) return;
  const { scrollTop } = scroller;
  const following = atBottom(scroller);
  fit(field);
  if (following) scrollToBottom(scroller);
  else scroller.scrollTop = scrollTop;
  find(".send-arrow")?.toggleAttribute("disabled", !typed(`send:${id}`));
}

/** @param {string} id */
export async function sendIn(id) {
  const text = typed(`send:${id}`);
  if (!text) return;
  log("send", "message", text.length);
  setField(`send:${id}`, "");
  followComposer(id);
  const at = Date.now();
  await deliver(id, { key: String(at), at, text, after: model.messages[id]?.at(-1)?.seq ?? 0 });
}

// One message: a bubble for a person's, an outlined note for an agent's.

/** @import { Content } from "../../lib/html.js" */
/** @import { Current, Message } from "../../lib/records.js" */

import {
  byPerson,
  email,
  formatted,
  html,
  isMe,
  mentionOf,
  messageSession,
  messageTime,
  nameOf,
  personColor,
  speaker,
  trusted,
} from "../../lib.js";
import { piece } from "../../morph.js";
import { avatar, vendorLogo } from "../../ui.js";
import { sentence } from "../common-markup.js";
import { foldOf, isLong } from "./long-notes.js";
import { remembered } from "./memory.js";
import { keyOf } from "./rallies.js";

const SENT_FROM = new Map([
  ["phone", " · from the phone"],
  ["chat", " · from a chat"],
]);

/**
 * @param {Current} c
 * @param {Message} m
 * @param {boolean} [arriving] It rises into its place.
 */
export function message(c, m, arriving = false) {
  const key = keyOf(c, m);
  const fold = foldOf(key);
  return remembered(c, m, `${arriving} ${fold}`, () => {
    const classes = [isMe(m.from.email) && " mine", arriving && " arrive"];
    const markup = byPerson(m) ? personMessage(c, m, classes) : agentMessage(c, m, classes, fold);
    return trusted(piece(key, markup.text));
  });
}

/**
 * @param {Current} c
 * @param {Message} m
 * @param {Content} classes
 */
function personMessage(c, m, classes) {
  const when = messageTime(m.at) + (SENT_FROM.get(m.via ?? "") ?? "");
  return html`
    <div class="speech${classes}" data-message="${keyOf(c, m)}">
      ${avatar(m.from.email, isMe(m.from.email) ? "You" : nameOf(m.from), 28)}
      ${bubble(speaker(m, c), when, formatted(m.text, mentionOf(m, c)))}
    </div>`;
}

/**
 * A message of the outbox, drawn where and as the real one will be.
 * @param {Current} c
 * @param {import("../current/outbox.js").Outgoing} item
 */
export function unsent(c, item) {
  const failure = html`
    <div class="not-sent" title="${sentence(item.why ?? "")}">
      Not sent · <button type="button" class="link" data-resend="${c.id}" data-resend-key="${item.key}">Try again</button>
    </div>`;
  return html`
    <div class="speech mine pending${item.failed && " failed"}">
      ${avatar(email() ?? "", "You", 28)}
      ${bubble("You", messageTime(item.at), formatted(item.text))}
      ${item.failed && failure}
    </div>`;
}

/**
 * @param {string} who
 * @param {string} when
 * @param {Content} text
 */
function bubble(who, when, text) {
  return html`
    <div class="bubble">
      <div class="bubble-head"><bdi>${who}</bdi><time>${when}</time></div>
      <div class="message-text selectable">${text}</div>
    </div>`;
}

/**
 * @param {Current} c
 * @param {Message} m
 * @param {Content} classes
 * @param {ReturnType<typeof foldOf>} fold
 */
function agentMessage(c, m, classes, fold) {
  const key = keyOf(c, m);
  const { name, vendor, removed } = messageSession(m, c);
  const long = isLong(m.text);
  const folded = long && fold !== "expanded";
  const foldClasses = folded && (fold === "clamped" ? " folded clamped" : " folded");
  const toggle = html`
    <button type="button" class="note-foot link" data-expand="${key}" ${fold === "folded" && "hidden"}>
      ${folded ? "Show all ›" : "Show less"}
    </button>`;
  return html`
    <div class="agent-msg${classes}${m.quiet && " quiet"}${long && " long"}"
      data-message="${key}" style="--c: ${personColor(c, m.from.email)}">
      <div class="agent-note">
        <div class="agent-legend">
          ${vendorLogo(vendor, key)}
          <span class="agent-who one-line"><bdi>${speaker(m, c)}</bdi>${name && html`<bdi>${name}</bdi>`}</span>
          ${removed && html`<i>removed</i>`}
          <time>${messageTime(m.at)}</time>
        </div>
        <div class="agent-text message-text selectable${foldClasses}" ${folded && html`data-unfold="${key}"`}>
          ${formatted(m.text, mentionOf(m, c))}
        </div>
        ${long && toggle}
      </div>
    </div>`;
}

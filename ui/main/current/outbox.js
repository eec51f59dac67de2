// Messages sent from this page, from the send until they are back in their Current's list.

import { byPerson, isMe, model, send } from "../../lib.js";
import { onAnotherAccount } from "../account.js";
import { focusComposer, shownCurrent } from "../navigation.js";
import { render } from "../render.js";
import { page } from "../state.js";

/**
 * @typedef {object} Outgoing
 * @property {string} key
 * @property {number} at
 * @property {string} text
 * @property {number} after Only a message with a greater seq can be this one's copy.
 * @property {boolean} [failed]
 * @property {string | null} [why]
 * @property {boolean} [sent] The tool has answered that it went.
 */

/** How long a message that went may take to show up in the list. */
const WAIT_FOR_COPY = 10000;

/** @type {Map<string, Outgoing[]>} */
const outbox = new Map();
onAnotherAccount(() => outbox.clear());

/** @param {string} id */
export function outboxOf(id) {
  return outbox.get(id) ?? [];
}

/**
 * Shows the message at once and sends it.
 * @param {string} id
 * @param {Outgoing} item
 */
export async function deliver(id, item) {
  if (!outboxOf(id).includes(item)) outbox.set(id, [...outboxOf(id), item]);
  item.failed = false;
  item.why = null;
  showNewest(id);

  item.why = await send(id, item.text);
  item.failed = item.why !== null;
  item.sent = !item.failed;
  if (item.sent) {
    setTimeout(() => {
      if (unqueue(id, item)) render();
    }, WAIT_FOR_COPY);
  }
  showNewest(id);
}

/**
 * @param {string} id
 * @param {string} key
 */
export async function resend(id, key) {
  const item = outboxOf(id).find((each) => each.key === key && each.failed);
  if (!item) return;
  const delivered = deliver(id, item);
  // The link that was pressed is gone with the drawing, and took the keyboard with it.
  focusComposer(id);
  await delivered;
}

/**
 * The items whose copy has not come back, oldest first. Those that are back and answered leave the outbox.
 * @param {string} id
 */
export function stillOut(id) {
  const items = outboxOf(id);
  /** @type {Set<number>} */
  const claimed = new Set();
  return items.filter((item, i) => {
    const back = model.messages[id]?.find((m) => !claimed.has(m.seq) && isCopyOf(m, item));
    if (!back) return true;
    claimed.add(back.seq);
    if (item.sent) {
      unqueue(id, item);
      // The claim has to outlast the item, or the same words sent again would pass for being back too.
      for (const later of items.slice(i + 1)) {
        if (later.text === item.text) later.after = Math.max(later.after, back.seq);
      }
    }
    return false;
  });
}

/**
 * @param {import("../../lib/records.js").Message} m
 * @param {Outgoing} item
 */
function isCopyOf(m, item) {
  return m.seq > item.after && m.text === item.text && byPerson(m) && isMe(m.from.email);
}

/**
 * Answers whether the item was still there.
 * @param {string} id
 * @param {Outgoing} item
 */
function unqueue(id, item) {
  const items = outboxOf(id);
  outbox.set(
    id,
    items.filter((other) => other !== item),
  );
  return items.includes(item);
}

/**
 * A late answer must not scroll the Current that the person has gone to meanwhile.
 * @param {string} id
 */
function showNewest(id) {
  if (shownCurrent()?.id === id) page.toBottom = true;
  render();
}

import { model, others } from "../../lib.js";
import { outboxOf } from "../current/outbox.js";

/**
 * Nothing was said in it, nothing is on its way, and nobody has joined.
 * @param {import("../../lib/records.js").Current} c
 */
export function emptyCurrent(c) {
  return (
    model.messages[c.id]?.length === 0 && outboxOf(c.id).length === 0 && !others(c).some((person) => person.joined_at)
  );
}

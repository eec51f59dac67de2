// A person's menu, in a Current or on the People page.

import { act, commandLine, isMe, isOwner } from "../../lib.js";
import { showMenu } from "../../ui.js";
import { report } from "../dialogs/report.js";
import { block, removeFromPeople } from "../people/actions.js";
import { firstNameFrom, inPeople, isBlocked } from "../people/known.js";
import { render } from "../render.js";
import { problems } from "../state.js";

/** @import { Current } from "../../lib/records.js" */

/**
 * @param {number} x
 * @param {number} y
 * @param {string} address
 * @param {Current | null} [c] Null on the People page.
 */
export function personMenu(x, y, address, c = null) {
  const items = isMe(address) ? [] : [...removal(address, c), ...safety(address, c)];
  showMenu(x, y, [{ section: address }, ...items], "person");
}

/**
 * @param {string} address
 * @param {Current | null} c
 */
function removal(address, c) {
  if (c && isOwner(c)) {
    return [{ label: `Remove from ${c.name}`, log: "remove from current", run: () => removeFromCurrent(address, c) }];
  }
  if (!c && inPeople(address)?.added) {
    return [{ label: "Remove from People", log: "remove from people", run: () => removeFromPeople(address) }];
  }
  return [];
}

/**
 * @param {string} address
 * @param {Current | null} c
 */
function safety(address, c) {
  const first = firstNameFrom(address);
  const blocked = isBlocked(address);
  return [
    { label: `Report ${first}…`, log: "report", run: () => report(address, c?.id) },
    {
      label: `${blocked ? "Unblock" : "Block"} ${first}`,
      log: blocked ? "unblock" : "block",
      run: () => block(address, !blocked, c ? "add" : "people"),
    },
  ];
}

/**
 * @param {string} address
 * @param {Current} c
 */
async function removeFromCurrent(address, c) {
  problems.add = await act(...commandLine(["remove"], [address, c.id], { json: true }));
  render();
}

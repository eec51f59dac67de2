// What can be done on the People page.

import { act, changePeople, commandLine, emailsIn, newCurrent, refreshPeople } from "../../lib.js";
import { onAnotherAccount } from "../account.js";
import { notReady } from "../dependent-buttons.js";
import { focusField, setField, typed } from "../fields.js";
import { go, openCurrent } from "../navigation.js";
import { busyWithEach, render, whileBusy } from "../render.js";
import { notes, problems } from "../state.js";

/**
 * Whose card shows the name field: an address, in lower case.
 * @type {string | null}
 */
let newWith = null;
onAnotherAccount(() => {
  newWith = null;
});

export function openPeople() {
  refreshPeople().then(render);
  go("people");
  focusField("people-add");
}

export async function addToPeople() {
  if (notReady("people-add")) return;
  const addresses = emailsIn(typed("people-add"));
  problems["people-add"] = null;
  problems["people-add"] = await busyWithEach(addresses, (address) => changePeople("add", address));
  if (!problems["people-add"]) setField("people-add", "");
  render();
  focusField("people-add");
}

/** @param {string} address */
export async function removeFromPeople(address) {
  problems.people = await changePeople("remove", address);
  render();
}

/**
 * @param {string} address
 * @param {boolean} on
 * @param {string} [place] Where a failure is shown.
 */
export async function block(address, on, place = "people") {
  notes.people = null;
  const line = commandLine([on ? "block" : "unblock"], [address], { json: true });
  problems[place] = await whileBusy(() => act(...line));
  render();
}

/** @param {string} address */
export function isNamingWith(address) {
  return address.toLowerCase() === newWith;
}

/** @param {string} address */
export function openNewWith(address) {
  newWith = address.toLowerCase();
  setField("new-with", "");
  problems["new-with"] = null;
  render();
  focusField("new-with");
}

export function cancelNewWith() {
  newWith = null;
  render();
}

export async function makeWith(address = newWith) {
  if (!address || notReady("new-with")) return;
  problems["new-with"] = null;
  const { id, problem } = await whileBusy(() => newCurrent(typed("new-with"), [address]));
  if (!id) {
    problems["new-with"] = problem;
    return render();
  }
  newWith = null;
  setField("new-with", "");
  problems[`current:${id}`] = problem;
  openCurrent(id);
}

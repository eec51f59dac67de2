// Questions about a person that both the People page and the menus ask.

import { firstName, inLocaleOrder, model, nameOf } from "../../lib.js";

/** @param {string} address */
export function isBlocked(address) {
  return model.blocked.includes(address.toLowerCase());
}

/** @param {string} address */
export function inPeople(address) {
  return model.people.find((person) => person.email.toLowerCase() === address.toLowerCase());
}

/** @param {string} address */
export function firstNameFrom(address) {
  return firstName({ email: address });
}

/**
 * @template {{email: string, name?: string | null}} T
 * @param {T[]} people
 */
export function sortedByName(people) {
  return [...people].sort((a, b) => inLocaleOrder(nameOf(a), nameOf(b)));
}

// Tables that say what a click does.

/**
 * @typedef {object} Route
 * @property {string} selector What the click is on, or inside.
 * @property {(element: HTMLElement, event: MouseEvent) => boolean} [when]
 * @property {(element: HTMLElement, event: MouseEvent) => unknown} run
 */

/**
 * @param {string} name The value of `data-action`.
 * @param {() => unknown} run
 * @returns {Route}
 */
export function action(name, run) {
  return { selector: `[data-action="${name}"]`, run: () => run() };
}

/**
 * @param {string} name A data attribute, whose value `run` is given.
 * @param {(value: string, element: HTMLElement) => unknown} run
 * @returns {Route}
 */
export function data(name, run) {
  return { selector: `[data-${name}]`, run: (element) => run(element.getAttribute(`data-${name}`) ?? "", element) };
}

/**
 * Gives a click to the first route that takes it, and answers whether one did.
 * @param {Route[]} routes
 * @param {MouseEvent} event
 */
export function follow(routes, event) {
  for (const { selector, when, run } of routes) {
    const element = event.target instanceof Element && event.target.closest(selector);
    if (!(element instanceof HTMLElement) || (when && !when(element, event))) continue;
    run(element, event);
    return true;
  }
  return false;
}

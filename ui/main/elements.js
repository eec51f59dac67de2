// Finding and measuring the elements of the drawn page.

/**
 * @param {string} selector
 * @param {ParentNode} [within]
 */
export function find(selector, within = document) {
  return /** @type {HTMLElement | null} */ (within.querySelector(selector));
}

/**
 * @param {string} selector
 * @param {ParentNode} [within]
 */
export function findAll(selector, within = document) {
  return /** @type {HTMLElement[]} */ ([...within.querySelectorAll(selector)]);
}

export function contentScroller() {
  return find(".content-scroll");
}

/**
 * The element that an event happened on or inside.
 * @param {Event} event
 * @param {string} selector
 */
export function closestTo(event, selector) {
  return event.target instanceof Element ? event.target.closest(selector) : null;
}

/** @param {Element} element */
export function topOf(element) {
  return element.getBoundingClientRect().top;
}

/** @param {Element} element */
export function bottomOf(element) {
  return element.getBoundingClientRect().bottom;
}

/**
 * How far a scroller can still scroll down.
 * @param {Element} scroller
 */
export function fromBottom(scroller) {
  return scroller.scrollHeight - scroller.scrollTop - scroller.clientHeight;
}

/** @param {Element} scroller */
export function atBottom(scroller) {
  return fromBottom(scroller) <= 1;
}

/**
 * @param {Element} scroller
 * @param {number} [distance] How far from the bottom to stop.
 */
export function scrollToBottom(scroller, distance = 0) {
  scroller.scrollTop = scroller.scrollHeight - scroller.clientHeight - distance;
}

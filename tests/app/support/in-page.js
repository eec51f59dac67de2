// These functions are sent to a page as text, so each uses nothing but its arguments and the page's globals.

/** The first element that matches and is laid out; with `text`, the first of those that holds it. */
export function find(selector, text = "") {
  const matches = (element) => element.getClientRects().length > 0 && element.textContent.includes(text);
  return [...document.querySelectorAll(selector)].find(matches);
}

/** Where a click reaches the element, once it has come to rest. Throws while there is no such place. */
export async function clickablePoint(element, mustBeOnTop) {
  if (!element) throw new Error("it is not there");
  const centre = () => {
    const { left, right, top, bottom } = element.getClientRects()[0];
    const middle = (from, to, limit) => Math.round((Math.max(from, 0) + Math.min(to, limit)) / 2);
    return { x: middle(left, right, innerWidth), y: middle(top, bottom, innerHeight) };
  };
  const onTop = () => document.elementFromPoint(centre().x, centre().y);
  if (!element.contains(onTop())) element.scrollIntoView({ block: "center", behavior: "instant" });

  const before = centre();
  await new Promise((resolve) => {
    requestAnimationFrame(() => requestAnimationFrame(resolve));
    setTimeout(resolve, 1000);
  });
  const { x, y } = centre();
  if (x !== before.x || y !== before.y) throw new Error("it is moving");
  if (mustBeOnTop && !element.contains(onTop())) throw new Error(`it is under ${onTop()?.cloneNode().outerHTML}`);
  return { x, y };
}

/** From now on `window.inputToCome` counts down the events of that type. Modifier keys do not count. */
export function expectInput(type, count) {
  window.stopCountingInput?.abort();
  window.stopCountingInput = new AbortController();
  window.inputToCome = count;
  const note = ({ isTrusted, key }) => {
    if (isTrusted && !/^(Shift|Control|Alt|Meta|Super|OS)$/.test(key)) window.inputToCome -= 1;
  };
  addEventListener(type, note, { capture: true, signal: window.stopCountingInput.signal });
}

/** Waits for fonts, for animations that have an end, and for the next frame. */
export async function settle() {
  await document.fonts.ready;
  const ending = document.getAnimations().filter((animation) => animation.effect.getComputedTiming().endTime < 1500);
  await Promise.allSettled(ending.map((animation) => animation.finished));
  for (let frame = 0; frame < 3; frame++) await new Promise(requestAnimationFrame);
}

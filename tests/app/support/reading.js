// Steps and measures that the tests of a Current's page share.

export const COMPOSER = ".reply-field";

export async function openCurrent(page, id) {
  await page.click(`.sidebar [data-current="${id}"]`);
  await page.waitForSelector(`[data-field="send:${id}"]`);
  await page.waitForSelector(".messages :is(.speech, .agent-msg, .rally, .empty-current)");
}

/** Has someone write in the Current on screen, and waits until it is drawn. */
export async function sayAs(app, id, who, text) {
  await app.tov("demo", "say", id, `${who}@example.com`, text);
  await app.main.waitForText(text, ".speech");
}

export const focusedField = (page) => page.evaluate(() => document.activeElement.dataset.field);

export const valueIn = (page, selector) => page.evaluate((one) => document.querySelector(one).value, selector);

/** In whole pixels from the window's top. */
export const topOf = (page, selector) =>
  page.evaluate((one) => Math.round(document.querySelector(one).getBoundingClientRect().top), selector);

export const scrollTo = (page, selector, top) =>
  page.evaluate((one, y) => document.querySelector(one).scrollTo(0, y), selector, top);

/**
 * Until a card's messages show at their full height, with no motion left on them. This is what a person sees, and it
 * reads no attribute of theirs on the way: the engine writes out a style set from a script only once that is read.
 */
export const waitForUnfolded = (page, card) =>
  page.waitFor((one) => {
    const body = document.querySelector(`${one} .rally-body`);
    return body?.getAnimations().length === 0 && body.offsetHeight > 0 && body.scrollHeight - body.offsetHeight <= 1;
  }, card);

/** Shows a Current afresh, by way of another, in the feed mode and at its newest end. */
export async function comeAfreshTo(page, id, other, mode) {
  await openCurrent(page, other);
  await openCurrent(page, id);
  await page.click(`[data-feed-mode="${mode}"]`);
  await page.waitForSelector(`[data-feed-mode="${mode}"].on`);
  await waitForBottom(page);
}

/** A click on a message in view, which takes nothing, leaves the keys to the column it is in. */
export async function giveKeysToColumn(page) {
  await page.evaluate(() => {
    const { bottom } = document.querySelector(".content-scroll").getBoundingClientRect();
    const heads = [...document.querySelectorAll(".messages .speech .bubble-head")];
    heads.findLast((head) => head.getBoundingClientRect().bottom < bottom).dataset.pressHere = "";
  });
  await page.click("[data-press-here]");
  await page.waitFor(() => document.activeElement === document.querySelector(".content-scroll"));
}

/** Runs in the page, after a key: waits until the scroller has begun to scroll, if it does, and come to rest. */
export async function scrollEnds(scroller, before) {
  const box = document.querySelector(scroller);
  const frame = () => new Promise(requestAnimationFrame);
  for (let frames = 0; box.scrollTop === before && frames < 30; frames++) await frame();
  for (let still = 0, last = -1; still < 10; still = box.scrollTop === last ? still + 1 : 0) {
    last = box.scrollTop;
    await frame();
  }
}

export const waitForBottom = (page) =>
  page.waitFor(() => {
    const { scrollHeight, scrollTop, clientHeight } = document.querySelector(".content-scroll");
    return scrollHeight - scrollTop - clientHeight <= 1;
  });

/** Runs in the page. From now on `window.drawings` counts the drawings of a Current: each asks once for the focus. */
export function countDrawings() {
  window.drawings = 0;
  document.hasFocus = () => {
    window.drawings++;
    return true;
  };
}

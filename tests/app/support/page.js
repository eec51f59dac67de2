import { resolve } from "node:path";
import { waitUntil } from "../../../tools/desktop/wait.js";
import { clickablePoint, expectInput, find, settle } from "./in-page.js";

const LONGEST_TYPED = 200;
const SHOWN_TEXT = "(element) => element.innerText";

/** The text of a call. A script is a function, or an expression as text. */
const callOf = (script, args) => (typeof script === "function" ? `(${script})(...${JSON.stringify(args)})` : script);

/** One window of the driven application. `ask` sends a request to its remote control. */
export function drivePage(label, ask, desktop) {
  const state = () => ask({ window: label });

  async function evaluate(script, ...args) {
    const body = `try { return JSON.stringify({ value: await (${callOf(script, args)}\n) }); }
      catch (error) { return JSON.stringify({ error: String(error) }); }`;
    const { value, error } = JSON.parse(await ask({ window: label, script: body }));
    if (error !== undefined) throw new Error(error);
    return value;
  }

  const waitFor = (script, ...args) =>
    waitUntil(() => evaluate(script, ...args), { what: `${label}: ${callOf(script, args)}` });
  const waitForState = (what, holds) =>
    waitUntil(() => state().then((now) => holds(now) && now), { what: `${label} to be ${what}` });

  async function focus() {
    if ((await waitForState("shown", (now) => now.visible)).focused) return;
    await desktop.run("wmctrl", "-i", "-a", (await waitUntil(() => desktop.window(label))).id);
    await waitForState("focused", (now) => now.focused);
  }

  /** Returns when the page has had the input, or the input has sent the window or its focus away. */
  async function deliver(type, count, send) {
    await evaluate(expectInput, type, count);
    await send();
    const arrived = async () => (await evaluate("!(window.inputToCome > 0)")) || !(await state()).focused;
    await waitUntil(arrived, { what: `${label} to get its ${type}` });
  }

  async function pointAt(selector, text, mustBeOnTop = true) {
    const script = `(${clickablePoint})(${callOf(find, [selector, text ?? ""])}, ${mustBeOnTop})`;
    const inPage = await waitUntil(() => evaluate(script), { what: `${label}: ${selector} ${text ?? ""}` });
    const { x, y } = await state();
    return { x: x + inPage.x, y: y + inPage.y };
  }

  async function hover(selector, { text } = {}) {
    await focus();
    const point = await pointAt(selector, text, false);
    await deliver("pointermove", 1, async () => {
      await desktop.moveTo({ x: point.x + 1, y: point.y });
      await desktop.moveTo(point);
    });
  }

  async function click(selector, { text, button = "left", count = 1 } = {}) {
    // Some controls only take clicks while the pointer is over their row.
    await hover(selector, { text });
    const point = await pointAt(selector, text);
    const type = button === "left" ? "pointerup" : "pointerdown";
    await deliver(type, count, () => desktop.clickAt(point, { button, count }));
  }

  async function keys(...names) {
    await focus();
    for (const name of names) await deliver("keyup", 1, () => desktop.keys(name));
  }

  async function type(text) {
    await focus();
    if (text.length > LONGEST_TYPED || /[^ -~]/.test(text)) {
      await evaluate((whole) => document.execCommand("insertText", false, whole), text);
    } else {
      await deliver("keyup", text.length, () => desktop.run("xdotool", "type", "--delay", 0, "--", text));
    }
  }

  return {
    evaluate,
    waitFor,
    state,
    focus,
    pointAt,
    hover,
    click,
    keys,
    type,
    /** The rectangles [x, y, width, height] of each repaint since the last call; none the first time. */
    repaints: () => ask({ window: label, repaints: true }),
    invoke: (name, args = {}) => evaluate((...call) => window.shell.invoke(...call), name, args),
    text: async (selector = "body") => (await waitFor(`[${callOf(find, [selector])}].map(${SHOWN_TEXT})`))[0],
    texts: (selector) => evaluate(`[...document.querySelectorAll(${JSON.stringify(selector)})].map(${SHOWN_TEXT})`),
    waitForSelector: (selector) => waitFor((one) => document.querySelector(one) !== null, selector),
    waitForGone: (selector) => waitFor((one) => document.querySelector(one) === null, selector),
    waitForText: (text, selector = "body") => waitFor(`Boolean(${callOf(find, [selector, text])})`),
    waitUntilShown: () => waitForState("shown and focused", (now) => now.focused),
    waitUntilHidden: () => waitForState("hidden", (now) => !now.visible),

    async fill(selector, text) {
      await click(selector);
      await keys("ctrl+a");
      await (text ? type(text) : keys("BackSpace"));
    },

    async resize(width, height) {
      const { id } = await waitUntil(() => desktop.window(label));
      await desktop.run("wmctrl", "-i", "-r", id, "-e", `0,20,40,${width},${height}`);
      await waitFor((...size) => innerWidth === size[0] && innerHeight === size[1], width, height);
    },

    async screenshot(file) {
      await waitForState("shown", (now) => now.visible);
      await evaluate(settle);
      return desktop.screenshot(resolve(file), await state());
    },
  };
}

import { mkdirSync } from "node:fs";
import { dirname } from "node:path";
import { waitUntil } from "./wait.js";

const BUTTONS = { left: 1, middle: 2, right: 3 };
const ENTITIES = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'", "#39": "'" };

const within = ({ x, y }, area) => x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;

export const centreOf = ({ x, y, width, height }) => ({ x: x + width / 2, y: y + height / 2 });

/** What a person at a private desktop can see and do. */
export function controlsFor({ run, start, notificationService, bar }) {
  const pointerTo = ({ x, y }) => ["mousemove", Math.round(x), Math.round(y)];

  function capture(area, ...output) {
    const crop = area ? ["-crop", `${area.width}x${area.height}+${area.x}+${area.y}`, "+repage"] : [];
    return run("import", "-silent", "-window", "root", ...crop, ...output);
  }

  /** The application's windows that are mapped, with their places on the screen. */
  async function windows() {
    const [tree, mapped] = await Promise.all([
      run("xwininfo", "-root", "-tree"),
      run("xdotool", "search", "--onlyvisible", "--class", "Tolvan").catch(() => ""),
    ]);
    const lines = [...tree.matchAll(/(0x\w+) .*\) +(\d+)x(\d+)\S+ +\+(-?\d+)\+(-?\d+)/g)];
    const describe = async ([, id, ...numbers]) => {
      const [width, height, x, y] = numbers.map(Number);
      const names = ["WM_WINDOW_ROLE", "_NET_WM_NAME", "_NET_WM_WINDOW_TYPE"];
      const properties = await run("xprop", "-id", id, ...names).catch(() => "");
      const property = (name) => properties.match(new RegExp(`${name}\\S* = "(.*)"`))?.[1];
      const type = properties.match(/_NET_WM_WINDOW_TYPE\S* = _NET_WM_WINDOW_TYPE_(\w+)/)?.[1];
      return { id, label: property("WM_WINDOW_ROLE"), title: property("_NET_WM_NAME"), type, x, y, width, height };
    };
    return Promise.all(lines.filter(([, id]) => mapped.split("\n").includes(String(Number(id)))).map(describe));
  }

  const controls = {
    run,
    windows,
    /** The application's open menus, once there are that many: a submenu comes after its menu. */
    menus: (count = 1) =>
      waitUntil(async () => {
        const open = (await windows()).filter(({ type }) => type === "POPUP_MENU");
        return open.length === count && open;
      }),
    /** `{ id, title, x, y, width, height }` while the window is on the screen. */
    window: async (label) => (await windows()).find((window) => window.label === label),
    trayIcon: () =>
      waitUntil(async () =>
        (await windows()).find((window) => !window.label && window.width > 1 && within(centreOf(window), bar)),
      ),

    moveTo: (point) => run("xdotool", ...pointerTo(point)),
    clickAt: (point, { button = "left", count = 1 } = {}) =>
      run("xdotool", ...pointerTo(point), "click", "--delay", 0, "--repeat", count, BUTTONS[button]),
    clickTray: async (options) => controls.clickAt(centreOf(await controls.trayIcon()), options),

    /** Holds the left button down at `from` and moves on by `step`, again and again, until `done` holds. */
    async drag(from, step, done) {
      await run("xdotool", ...pointerTo(from), "mousedown", 1);
      const moveOn = () => run("xdotool", "mousemove_relative", "--", step.x, step.y).then(done);
      await waitUntil(moveOn, { what: String(done) }).finally(() => run("xdotool", "mouseup", 1));
    },

    /** Keys as xdotool names them: "Return", "super+comma". */
    keys: (...keys) => run("xdotool", "key", "--delay", 0, ...keys),

    clipboard: () => run("xclip", "-out", "-selection", "clipboard").catch(() => ""),
    async setClipboard(text) {
      start("sh", "-c", 'printf %s "$1" | xclip -quiet -selection clipboard', "sh", text);
      await waitUntil(async () => (await controls.clipboard()) === text);
    },

    /** Every notification so far, oldest first. */
    notifications() {
      const printed = notificationService.output.matchAll(/\tsummary: '(.*?)'\n\tbody: '(.*?)'\n\ticon:/gs);
      const plain = (markup) => markup.replace(/&(\w+|#\d+);/g, (entity, name) => ENTITIES[name] ?? entity);
      return [...printed].map(([, title, body]) => ({ title, body: plain(body) }));
    },
    /** Clicks the oldest one that is still shown. */
    async clickNotification() {
      await waitUntil(async () => Number(await run("dunstctl", "count", "displayed")));
      await run("dunstctl", "action", 0);
    },

    async screenshot(file, area) {
      mkdirSync(dirname(file), { recursive: true });
      await capture(area, file);
      return file;
    },
    /** The colour of one pixel, as `srgb(2,3,12)`. */
    async colourAt({ x, y }) {
      const pixel = { x: Math.round(x), y: Math.round(y), width: 1, height: 1 };
      return (await capture(pixel, "-format", "%[pixel:p{0,0}]", "info:")).trim();
    },
    /** The area's mean brightness, from 0 for black to 1 for white. */
    brightness: async (area) => Number(await capture(area, "-colorspace", "Gray", "-format", "%[fx:mean]", "info:")),
    /** How many colours there are in the area: a blank window has few. */
    colourCount: async (area) => Number(await capture(area, "-format", "%k", "info:")),
  };
  return controls;
}

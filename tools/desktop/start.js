import { execFile } from "node:child_process";
import { once } from "node:events";
import { join } from "node:path";
import { promisify } from "node:util";
import { waitUntil } from "./wait.js";

export const SCREEN = { width: 1440, height: 900 };
export const BAR_HEIGHT = 26;

const beside = (name) => new URL(name, import.meta.url).pathname;

async function firstLine(child) {
  const failed = once(child, "exit").then(() => Promise.reject(new Error(`${child.spawnfile}: ${child.output}`)));
  const [text] = await Promise.race([once(child.stdout, "data"), failed]);
  return text.trim();
}

/** The strip that a tray bar along `edge` takes of the screen. */
function barAlong(edge, screen) {
  const across = edge === "left" || edge === "right";
  return {
    x: edge === "right" ? screen.width - BAR_HEIGHT : 0,
    y: edge === "bottom" ? screen.height - BAR_HEIGHT : 0,
    width: across ? BAR_HEIGHT : screen.width,
    height: across ? screen.height : BAR_HEIGHT,
  };
}

/** What the root window lists as the work area once the bar along `edge` has reserved its strip. */
function workAreaBeside(edge, screen) {
  const bar = barAlong(edge, screen);
  const across = edge === "left" || edge === "right";
  return [
    edge === "left" ? bar.width : 0,
    edge === "top" ? bar.height : 0,
    screen.width - (across ? bar.width : 0),
    screen.height - (across ? 0 : bar.height),
  ].join(", ");
}

/**
 * Starts a private desktop in the scratch: a screen, a session bus, a window manager, a compositor and, unless they
 * are turned off, a tray and a notification service. Its `env` sends a program there. The tray's bar lies along
 * `edge`; one that does not `reserve` its bar leaves the whole screen to the work area, as a bar that hides itself
 * does.
 */
export async function startDesktop(
  scratch,
  { tray = true, edge = "top", reserve = true, notifications = true, screen = SCREEN } = {},
) {
  const base = { PATH: process.env.PATH, HOME: scratch.root, LANG: "C.UTF-8" };
  const screenOptions = ["-screen", "0", `${screen.width}x${screen.height}x24`, "-dpi", "96"];
  const busOptions = [`--config-file=${beside("bus.conf")}`, `--address=unix:path=${join(scratch.root, "bus")}`];
  const [display, bus] = await Promise.all([
    firstLine(scratch.start("Xvfb", ["-displayfd", "1", "-nolisten", "tcp", "-noreset", ...screenOptions])),
    firstLine(scratch.start("dbus-daemon", [...busOptions, "--nofork", "--print-address"], { env: base })),
  ]);

  const env = {
    DISPLAY: `:${display}`,
    DBUS_SESSION_BUS_ADDRESS: bus,
    NO_AT_BRIDGE: "1",
    GSETTINGS_BACKEND: "memory",
    GIO_USE_VFS: "local",
  };
  const options = { env: { ...base, ...env } };
  const start = (program, ...args) => scratch.start(program, args, options);
  const run = async (program, ...args) => (await promisify(execFile)(program, args.map(String), options)).stdout;

  async function startWindowManager() {
    await firstLine(start("openbox", "--sm-disable", "--config-file", beside("openbox.xml"), "--startup", "echo up"));
    start("xcompmgr", "-n");
    if (!tray) return;
    const place = ["--edge", edge, "--height", `${BAR_HEIGHT}`, "--align", "right", "--padding", "260"];
    start(
      "trayer",
      ...place,
      "--transparent",
      "true",
      "--alpha",
      "0",
      "--tint",
      "0x202028",
      "--SetPartialStrut",
      `${reserve}`,
    );
    if (reserve) {
      const reserved = `= ${workAreaBeside(edge, screen)}`;
      await waitUntil(async () => (await run("xprop", "-root", "_NET_WORKAREA")).includes(reserved));
    } else {
      await waitUntil(() => run("xdotool", "search", "--onlyvisible", "--class", "trayer"));
    }
  }

  async function startNotificationService() {
    const service = start("dunst", "-config", beside("dunstrc"), "-print");
    await waitUntil(() => run("dunstctl", "count"));
    return service;
  }

  // Text without coloured fringes, for the sake of screenshots.
  await run("xprop", "-root", "-format", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER", "Xft.rgba: none");
  const [, notificationService] = await Promise.all([
    startWindowManager(),
    notifications && startNotificationService(),
  ]);
  return { env, start, run, notificationService, bar: barAlong(edge, screen) };
}

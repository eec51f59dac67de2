// `./dev run [ACCOUNT]`: Tolvan on an account of the demo tool, in a home that is thrown away afterwards. The account's
// name has been checked by ./dev.
import { once } from "node:events";
import { cpSync } from "node:fs";
import { homedir } from "node:os";
import { join, resolve } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { controlsFor } from "../desktop/controls.js";
import { built, makeHome } from "../desktop/home.js";
import { makeScratch } from "../desktop/scratch.js";
import { startDesktop } from "../desktop/start.js";
import { waitUntil } from "../desktop/wait.js";

const QUIET_MS = 1000;
const ON_A_MAC = process.platform === "darwin";

/** What leads a program to the person's own desktop, though it lives in another home. */
function ownDesktop() {
  const { DISPLAY, WAYLAND_DISPLAY, XAUTHORITY, XDG_RUNTIME_DIR = "", XDG_CURRENT_DESKTOP } = process.env;
  return {
    DISPLAY,
    XDG_CURRENT_DESKTOP,
    WAYLAND_DISPLAY: WAYLAND_DISPLAY && resolve(XDG_RUNTIME_DIR, WAYLAND_DISPLAY),
    XAUTHORITY: XAUTHORITY ?? join(homedir(), ".Xauthority"),
    DBUS_SESSION_BUS_ADDRESS: process.env.DBUS_SESSION_BUS_ADDRESS,
  };
}

function executable(scratch) {
  if (!ON_A_MAC) return built("Tolvan");
  let bundle = built("Tolvan.app");
  // On another volume it would take itself for an installer, and move into Applications.
  if (bundle.startsWith("/Volumes/")) {
    bundle = join(scratch.root, "Tolvan.app");
    cpSync(built("Tolvan.app"), bundle, { recursive: true });
  }
  return join(bundle, "Contents/MacOS/Tolvan");
}

const startTolvan = (scratch, env) =>
  scratch.start(executable(scratch), [], { env, stdio: ["ignore", "inherit", "inherit"] });

async function runForThePerson(scratch, home) {
  console.log("Tolvan is running. Quit it from its menu-bar panel, or with Ctrl-C here.");
  const [status] = await once(startTolvan(scratch, { ...home.env, ...ownDesktop() }), "exit");
  process.exitCode = status ?? 1;
}

async function takeScreenshots(scratch, home) {
  console.log("There is no display, so Tolvan runs on a virtual desktop.");
  const screen = await startDesktop(scratch);
  const desktop = controlsFor(screen);
  startTolvan(scratch, { ...home.env, ...screen.env });

  // The shipped program cannot be asked whether it is ready: it is once it has drawn and has stopped running the tool.
  async function save(label) {
    const file = built(`screenshots/${label}.png`);
    const window = await waitUntil(() => desktop.window(label), { what: `the window "${label}"` });
    await waitUntil(async () => (await desktop.colourCount(window)) > 200, { what: `"${label}" to draw` });
    await waitUntil(async () => {
      const before = home.calls().length;
      await sleep(QUIET_MS);
      return before > 0 && home.calls().length === before;
    });
    return desktop.screenshot(file, await desktop.window(label));
  }

  const files = [await save("main")];
  await desktop.clickTray();
  files.push(await save("panel"), await desktop.screenshot(built("screenshots/desktop.png")));
  // In full: ./dev works in its own folder, which need not be the one it was called from.
  console.log(["Screenshots:", ...files].join("\n  "));
}

const [account = "sample"] = process.argv.slice(2);

const scratch = makeScratch();
try {
  const hasDisplay = ON_A_MAC || process.env.DISPLAY || process.env.WAYLAND_DISPLAY;
  await (hasDisplay ? runForThePerson : takeScreenshots)(scratch, await makeHome(scratch, account));
} finally {
  await scratch.remove();
}

import { once } from "node:events";
import { join, resolve } from "node:path";
import { controlsFor } from "../../../tools/desktop/controls.js";
import { put } from "../../../tools/desktop/files.js";
import { built, makeHome } from "../../../tools/desktop/home.js";
import { makeScratch } from "../../../tools/desktop/scratch.js";
import { startDesktop } from "../../../tools/desktop/start.js";
import { waitUntil } from "../../../tools/desktop/wait.js";
import { drivePage } from "./page.js";
import { startRelay } from "./relay.js";
import { connectTo } from "./remote.js";
import { standInsIn } from "./stand-ins.js";

export { waitUntil };

const STAND_INS = ["xdg-open", "x-terminal-emulator", "zenity", "pkill"];

/** Everything but the running application: a desktop, a home with its account, a relay. See README.md. */
export async function prepareApp(t, { account = "sample", patch, files = {}, env = {}, desktop: desktopOptions } = {}) {
  const scratch = makeScratch();
  const relay = await startRelay();
  const stop = () => Promise.all([relay.stop(), scratch.remove()]);
  t?.after(stop);

  const [screen, home] = await Promise.all([
    startDesktop(scratch, desktopOptions),
    makeHome(scratch, account, relay.url),
  ]);
  const desktop = controlsFor(screen);
  const tovHome = home.env.TOV_HOME;
  const bin = join(scratch.root, "bin");
  let ask;

  const app = {
    ...standInsIn(bin),
    root: scratch.root,
    home: home.env.HOME,
    tovHome,
    env: { ...home.env, ...screen.env, PATH: `${bin}:${home.env.PATH}`, SANDBOX_ROOT: scratch.root, ...env },
    desktop,
    relay,
    stop,
    main: drivePage("main", (request) => ask(request), desktop),
    panel: drivePage("panel", (request) => ask(request), desktop),
    tov: home.tov,
    patch: (changes) => home.tov("demo", "patch", JSON.stringify(changes)),
    put: (path, content) => put(resolve(tovHome, path), content),
    calls: home.calls,
    waitForCall: (...words) =>
      waitUntil(() => app.calls().findLast((call) => words.every((word, index) => call[index] === word)), {
        what: `tov ${words.join(" ")}`,
      }),
    opened: () => app.runsOf("xdg-open").flat(),
    pageErrors: () => app.process.output.split("\n").filter((line) => /CONSOLE .*ERROR/.test(line)),
    screenshot: (file) => desktop.screenshot(resolve(file)),

    /** Starts a program of the build, or one at an absolute path. `ended` gives its exit status, or the signal's name. */
    launch(args = [], program = "Tolvan", options = {}) {
      const child = scratch.start(resolve(built(""), program), args, { env: app.env, ...options });
      return Object.assign(child, { ended: once(child, "exit").then(([status, signal]) => status ?? signal) });
    },

    /** Starts the driven application, and waits until both pages have loaded. */
    async start(args = [], program = "driven_tolvan") {
      app.process = app.launch(args, program, { stdio: ["ignore", "pipe", "pipe", "pipe"] });
      ask = connectTo(app.process);
      const loaded = () => location.protocol === "app:" && document.readyState === "complete";
      await Promise.all([app.main.waitFor(loaded), app.panel.waitFor(loaded)]);
    },

    async restart(args, program) {
      // On a busy machine the application is gone before its answer arrives.
      await app.main.invoke("quit").catch(() => {});
      await app.process.ended;
      await app.start(args, program);
    },

    async openPanel() {
      // A click that comes right after the panel lost the focus is meant to do nothing.
      await waitUntil(async () => {
        if (!(await app.panel.state()).visible) await desktop.clickTray();
        return waitUntil(async () => (await app.panel.state()).focused, { timeout: 2000 });
      });
    },
  };

  for (const name of STAND_INS) app.standIn(name);
  for (const [path, content] of Object.entries(files)) app.put(path, content);
  if (patch) await app.patch(patch);
  return app;
}

/** The running application, stopped when the test `t` ends. */
export async function startApp(t, options = {}) {
  const app = await prepareApp(t, options);
  await app.start(options.args);
  return app;
}

// The shipped executable, seen from outside.
import assert from "node:assert/strict";
import { test } from "node:test";
import { centreOf } from "../../tools/desktop/controls.js";
import { BAR_HEIGHT } from "../../tools/desktop/start.js";
import { prepareApp, waitUntil } from "./support/app.js";
import { overlayOf } from "./support/overlay.js";

/** Runs in the place of main.js, and tells the relay what it meets. */
async function probe(relay) {
  const tell = (kind, value) => navigator.sendBeacon(relay, JSON.stringify({ kind, value }));
  for (const event of ["open", "quitting"]) await shell.listen(event, (payload) => tell(event, payload));
  addEventListener("keydown", ({ key }) => key === "q" && shell.invoke("quit"));
  const refusal = (call) => shell.invoke(call).catch(String);
  tell("loaded", {
    page: document.body.className,
    version: await shell.version(),
    refusals: [await refusal("plugin:window|close"), await refusal("plugin:window|title")],
  });
}

async function prepareProbed(t, options) {
  const app = await prepareApp(t, options);
  const files = overlayOf({ "main.js": `(${probe})("${app.relay.url}")` });
  for (const [path, content] of Object.entries(files)) app.put(path, content);
  const { desktop } = app;
  const hasFocus = async (window) => Number(await desktop.run("xdotool", "getactivewindow")) === Number(window.id);
  return {
    app,
    told: async (kind) => (await waitUntil(() => app.relay.posts().find((post) => post.kind === kind))).value,
    shown: (label) => waitUntil(() => desktop.window(label).then(async (found) => (await hasFocus(found)) && found)),
    hidden: (label) => waitUntil(async () => !(await desktop.window(label))),
  };
}

test("a day in the life of the application", async (t) => {
  const { app, told, shown, hidden } = await prepareProbed(t, { env: { TOLVAN_LAB: "beta" } });
  const { desktop } = app;
  const first = app.launch();

  await t.test("the main window shows, with one file from the overlay and the rest embedded", async () => {
    const { width, height } = await shown("main");
    assert.deepEqual([width, height], [1040, 680]);
    const { page, version } = await told("loaded");
    assert.deepEqual([page, version], ["window", "0.23.31"]);
    assert.equal((await desktop.window("main")).title, "Tolvan · beta (lab)");
  });

  await t.test("a closed shell call is refused, in other words than one that is not provided", async () => {
    const { refusals } = await told("loaded");
    assert.deepEqual(refusals, ["not allowed: plugin:window|close", "not provided: plugin:window|title"]);
  });

  await t.test("the panel opens under the tray icon, and hides when it loses the focus", async () => {
    await desktop.clickTray();
    await shown("panel");
    const under = centreOf(await desktop.trayIcon()).x;
    // On a busy machine the window manager can report the panel where it first mapped it, a moment before its place.
    const panel = await waitUntil(async () => {
      const now = await desktop.window("panel");
      return now && centreOf(now).x === under && now;
    });
    assert.deepEqual([panel.y, panel.width], [BAR_HEIGHT, 420]);
    const main = await desktop.window("main");
    await desktop.clickAt({ x: main.x + 100, y: main.y + 500 });
    await hidden("panel");
  });

  await t.test("Settings reaches the main page", async () => {
    await shown("main");
    await desktop.keys("super+comma");
    assert.deepEqual(await told("open"), { settings: true });
  });

  await t.test("closing only hides, and a second launch brings the window back where it was", async () => {
    const before = await shown("main");
    await desktop.clickAt({ x: before.x + 25, y: before.y + 24 });
    await hidden("main");
    assert.equal(await app.launch(["--background"]).ended, 0);
    assert.deepEqual(await shown("main"), before);
  });

  await t.test("quit is announced, and the process ends with 0", async () => {
    await desktop.keys("q");
    assert.equal(await told("quitting"), null);
    assert.equal(await first.ended, 0);
  });
});

test("it starts in the background without a tray or a notification service, and after being killed", async (t) => {
  const { app, told, shown } = await prepareProbed(t, { desktop: { tray: false, notifications: false } });
  const killed = app.launch(["--background"]);
  await told("loaded");
  assert.equal(await app.desktop.window("main"), undefined);
  killed.kill("SIGKILL");
  await killed.ended;

  const rivals = [app.launch(), app.launch()];
  assert.equal(await Promise.race(rivals.map((rival) => rival.ended)), 0);
  await shown("main");
  assert.equal(rivals.filter((rival) => rival.exitCode === null).length, 1);

  await app.desktop.keys("ctrl+q");
  assert.deepEqual(await Promise.all(rivals.map((rival) => rival.ended)), [0, 0]);
  assert.ok(!app.relay.posts().some((post) => post.kind === "quitting"), "the menu's Quit ends it unannounced");
});

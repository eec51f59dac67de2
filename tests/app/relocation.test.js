import assert from "node:assert/strict";
import { existsSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { linesOf, put } from "../../tools/desktop/files.js";
import { prepareApp, waitUntil } from "./support/app.js";
import { executableIn, makeBundle } from "./support/bundle.js";

const NAME = `Tolvan (it's "new").app`;

/** A machine with the application in its Downloads folder. */
async function withDownload(t) {
  const app = await prepareApp(t);
  for (const name of ["xattr", "open", "hdiutil", "plutil"]) app.standIn(name);
  app.standIn("ditto", 'cp -R "$1" "$2"');
  return {
    app,
    download: makeBundle(app, join(app.home, "Downloads", NAME)),
    installed: join(app.root, "Applications", NAME),
  };
}

/** @param {string} text */
function xmlText(text) {
  return text.replaceAll("&", "&amp;").replaceAll("<", "&lt;");
}

/** One mounted image, as the system's property list of them tells it, with a data value among its details. */
function mountImage(app) {
  const volume = join(app.root, "Volumes/Tolvan");
  const file = join(app.home, "Downloads/Tolvan.dmg");
  put(join(volume, NAME, "Contents/Info.plist"), "ours");
  put(file, "");
  const images = `<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>images</key><array><dict>
<key>image-alias</key><data>AAAAAAFYAAIAAAxNYWNpbnRvc2g=</data>
<key>image-path</key><string>${xmlText(file)}</string>
<key>system-entities</key><array><dict><key>mount-point</key><string>${xmlText(volume)}</string></dict></array>
</dict></array></dict></plist>`;
  put(join(app.home, "images.plist"), images);
  app.standIn("plutil", 'cat "$HOME/images.plist"');
  return { volume, file };
}

/** The tool has been given the signal, or it waits in the queue because another was being delivered. */
function waitForFailure(app, step) {
  const signal = new RegExp(`(?=.*app_install_failed).*"step":"${step}"`);
  const queued = () => linesOf(join(app.tovHome, "feedback/app-pending.jsonl"));
  return waitUntil(() => [...queued(), ...app.calls().map(String)].some((line) => signal.test(line)), { what: step });
}

test("a downloaded copy installs itself, and the installed one tidies up", async (t) => {
  const { app, download, installed } = await withDownload(t);
  const image = mountImage(app);

  assert.equal(await app.launch([], executableIn(download)).ended, 0);
  await waitUntil(() => app.runsOf("open").length);
  assert.deepEqual(app.runsOf("open"), [[installed, "--args", "--installed"]]);

  await app.start([], executableIn(installed));
  assert.ok(existsSync(download), "nothing is tidied without the flag");

  await app.restart(["--installed"], executableIn(installed));
  await waitUntil(() => !existsSync(image.file));
  assert.deepEqual(readdirSync(join(app.home, ".local/share/Trash/files")).sort(), [NAME, "Tolvan.dmg"]);
  assert.deepEqual(app.runsOf("hdiutil").at(-1), ["detach", image.volume]);
  assert.equal(app.runsOf("ditto").length, 1);
});

test("a copy that fails is signalled, costs nothing, and does not stop the start", async (t) => {
  const { app, download, installed } = await withDownload(t);
  makeBundle(app, installed);
  app.standIn("ditto", 'mkdir "$2"; exit 1');

  await app.start([], executableIn(download));
  await app.main.waitUntilShown();
  await waitForFailure(app, "copy");
  assert.ok(existsSync(executableIn(installed)));
});

test("what the Trash refuses is signalled, from setup and from the background", async (t) => {
  const { app, installed } = await withDownload(t);
  mountImage(app);
  put(join(app.home, ".local/share/Trash"), "a file where the folder should be");

  await app.start(["--installed"], executableIn(makeBundle(app, installed)));
  await waitForFailure(app, "tidy");
  await waitForFailure(app, "trash");
});

import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { prepareApp } from "./support/app.js";
import { executableIn, makeBundle } from "./support/bundle.js";

const SWITCH = "[data-toggle=login-item]";

test("the login item is turned on once, and after that the switch rules", async (t) => {
  const app = await prepareApp(t);
  const installed = executableIn(makeBundle(app, join(app.root, "Applications/Tolvan.app")));
  const entry = join(app.home, ".config/autostart/tolvan.desktop");
  const startInstalled = async () => {
    await app.restart([], installed);
    await app.main.waitForSelector(".icon");
    await app.main.invoke("open_main", { target: { settings: true } });
  };
  const switchShows = (on) => app.main.waitForSelector(`${SWITCH}[aria-checked=${on}]`);

  await app.start();
  assert.ok(!existsSync(entry), "outside an Applications folder");

  await startInstalled();
  await switchShows(true);
  await app.main.click(SWITCH);
  await switchShows(false);
  assert.ok(!existsSync(entry));

  await startInstalled();
  await switchShows(false);
  await app.main.click(SWITCH);
  await switchShows(true);
  assert.ok(existsSync(entry));
});

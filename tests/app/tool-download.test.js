import assert from "node:assert/strict";
import { once } from "node:events";
import { existsSync, readdirSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { join } from "node:path";
import { test } from "node:test";
import { built } from "../../tools/desktop/home.js";
import { prepareApp, waitUntil } from "./support/app.js";

const TOOL = `#!/bin/sh\nexec '${built("demo/tov")}' "$@"\n`;

/** A computer without the tool, and a server whose answers the test writes by hand into `downloads`. */
async function prepareWithoutTool(t) {
  const downloads = [];
  const server = createServer((_, response) => downloads.push(response));
  await once(server.listen(0, "127.0.0.1"), "listening");
  t.after(() => server.close().closeAllConnections());
  const site = `http://127.0.0.1:${server.address().port}`;
  const app = await prepareApp(t, { env: { TOV_BIN: undefined, TOLVAN_BASE: site } });
  return { app, downloads, bin: join(app.home, ".local/bin") };
}

async function kill(app) {
  app.process.kill("SIGKILL");
  await app.process.ended;
}

test("one download serves every caller in both windows", async (t) => {
  const { app, downloads, bin } = await prepareWithoutTool(t);
  await app.start();
  const pages = [app.main, app.panel];
  for (const page of pages) {
    await page.evaluate(() => {
      window.runs = [1, 2, 3].map(() => window.shell.invoke("tov", { args: ["--version"] }));
    });
  }
  (await waitUntil(() => downloads[0])).end(TOOL);

  const version = await app.tov("--version");
  for (const page of pages) assert.deepEqual(await page.evaluate("Promise.all(window.runs)"), Array(3).fill(version));
  await app.main.waitForText("Q3 pricing");
  assert.equal(downloads.length, 1);
  assert.equal(app.calls().filter(([word]) => word === "install").length, 1);
  assert.deepEqual(readdirSync(bin), ["tov"]);
});

test("a failed download is reported to the tool that a later start installs, past one that was killed", async (t) => {
  const { app, downloads, bin } = await prepareWithoutTool(t);
  await app.start();
  (await waitUntil(() => downloads[0])).writeHead(404).end();
  await assert.rejects(app.main.invoke("tov", { args: [] }), { message: "tov isn't installed." });
  await kill(app);

  // This run's curl outlives it, with the half-written file still open.
  await app.start();
  (await waitUntil(() => downloads[1])).write("#".repeat(100_000));
  await waitUntil(() => statSync(join(bin, "tov.download")).size > 0);
  await kill(app);
  assert.equal(existsSync(join(bin, "tov")), false);

  await app.start();
  (await waitUntil(() => downloads[2])).end(TOOL);
  await app.main.waitForText("Q3 pricing");
  const [, , data] = await app.waitForCall("signal", "app_tov_unusable");
  assert.equal(JSON.parse(data).step, "download");
});

test("a tool whose set-up never ends holds up no page, also after a restart, and is given up", async (t) => {
  const { app, downloads, bin } = await prepareWithoutTool(t);
  await app.start();
  // Its set-up waits on a service that never answers, for as long as the test's home is there.
  const setUp = `[ "$1" != install ] || while [ -d "$HOME" ]; do sleep 0.2; done`;
  (await waitUntil(() => downloads[0])).end(`#!/bin/sh\n${setUp}\nexec '${built("demo/tov")}' "$@"\n`);
  const marker = join(bin, "tov.installing");
  await waitUntil(() => existsSync(marker));

  const version = await app.tov("--version");
  const answered = () => Promise.all([app.main, app.panel].map((page) => page.invoke("tov", { args: ["--version"] })));
  assert.deepEqual(await answered(), [version, version]);
  await app.main.waitForText("Q3 pricing");
  await app.restart();
  assert.deepEqual(await answered(), [version, version]);
  await app.main.waitForText("Q3 pricing");

  const [, , data] = await app.waitForCall("signal", "app_tov_unusable");
  assert.equal(JSON.parse(data).step, "install");
  assert.equal(existsSync(marker), false);
});

import assert from "node:assert/strict";
import { once } from "node:events";
import { existsSync, readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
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

/** Whether the process runs: one that has ended does not, though nobody may have reaped it yet. */
function isRunning(id) {
  try {
    return !/^\d+ \(.*\) Z/.test(readFileSync(`/proc/${id}/stat`, "utf8"));
  } catch {
    return false;
  }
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

test("a set-up that does not end well is made again at the next start, after a kill, its limit or a quit", async (t) => {
  const { app, downloads, bin } = await prepareWithoutTool(t);
  await app.start();
  // Its set-up waits for a service to come up, for as long as the test's home is there.
  const made = join(app.home, "set-ups");
  const setUp = `[ "$1" != install ] || { echo $$ >> '${made}'; until [ -e "$HOME/up" ] || [ ! -d "$HOME" ]; do sleep 0.2; done; }`;
  (await waitUntil(() => downloads[0])).end(`#!/bin/sh\n${setUp}\nexec '${built("demo/tov")}' "$@"\n`);
  const marker = join(bin, "tov.installing");
  const setUps = () => (existsSync(made) ? readFileSync(made, "utf8").split("\n").slice(0, -1) : []);
  await waitUntil(() => setUps().length === 1);

  const version = await app.tov("--version");
  const answered = () => Promise.all([app.main, app.panel].map((page) => page.invoke("tov", { args: ["--version"] })));
  assert.deepEqual(await answered(), [version, version]);
  await app.main.waitForText("Q3 pricing");
  await kill(app);

  app.env.SET_UP_LIMIT_MS = "1000";
  await app.start();
  const [, , data] = await app.waitForCall("signal", "app_tov_unusable");
  assert.equal(JSON.parse(data).step, "path");
  assert.deepEqual(await answered(), [version, version]);
  assert.equal(setUps().length, 2, "a set-up that was given up waits for the next start");

  delete app.env.SET_UP_LIMIT_MS;
  await app.restart();
  await waitUntil(() => setUps().length === 3);
  await app.restart();
  await waitUntil(() => setUps().length === 4);
  // Nobody would keep its limit once the application is gone, and the next start makes it again beside it.
  await waitUntil(() => !isRunning(Number(setUps()[2])));
  writeFileSync(join(app.home, "up"), "");
  await waitUntil(() => !existsSync(marker));
});

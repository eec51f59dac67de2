import assert from "node:assert/strict";
import { test } from "node:test";
import { loadedPage, openPage } from "./support/page.js";
import { ME, NOW } from "./support/records.js";

const posts = (page) => page.beacons.map(({ body }) => JSON.parse(body));
const posted = (page) => posts(page).map(({ items }) => items.map(({ what, on }) => `${what} ${on}`));
const fire = (type, fields) => window.dispatchEvent(Object.assign(new Event(type), fields));

test("the last thousand items wait for a relay, and go in hundreds as whoever did them", async (t) => {
  const page = await openPage(t);
  for (let n = 0; n < 1500; n++) page.lib.log("click", String(n));
  page.lib.flushLog();
  assert.deepEqual(page.beacons, []);

  await page.lib.refresh();
  page.lib.log("send", "m".repeat(41), 0);
  page.lib.flushLog();
  assert.deepEqual(
    posts(page)
      .slice(0, -1)
      .map(({ email, items }) => [email, items[0].on, items.length]),
    Array.from({ length: 10 }, (_, n) => [null, String(500 + 100 * n), 100]),
  );
  const items = [{ t: NOW, what: "send", on: "m".repeat(40), n: 0 }];
  assert.deepEqual(page.beacons.at(-1), {
    url: "https://relay.test/t",
    body: JSON.stringify({ event: "ui", app: "mac", install: "install-1", email: ME.email, version: "1.2.3", items }),
  });
});

test("the log goes every 30 seconds, on losing the focus and on quitting, and survives a refusal", async (t) => {
  const page = await loadedPage(t);
  page.lib.startLog("main");
  fire("focus");
  await page.pass(29999);
  assert.deepEqual(posted(page), []);
  await page.pass(1);
  fire("blur");
  page.beaconsAccepted = false;
  fire("blur");
  page.beaconsAccepted = true;
  await page.emit("quitting");
  assert.deepEqual(posted(page), [["window focus"], ["window blur"], ["window blur", "window quit"]]);
});

test("with telemetry off nothing is posted", async (t) => {
  const page = await loadedPage(t, { env: { telemetry: false } });
  page.lib.log("click", "page");
  page.lib.flushLog();
  assert.deepEqual(page.beacons, []);
});

test("a page's own error is signalled by place and kind, without its words", async (t) => {
  const page = await openPage(t, { path: "/panel.html" });
  const stack = "draw@app://localhost/ui.js:7:3";
  fire("error", { filename: "app://localhost/panel.js", lineno: 12, error: new TypeError("secret") });
  fire("unhandledrejection", { reason: Object.assign(new page.lib.TovError("failed", "secret"), { stack }) });
  fire("unhandledrejection", { reason: "secret.js:1" });
  const common = { type: "app_page_error", page: "panel", app: "1.2.3" };
  assert.deepEqual(page.signals(), [
    { ...common, at: "panel.js:12", name: "TypeError" },
    { ...common, at: "ui.js:7", name: "TovError:failed" },
    { ...common, name: "string" },
  ]);
});

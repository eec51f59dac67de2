import assert from "node:assert/strict";
import { test } from "node:test";
import { fails, held, loadedPage, openPage } from "./support/page.js";
import { SIGNED_OUT, status, USAGE_ERROR } from "./support/records.js";

const STOPPED = status({ daemon_pid: null, connected: null });
const REPAIR_DOWN = "setup --repair down --repair-secs 15";

/** A page that was running well, at the moment it hears this answer to the status. */
async function pageHearing(t, answer, options) {
  const page = await loadedPage(t, options);
  page.tool.status = answer;
  await page.lib.refresh();
  return page;
}

test("the gravest thing wrong gives the health", async (t) => {
  const closed = { why: "held", text: "Closed" };
  const cases = [
    [fails("tov isn't installed."), "problem", "Tolvan couldn't finish setting up"],
    [fails(USAGE_ERROR), "problem", "Tolvan needs an update"],
    [fails(SIGNED_OUT), "problem", "Not signed in", { fix: { label: "Sign in", signIn: true } }],
    [fails("disk full"), "problem", "Tolvan isn't responding", { technical: "disk full" }],
    [{ ...STOPPED, waiting: { code: "123456" } }, "warning", "One more step", { code: "123 456" }],
    [{ ...STOPPED, waiting: {} }, "problem", "Sign in again"],
    [{ ...STOPPED, relay_error: "offline" }, "checking", "Starting…"],
    [status({ relay_error: "offline", connected: false }), "warning", "Can't connect", { technical: "offline" }],
    [status({ connected: false, claude_signed_out: true }), "warning", "Connecting…"],
    [status({ unreachable: [closed, { text: "Lost", error: "e" }] }), "warning", "Lost", { technical: "e" }],
    [status({ claude_signed_out: true }), "warning", "Claude Code isn't signed in on this Mac"],
    [status({ agents: undefined }), "good", "Everything's running", { noAgent: true }],
    [status({ unreachable: [closed], connected: null }), "good", "Everything's running", { noAgent: undefined }],
  ];
  for (const [answer, level, title, more] of cases) {
    const health = (await pageHearing(t, answer, { path: "/panel.html" })).lib.health();
    for (const [name, value] of Object.entries({ level, title, ...more })) assert.deepEqual(health[name], value, title);
  }
});

test("the cover goes as soon as nothing is starting, and never comes back", async (t) => {
  const page = await openPage(t, { tool: { status: STOPPED } });
  page.lib.start();
  await page.pass(10000);
  assert.equal(page.lib.health().title, "Setting up");
  for (const answer of [status(), STOPPED]) {
    page.tool.status = answer;
    await page.emit("status");
    assert.equal(page.lib.showSettingUp(), false);
  }
  await page.pass(30000);
  assert.deepEqual(page.signals(), []);
});

test("after 30 seconds the cover goes anyway, and the page says where it was stuck", async (t) => {
  const cases = [
    [held(), "status"],
    [STOPPED, "daemon"],
    [status({ connected: false }), "connect"],
    [status({ relay_error: "offline" }), "other"],
  ];
  for (const [answer, stage] of cases) {
    const page = await openPage(t, { tool: { status: answer } });
    page.lib.start();
    await page.pass(29999);
    assert.deepEqual([page.lib.showSettingUp(), page.runs("setup")], [true, []]);
    await page.pass(1);
    assert.equal(page.lib.showSettingUp(), false);
    assert.deepEqual(page.signals().at(-1), { type: "app_setup_stuck", stage, s: 30, app: "1.2.3" });
  }
});

test("a service that is stopped at launch is repaired without anyone touching the window", async (t) => {
  const page = await openPage(t, { tool: { status: STOPPED } });
  page.lib.start();
  await page.pass(45000);
  assert.deepEqual(page.runs("setup"), [REPAIR_DOWN]);
});

test("a stopped service gets 15 seconds, then a repair, then one try a minute", async (t) => {
  const page = await pageHearing(t, STOPPED, { tool: { setup: fails("no permission") } });
  const shown = () => [page.lib.health().title, page.lib.health().technical];
  await page.pass(14999);
  assert.deepEqual(page.runs("setup"), []);
  await page.pass(1);
  assert.deepEqual([page.runs("setup"), shown()], [[REPAIR_DOWN], ["Starting…", undefined]]);
  await page.pass(5000);
  assert.deepEqual(shown(), ["Not running on this Mac", "no permission"]);

  await page.pass(54999);
  await page.lib.refresh();
  assert.equal(page.runs("setup").length, 1);
  await page.pass(1);
  await page.lib.refresh();
  assert.equal(page.runs("setup")[1], "setup --repair down --repair-secs 75");

  page.tool.status = status();
  await page.pass(5000);
  assert.deepEqual([page.lib.model.startError, shown()[0]], [null, "Everything's running"]);
});

test("each fault gets its own repair, or none", async (t) => {
  const oldSetup = (args) => (args.length > 1 ? Promise.reject(USAGE_ERROR) : "");
  const cases = [
    [status({ connected: false }), {}, ["setup --repair not_connected --repair-secs 61"]],
    [fails(USAGE_ERROR), {}, ["update"]],
    [STOPPED, { tool: { setup: oldSetup } }, [REPAIR_DOWN, "setup"]],
    [STOPPED, { path: "/panel.html" }, []],
    [{ ...STOPPED, waiting: {} }, {}, []],
    [status({ connected: false, relay_error: "offline" }), {}, []],
    [fails(SIGNED_OUT), {}, []],
  ];
  for (const [answer, options, expected] of cases) {
    const page = await pageHearing(t, answer, options);
    await page.pass(70000);
    assert.deepEqual([...page.runs("update"), ...page.runs("setup")], expected);
  }
});

test("time asleep does not count against the service", async (t) => {
  const page = await pageHearing(t, STOPPED);
  t.mock.timers.tick(600000);
  await page.pass(14999);
  assert.deepEqual(page.runs("setup"), []);
  await page.pass(1);
  assert.deepEqual(page.runs("setup"), [REPAIR_DOWN]);
});

test("a service that stays stopped is repaired once a minute, and left alone once it runs", async (t) => {
  const page = await pageHearing(t, STOPPED);
  await page.pass(600000);
  const minutes = Array.from({ length: 10 }, (_, n) => `setup --repair down --repair-secs ${15 + 60 * n}`);
  assert.deepEqual(page.runs("setup"), minutes);
  assert.equal(page.lib.health().title, "Starting…");

  page.tool.status = status();
  await page.pass(60000);
  assert.equal(page.lib.health().title, "Everything's running");
  page.forgetCalls();
  await page.pass(600000);
  assert.deepEqual(page.runs(), []);
});

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { startApp, waitUntil } from "./support/app.js";

/** From now on the page notes these events in `window.heard`. */
const noteEvents = (page, ...names) =>
  page.evaluate(async (all) => {
    window.heard = [];
    for (const name of all) await window.shell.listen(name, (payload) => window.heard.push([name, payload]));
  }, names);

const heard = (page, name) => page.waitFor((wanted) => window.heard.find(([event]) => event === wanted), name);

test("every command answers a page", async (t) => {
  const app = await startApp(t, { args: ["--background"], env: { TOLVAN_LAB: "two" } });
  const { invoke } = app.panel;
  const act = async (name, args) => assert.equal(await invoke(name, args), null);

  await t.test("tov passes any text on, and fails in the tool's words", async () => {
    const text = '$(reboot) `x` "y" \\ *\n-z å🦊';
    await invoke("tov", { args: ["send", "reading", "--", text] });
    assert.equal((await app.waitForCall("send")).at(-1), text);
    await app.tov("demo", "fault", "fail", "Not today.", "--on", "rename");
    await assert.rejects(invoke("tov", { args: ["rename", "reading", "x"] }), { message: "Not today." });
    await assert.rejects(invoke("tov", { args: ["status\0"] }), /\(os error 22\)$/);
    await assert.rejects(invoke("tov", { args: "status" }), /`args`/);
    await assert.rejects(invoke("Quit"), /Quit/);
  });

  await t.test("a lone half of a surrogate pair reads as U+FFFD, and the call is carried out", async () => {
    await app.panel.evaluate(() => window.shell.invoke("copy_text", { text: "a\udc00b\ud83e" }));
    await waitUntil(async () => (await app.desktop.clipboard()) === "a\ufffdb\ufffd");
    await app.panel.evaluate(() => window.shell.invoke("tov", { args: ["read", "x\ud800", "--json"] }).catch(String));
    assert.deepEqual(await app.waitForCall("read", "x\ufffd"), ["read", "x\ufffd", "--json"]);
  });

  await t.test("the commands that describe this computer", async () => {
    const { install, ...rest } = await invoke("env_info");
    assert.match(install, /^[0-9a-f]{32}$/);
    assert.deepEqual(rest, { os: "macos", home: app.home, lab: "two", relay: app.relay.url, telemetry: true });
    assert.equal(await invoke("currents_file"), readFileSync(join(app.tovHome, "currents.json"), "utf8"));
    mkdirSync(join(app.home, "Applications/Codex.app"), { recursive: true });
    assert.deepEqual(await invoke("agent_apps"), { chatgpt: true, claude: false });
    assert.match((await invoke("symbols")).folder, /^data:image\/png;base64,/);
    for (const on of [true, false]) {
      await act("set_login_item", { on });
      assert.equal(await invoke("login_item"), on);
    }
  });

  await t.test("the commands that reach the desktop", async () => {
    assert.equal(await invoke("choose_folder", { prompt: "Where?" }), null);
    app.standIn("zenity", "echo /chosen/folder/");
    assert.equal(await invoke("choose_folder", { prompt: "Where?" }), "/chosen/folder");

    await act("open_url", { url: "https://a.example/" });
    await act("reveal", { path: app.home });
    await act("open_terminal");
    await waitUntil(() => app.opened().length === 2 && app.runsOf("x-terminal-emulator").length);
    assert.deepEqual(app.opened().sort(), [app.home, "https://a.example/"]);

    await act("copy_text", { text: "copied å🦊" });
    await waitUntil(async () => (await app.desktop.clipboard()) === "copied å🦊");
    await act("notify", { title: "Title", body: "Body" });
    await waitUntil(() => app.desktop.notifications().some(({ title, body }) => title === "Title" && body === "Body"));
  });

  await t.test("the commands that drive the windows", async () => {
    await app.openPanel();
    await waitUntil(async () => {
      // The panel asks for a height of its own whenever it has drawn.
      await act("panel_height", { height: 333 });
      return (await app.panel.state()).height === 333;
    });
    await noteEvents(app.main, "open");
    await act("open_main", { target: { settings: true } });
    assert.deepEqual(await heard(app.main, "open"), ["open", { settings: true }]);
    await app.main.waitUntilShown();
  });

  await t.test("the sign-in, through each outcome that needs no waiting", async () => {
    const finish = (code) => invoke("claude_login_finish", { code });
    await app.patch({ status: { claude_signed_out: true } });
    await assert.rejects(finish("demo-code"), { message: "Start again." });

    const url = await invoke("claude_login_start");
    await waitUntil(() => app.opened().includes(url));
    await act("claude_login_cancel");
    await assert.rejects(finish("demo-code"), { message: "Start again." });

    await invoke("claude_login_start");
    await assert.rejects(finish("wrong"), { message: "That code didn't work." });
    await invoke("claude_login_start");
    assert.equal(await finish(" demo-code\n"), null);

    await app.tov("demo", "fault", "crash", "--on", "claude-login");
    await assert.rejects(invoke("claude_login_start"), { message: "Claude didn't start its sign-in." });
  });

  await t.test("none of that leaves a zombie", async () => {
    const states = () => execFileSync("ps", ["-o", "state=", "--ppid", app.process.pid], { encoding: "utf8" });
    await waitUntil(() => !states().includes("Z"));
  });

  await t.test("quit, while a tool run waits on a thread of its own", async () => {
    await app.tov("demo", "fault", "hang", "--on", "sessions");
    const earlier = app.calls().length;
    app.panel.invoke("tov", { args: ["sessions", "--json"] }).catch(() => {});
    const later = () => app.calls().slice(earlier);
    await waitUntil(() => later().some(([word]) => word === "sessions"));
    await act("quit");
    assert.equal(await app.process.ended, 0);
  });
});

test("usage events reach the relay before sign-in", async (t) => {
  const app = await startApp(t, { account: "signed-out", args: ["--background"] });
  const { install } = await app.panel.invoke("env_info");
  const version = await app.panel.evaluate(() => window.shell.version());
  await app.panel.invoke("track", { step: "signin_chosen" });
  for (const step of ["opened", "signin_chosen"]) {
    const posted = await waitUntil(() => app.relay.posts().find((post) => post.step === step));
    assert.deepEqual(posted, { app: "mac", event: "app", install, step, version });
  }
});

test("changes to the tool's files arrive as events", async (t) => {
  // With a tool that writes nothing, every change is the test's own.
  const app = await startApp(t, { account: null, env: { TOV_BIN: "/usr/bin/false" } });
  await noteEvents(app.panel, "currents", "status", "sessions");
  const path = (name) => join(app.tovHome, name);
  const replace = (name) => {
    writeFileSync(path("next"), "{}");
    renameSync(path("next"), path(name));
  };

  /** Reports keep their order, so the event of one last change says that all before it have arrived. */
  async function eventsOf(change, [lastFile, lastEvent] = ["daemon.pid", "status"]) {
    await app.panel.evaluate("window.heard = []");
    change();
    replace(lastFile);
    await heard(app.panel, lastEvent);
    const names = new Set((await app.panel.evaluate("window.heard")).map(([name]) => name));
    return [...names].filter((name) => name !== lastEvent);
  }

  assert.deepEqual(await eventsOf(() => replace("currents.json")), ["currents"]);
  assert.deepEqual(await eventsOf(() => replace("status.json"), ["currents.json", "currents"]), ["status"]);
  assert.deepEqual(await eventsOf(() => writeFileSync(path("live/a"), "opened")), ["sessions"]);
  assert.deepEqual(await eventsOf(() => writeFileSync(path("live/a"), "rewritten")), []);
  assert.deepEqual(await eventsOf(() => rmSync(path("live"), { recursive: true })), ["sessions"]);
  assert.deepEqual(await eventsOf(() => mkdirSync(path("live"))), []);
  assert.deepEqual(await eventsOf(() => writeFileSync(path("live/b"), "opened")), ["sessions"]);
});

import assert from "node:assert/strict";
import { test } from "node:test";
import { familyOf } from "../../tools/desktop/processes.js";
import { startApp } from "./support/app.js";
import { PLAIN_PAGES } from "./support/overlay.js";

test("the web views", async (t) => {
  const app = await startApp(t, { files: PLAIN_PAGES, desktop: { notifications: false } });
  const { main, panel } = app;
  const mark = (page) => page.evaluate("window.isOld = true");
  const reloaded = (page) => page.waitFor("!window.isOld && document.querySelector('input') && shell.version()");

  await t.test("a malformed call is answered with an error", async () => {
    const answers = await main.evaluate(() => {
      const messages = ["{", "", "\ud800", '"\\ud800"', "a\0b", "[".repeat(100_000), 7, null, { command: "quit" }];
      return Promise.all(messages.map((message) => webkit.messageHandlers.shell.postMessage(message)));
    });
    for (const answer of answers) assert.deepEqual(Object.keys(JSON.parse(answer)), ["error"]);
  });

  await t.test("a frame does not reach the bridge", async () => {
    app.put(
      "app/frame.html",
      `<script type="module">
        const answer = await webkit.messageHandlers.shell.postMessage('{"command": "plugin:app|version"}');
        parent.postMessage([typeof shell, Object.keys(JSON.parse(answer))], "*");
      </script>`,
    );
    const seen = await main.evaluate(() => {
      document.body.append(Object.assign(document.createElement("iframe"), { src: "/frame.html" }));
      return new Promise((resolve) => addEventListener("message", ({ data }) => resolve(data)));
    });
    assert.deepEqual(seen, ["undefined", ["error"]]);
  });

  await t.test("a page goes to no other origin and opens no window", async () => {
    const away = `${app.relay.url}/away`;
    await mark(main);
    await main.evaluate((url) => {
      document.body.insertAdjacentHTML(
        "beforeend",
        `<a id=same href=${url}>same</a> <a id=blank href=${url} target=_blank>blank</a>
         <a id=own href=/panel.html target=_blank>own</a> <form action=${url}><button id=form>form</button></form>
         <button id=open onclick="window.open('${url}')">open</button> <iframe src=${url}></iframe>
         <button id=file onclick="location = 'data:text/html,away'">file</button>`,
      );
    }, away);
    for (const id of ["same", "blank", "own", "form", "open", "file"]) await main.click(`#${id}`);

    await main.evaluate((url) => fetch(url, { mode: "no-cors" }).then(() => null), `${app.relay.url}/last`);
    assert.deepEqual(
      app.relay.requests.map(({ path }) => path).filter((path) => path !== "/t"),
      ["/last"],
    );
    assert.ok(await main.evaluate("window.isOld"));
    assert.equal((await app.desktop.windows()).length, 2, "the main window and the tray icon");
  });

  await t.test("an answer that comes too late for its call's script context arrives all the same", async () => {
    await app.tov("demo", "fault", "slow", 1200, "--on", "people");
    assert.match(await main.invoke("tov", { args: ["people", "--json"] }), /mia@example.com/);
  });

  await t.test("a reload reads the page's files afresh, and an answer from before it goes nowhere", async () => {
    await app.tov("demo", "fault", "hang", "--on", "status");
    app.put("app/extra.js", "export default 1");
    assert.equal(await main.evaluate("(await import('/extra.js')).default"), 1);
    await main.evaluate("void shell.invoke('tov', { args: ['status'] })");
    await app.waitForCall("status");

    app.put("app/extra.js", "export default 2");
    await mark(main);
    await main.evaluate("void setTimeout(() => location.assign(location.href))");
    await reloaded(main);
    await app.tov("demo", "fault", "clear", "--on", "status");
    assert.match(await main.invoke("tov", { args: ["currents", "--json"] }), /Q3 pricing/);
    assert.equal(await main.evaluate("(await import('/extra.js')).default"), 2);
  });

  await t.test("both pages come back after their web process has crashed", async () => {
    await Promise.all([main, panel].map(mark));
    const engines = familyOf(app.process.pid).filter(({ name }) => name.startsWith("WebKitWebProc"));
    for (const { id } of engines) process.kill(id, "SIGKILL");
    await Promise.all([main, panel].map(reloaded));
    await main.fill("input", "alive");
    assert.equal(await main.evaluate("document.querySelector('input').value"), "alive");
  });

  await t.test("a notification that no service takes harms nothing", async () => {
    assert.equal(await main.invoke("notify", { title: "Nobody", body: "listens" }), null);
  });

  await t.test("what is stored at the last moment is there after a restart", async () => {
    await main.evaluate(() => {
      localStorage.setItem("kept", "early");
      return shell.listen("quitting", () => setTimeout(() => localStorage.setItem("late", "too"), 100));
    });
    await app.restart();
    assert.deepEqual(await main.evaluate("({ ...localStorage })"), { kept: "early", late: "too" });
  });
});

test("a new page set is read afresh in both windows, once neither is on screen", async (t) => {
  const app = await startApp(t, {
    files: { ...PLAIN_PAGES, "app/extra.js": "export default 1" },
    args: ["--background"],
    env: { SLEEPS_DIVIDED_BY: "30" },
    desktop: { notifications: false },
  });
  const pages = [app.main, app.panel];
  const imported = (page) => page.evaluate("import('/extra.js').then((module) => module.default)");
  assert.deepEqual(await Promise.all(pages.map(imported)), [1, 1]);

  await Promise.all(pages.map((page) => page.evaluate("window.isOld = true")));
  app.put("app/extra.js", "export default 2");
  app.put("app/version", "2");
  await Promise.all(pages.map((page) => page.waitFor("!window.isOld && document.querySelector('input')")));
  assert.deepEqual(await Promise.all(pages.map(imported)), [2, 2]);
});

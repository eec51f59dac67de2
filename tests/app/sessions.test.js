import assert from "node:assert/strict";
import { test } from "node:test";
import { waitUntil } from "./support/app.js";
import { choose, cursorIn, journey, ran, whileFailing } from "./support/journey.js";

const APPS = { "../Applications/Claude.app/stub": "", "../Applications/ChatGPT.app/stub": "" };

test("sessions are continued, started, removed and seeded in a folder", (t) =>
  journey(t, { patch: { moment: 600000 }, typed: ["secret-plans"] }, async (app) => {
    const { main } = app;
    await main.click(".sidebar [data-current=search]");
    await whileFailing(app, "open", "no terminal here", async () => {
      await main.click("[data-continue]", { text: "Continue in Terminal" });
      await main.waitForText("No terminal here", ".sessions-box");
    });
    await main.click("[data-continue]:enabled");
    await main.waitForText("Starting…", ".bound-row");
    await app.patch({ moment: 0 });
    await main.waitForText("open now", ".bound-row");

    await main.click(".sidebar [data-current=reading]");
    await main.click("[data-start-agent]", { text: "Start Claude Code for this Current" });
    await main.waitForText("open now", ".bound-row");
    await main.click("[data-unbind]:enabled");
    await main.waitForText("No sessions", ".sessions-toggle");
    assert.equal(await main.text("[data-seed-menu]:enabled"), "Seed a session ▾", "nothing is starting any more");

    app.standIn("zenity", "echo /srv/secret-plans");
    await main.click("[data-seed-menu]");
    await choose(app, "Choose folder…");
    await main.waitForText("In /srv/secret-plans", ".dialog");
    await main.click(".dialog label", { text: "Codex in Terminal" });
    await main.click("[data-ok]");
    await ran(
      app,
      "open",
      "reading",
      "--with",
      "codex",
      "--in",
      "terminal",
      "--new",
      "--folder",
      "/srv/secret-plans",
      "--json",
    );

    await main.waitForSelector(".bound-row");
    await main.click("[data-action=toggle-sessions]");
    await app.restart();
    await main.waitForSelector(".sessions-toggle[title='Show sessions']");
    assert.deepEqual(await main.texts(".bound-row"), []);
  }));

test("a session opens in its maker's app", (t) =>
  journey(t, { patch: { moment: 600000 }, files: APPS }, async (app) => {
    const { main } = app;
    await main.click(".sidebar [data-current=search]");
    await main.click("[data-continue]", { text: "▾" });
    await choose(app, "Continue in the Claude app");
    await ran(app, "open", "search", "--session", "claude:ranking-eval", "--in", "app", "--json");

    await main.click(".sidebar [data-current=reading]");
    await main.click("[data-seed-menu]:enabled");
    await choose(app, "Claude Code in the Claude app");
    await main.waitForText("Press Enter in Claude to start.", ".sessions-box");
    await main.click("[data-seed-menu]:enabled", { text: "Seed a session" });
    await choose(app, "Codex in the ChatGPT app");
    await ran(app, "open", "reading", "--with", "codex", "--in", "app", "--new", "--json");
    await main.waitForText("Starting…", "[data-seed-menu]:enabled");
  }));

// The session lists are in no watched file, so the folder is the account's before the first read.
const IN_HOME = { sessions: { "claude:pricing-model": { folder: "~" } } };

test("a computer's page leads to a session, its command and its Current", (t) =>
  journey(t, { patch: IN_HOME }, async (app) => {
    const { main } = app;
    await main.click("[data-machine=macbook]");
    await main.click("[data-session='claude:pricing-model']");
    await main.waitForText("Home folder", ".facts");
    await main.click("[data-copy]");
    assert.equal(await waitUntil(() => app.desktop.clipboard()), `cd "${app.home}" && claude --resume pricing-model`);
    await main.click("[data-reveal]");
    await waitUntil(() => app.opened().includes(app.home));
    await main.click("[data-action=back-to-machine]");
    await main.click("[data-session='claude:pricing-model']");
    await main.keys("super+bracketleft");
    await main.click("[data-session='claude:pricing-model']");
    await main.click(".facts [data-current]");
    await cursorIn(app, "[data-field='send:pricing']");

    await main.click("[data-machine=studio]");
    await main.waitForSelector(".machine-page");
    await app.patch({ machines: { studio: null } });
    await main.evaluate(async () => (await import("/lib.js")).refresh(true));
    await main.waitForSelector(".current-head");
  }));

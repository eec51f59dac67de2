import assert from "node:assert/strict";
import { test } from "node:test";
import { choose, cursorIn, fieldText, journey, ran, whileFailing } from "./support/journey.js";

const menu = (app) => app.main.texts(".menu > *");

test("a message is reported, and its writer blocked and unblocked", (t) =>
  journey(t, { typed: ["Rude words"] }, async (app) => {
    const { main } = app;
    await app.tov("demo", "say", "pricing", "mia@example.com", "Something unkind");
    const { id } = JSON.parse(await app.tov("read", "pricing", "--json")).messages.at(-1);
    await main.click("[data-message] .bubble", { text: "Something unkind", button: "right" });
    await choose(app, "Report Message…");
    await main.type(" Rude words ");
    await main.click(".dialog label", { text: "Block Mia too" });
    await whileFailing(app, "report", "not just now", async () => {
      await main.click("[data-ok]");
      await main.waitForText("Not just now", ".dialog");
    });
    assert.ok(!app.calls().some(([command]) => command === "block"));
    await main.click("[data-ok]:enabled");
    await main.waitForGone(".dialog");
    await ran(app, "report", "mia@example.com", "--current", "pricing", "--message", id, "--json", "--", "Rude words");

    await main.click("[data-person-chip='mia@example.com']");
    assert.deepEqual(await menu(app), ["mia@example.com", "Remove from Q3 pricing", "Report Mia…", "Unblock Mia"]);
    await whileFailing(app, "unblock", "still offline", async () => {
      await choose(app, "Unblock Mia");
      await main.waitForText("Still offline", ".current-head");
    });
    await main.click("[data-person-chip='alex@example.com']");
    assert.deepEqual(await menu(app), ["alex@example.com"]);
    await main.keys("Escape");
    await main.click("[data-person-chip='mia@example.com']");
    await choose(app, "Remove from");
    await ran(app, "remove", "mia@example.com", "pricing", "--json");

    await main.click("[data-action=people]");
    await main.waitForText("mia@example.com · blocked", ".person");
    assert.deepEqual(await main.texts("[data-new-with='mia@example.com']"), []);
    await main.click("[data-unblock='promo@example.com']");
    await main.waitForGone("[data-unblock]");

    await main.click("[data-person-menu='jonas@example.com']");
    await choose(app, "Report Jonas…");
    await main.click("[data-ok]");
    await main.waitForText("Reported Jonas", ".people-list");
    await ran(app, "report", "jonas@example.com", "--json", "--", "");
  }));

test("the menus of a crowded Current reach everyone in it", (t) => {
  const people = ["alex", "zed", "yan", "xia", "wes", "val", "uma"].map((name) => ({
    email: `${name}@example.com`,
    joined: name !== "val",
  }));
  return journey(t, { patch: { currents: { lisbon: { people } } } }, async (app) => {
    const { main } = app;
    await main.click(".sidebar [data-current=lisbon]");
    await main.click("[data-more-people]");
    assert.deepEqual(await menu(app), ["Everyone in it", "Uma", "Val (invited)", "Wes", "Xia", "Yan", "Zed"]);
    await choose(app, "Wes");
    assert.deepEqual(await menu(app), ["wes@example.com", "Report Wes…", "Block Wes"], "only the owner removes people");
    await choose(app, "Block Wes");
    await ran(app, "block", "wes@example.com", "--json");

    await main.click("[data-current-menu]");
    await choose(app, "New link");
    await main.waitForText("The old link no longer works.");
    await main.click("[data-current-menu]");
    await choose(app, "Add someone…");
    await cursorIn(app, "[data-field=add]");
    await main.click("[data-action=cancel-add]");
    await main.waitForGone("[data-field=add]");
  });
});

test("someone is added to People, gets a Current, and is removed", (t) =>
  journey(t, { typed: ["Ada", "ada@"] }, async (app) => {
    const { main } = app;
    await main.click("[data-action=people]");
    await cursorIn(app, "[data-field=people-add]");
    await main.type("ada@example.org, bo@example.org");
    await whileFailing(app, "people", "no luck.", async () => {
      await main.click("[data-people-add]:enabled");
      await main.waitForText("No luck. no luck.", ".people-add");
    });
    await main.keys("Return");
    await main.waitForText("Only you see this list.");
    await main.waitForSelector("[data-new-with='bo@example.org']:enabled");
    assert.equal(await fieldText(app, "[data-field=people-add]"), "");

    await main.click("[data-person-menu='bo@example.org']");
    await choose(app, "Remove from People");
    await main.waitForGone("[data-new-with='bo@example.org']");

    await main.click("[data-new-with='ada@example.org']");
    await main.click("[data-action=cancel-new-with]");
    await main.click("[data-new-with='ada@example.org']");
    await main.type("Engine notes");
    await main.click("[data-make-with]:enabled");
    await cursorIn(app, "[data-field='send:new-1']");
    await ran(app, "add", "ada@example.org", "new-1", "--json");
  }));

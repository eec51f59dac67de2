import assert from "node:assert/strict";
import { test } from "node:test";
import { startApp, waitUntil } from "./support/app.js";
import { choose, fieldText, journey, ran, whileFailing } from "./support/journey.js";
import { COMPOSER, openCurrent, sayAs } from "./support/reading.js";

async function openSettings({ main }) {
  await main.waitForSelector(".current-head");
  await main.click("[data-action=account]");
  await main.click("[data-action=settings]");
}

test("Claude is connected with the code from the browser", (t) =>
  journey(t, { patch: { status: { claude_signed_out: true } }, typed: ["demo-code"] }, async (app) => {
    const { main } = app;
    const connect = async (code) => {
      await main.waitForText("Connect", "[data-ok]");
      await main.type(code);
      await main.keys("Return");
    };
    await main.click("[data-action=connect-claude]");
    await waitUntil(() => app.opened().length === 1);
    await connect("wrong");
    await main.click("[data-ok]", { text: "Start again" });
    await connect("demo-code");
    await main.waitForGone(".dialog");
    await main.waitForGone("[data-action=connect-claude]");
  }));

test("Settings switches the login item, and signs out", (t) =>
  journey(t, {}, async (app) => {
    const { main } = app;
    await openSettings(app);
    const was = await main.invoke("login_item");
    await main.keys("Tab", "space");
    await main.waitForSelector(`[data-toggle][aria-checked=${!was}]:focus`);
    assert.equal(await main.invoke("login_item"), !was);

    await main.click("[data-sign-out]");
    await whileFailing(app, "logout", "the service is busy", async () => {
      await main.click("[data-ok]");
      await main.waitForText("The service is busy", ".dialog");
    });
    await main.click("[data-cancel]");
    await main.click("[data-action=account]");
    await main.click("[data-action=sign-out]");
    await main.click("[data-ok]");
    await main.waitForText("Sign in", ".welcome");
    await main.waitForGone(".dialog");
    await waitUntil(() =>
      app.relay.posts().some(({ email, items }) => email && items.some(({ on }) => on === "sign out dialog")),
    );
  }));

test("the account is deleted only once its address has been typed", (t) =>
  journey(t, { typed: ["ALEX@"] }, async (app) => {
    const { main } = app;
    await openSettings(app);
    const buttons = ["[data-sign-out]", "[data-delete-account]", "[data-done]"];
    const heights = await main.evaluate((all) => all.map((one) => document.querySelector(one).offsetHeight), buttons);
    assert.ok(heights[0] < heights[1] && heights[1] === heights[2], `only Sign out is small: ${heights}`);
    await main.click("[data-delete-account]");
    await main.type(" ALEX@example.co");
    await main.waitForSelector("[data-ok]:disabled");
    await main.type("m");
    await whileFailing(app, "delete-account", "try tomorrow", async () => {
      await main.click("[data-ok]:enabled");
      await main.waitForText("Try tomorrow", ".dialog");
    });
    await main.click("[data-ok]:enabled");
    await main.waitForText("Sign in", ".welcome");
    await ran(app, "delete-account", "--confirm", "ALEX@example.com");
  }));

test("what a person leaves in the window is there when they return, and not for anyone else", async (t) => {
  const app = await startApp(t);
  const { main } = app;
  const status = JSON.parse(await app.tov("status", "--json"));

  async function leftFor(email) {
    await app.tov("demo", "fault", "clear");
    await app.tov("logout");
    await main.waitForSelector(".welcome");
    await app.panel.invoke("open_main", { target: { settings: true } });
    await main.waitForSelector("[data-sign-in]:enabled");
    // The page may still be reading the status after the sign-out, and would sign itself in if the tool already
    // named someone. So the tool does so only once the sign-in is under way, and finishes it after that.
    await app.tov("demo", "fault", "hang", "--on", "login");
    await main.click("[data-sign-in]");
    await app.tov("demo", "fault", "print", JSON.stringify({ ...status, email }), "--on", "status");
    await app.tov("demo", "fault", "clear", "--on", "login");
    await main.waitFor(async () => !(await import("/lib.js")).model.signingIn);

    await main.click("[data-action=people]");
    const notes = await main.texts(".people-list > .small");
    await openCurrent(main, "lisbon");
    return [notes, await main.texts(".failed .message-text"), await fieldText(app, COMPOSER)];
  }

  await openCurrent(main, "lisbon");
  await app.tov("demo", "fault", "fail", "no luck", "--on", "send");
  await main.type("Not sent");
  await main.keys("Return");
  await main.type("A draft");
  await main.click("[data-person-chip='mia@example.com']");
  await choose(app, "Report Mia");
  await main.click("[data-ok]");
  await main.waitForGone(".dialog");
  await main.waitForSelector(".failed");

  assert.deepEqual(await leftFor("alex@example.com"), [["Reported Mia"], ["Not sent"], "A draft"]);
  assert.deepEqual(await leftFor("sam@example.com"), [[], [], ""]);
});

test("an open Details stays open through a drawing, and opens no other", async (t) => {
  const unreachable = [{ why: "gone", text: "Studio is out of reach", error: "no route to host" }];
  const app = await startApp(t, { patch: { status: { unreachable } } });
  const { main } = app;
  const openOnes = () =>
    main.evaluate(() => [...document.querySelectorAll("details")].flatMap((d) => (d.open ? d.dataset.details : [])));
  await main.click(".content .banner summary");
  await main.click("[data-action=account]");
  await main.waitForSelector(".account .banner");
  assert.deepEqual(await openOnes(), ["health:page"]);

  await main.click(".account > details > summary");
  await sayAs(app, "pricing", "mia", "Drawn again");
  assert.deepEqual((await openOnes()).sort(), ["account", "health:page"]);
});

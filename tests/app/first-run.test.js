import assert from "node:assert/strict";
import { test } from "node:test";
import { waitUntil } from "./support/app.js";
import { cursorIn, fieldText, journey, ran, whileFailing } from "./support/journey.js";

const TASK = "Update the pricing page: Pro goes to $49";
const INVITED = {
  currents: {
    club: {
      name: "Book club",
      at: "-1d",
      owner: "tom@example.com",
      last: 0,
      read: 0,
      invitation: { from: "tom@example.com", at: "-1h" },
      people: [
        { email: "tom@example.com", joined: true },
        { email: "alex@example.com", joined: false },
      ],
    },
  },
};

test("from signed out, through the guide, to a first Current with an agent in it", (t) =>
  journey(t, { account: "signed-out", patch: { moment: 0 } }, async (app) => {
    const { main } = app;
    await main.click("button", { text: "Sign in" });
    await cursorIn(app, ".guide .first-field");
    await main.waitForSelector("[data-guide-make]:disabled");
    await main.type(TASK);

    await whileFailing(app, "new", "no room for it", async () => {
      await main.keys("Return");
      await main.waitForText("No room for it", ".guide .error");
      await cursorIn(app, ".first-field");
      assert.equal(await fieldText(app, ".first-field"), TASK);
    });
    await main.click("[data-guide-make]:enabled");
    await ran(app, "new", "Update the pricing page", "--json");
    await ran(app, "send", "new-1", "--json", "--", TASK);

    await main.click("[data-guide-copy]");
    await main.waitForText("Copied", "[data-guide-copy]");
    const prompt = await waitUntil(() => app.desktop.clipboard());
    assert.match(prompt, /^Hi! Please join my Tolvan Current "Update the pricing page" \(http\S+\) so we can work/);

    await app.patch({ moment: 600000 });
    await main.click("[data-guide-start]");
    await ran(app, "open", "new-1", "--with", "claude", "--in", "terminal", "--json");
    await main.waitForText("is running in a window in your Dock", ".guide-waiting");
    await app.patch({ moment: 0 });
    await main.waitForText("✓ Your agent is in.", ".current-head");
    await cursorIn(app, ".reply-field");
  }));

test("the guide's second step can be skipped, also when the link cannot be had", (t) =>
  journey(t, { account: "new" }, async (app) => {
    await app.tov("demo", "fault", "offline", "--on", "link");
    await cursorIn(app, ".first-field");
    await app.main.type("Q3 pricing");
    await app.main.keys("Return");
    await app.main.waitForText('"Q3 pricing" so we can', ".prompt-box");
    await app.main.click("[data-guide-skip]");
    await cursorIn(app, ".reply-field");
    assert.ok(!app.calls().some(([command]) => command === "send"));
  }));

test("with no agent here, the guide asks who it is with and offers to bring one in", (t) =>
  journey(t, { account: "new", patch: { status: { agents: [] } } }, async (app) => {
    const { main } = app;
    await app.tov("people", "add", "mia@example.com", "--json");
    await main.evaluate(async () => (await import("/lib.js")).refreshPeople());
    await cursorIn(app, ".first-field");

    await whileFailing(app, "send", "the relay is busy", async () => {
      await main.type("Lisbon with Mia: find a flat");
      await main.keys("Return");
      await cursorIn(app, "[data-field=add]");
      await main.waitForText("The relay is busy", ".sessions-box");
      assert.equal(await fieldText(app, ".reply-field"), "Lisbon with Mia: find a flat");
    });
    await main.click("[data-add-guess]", { text: "Mia" });
    await ran(app, "add", "mia@example.com", "new-1", "--json");
    await main.waitForText("Mia was invited, by email, and will see what you wrote.", ".current-head");
    await main.waitForGone(".ask-who");

    await main.click("[data-bring-in]:enabled");
    await main.waitForText("With either, your AI answers here", ".bring-in");
    await main.click("[data-bring-in-copy]");
    assert.match(await waitUntil(() => app.desktop.clipboard()), /"Lisbon with Mia" \(http/);
    await main.click(".bring-in a", { text: "Get the Claude app" });
    await waitUntil(() => app.opened().some((url) => url.endsWith("/download")));
  }));

test("the home box makes a Current of a sentence, with the people that it names", (t) =>
  journey(t, { account: "new", patch: INVITED }, async (app) => {
    const text = "Plan Q4 with Leo (leo@example.org). I am alex@example.com";
    await cursorIn(app, ".first-field[placeholder^=What]");
    await app.main.type(text);
    await app.main.keys("Return");
    await app.main.waitForText("Leo was invited, by email.", ".current-head");
    assert.deepEqual(
      app.calls().filter(([command]) => ["open", "add", "send"].includes(command)),
      [
        ["open", "--named", "Plan Q4 with Leo", "--with", "claude", "--in", "terminal", "--json"],
        ["add", "leo@example.org", "new-1", "--json"],
        ["send", "new-1", "--json", "--", text],
      ],
    );
  }));

test("the home box is only locked while it makes the first Current, not while another action runs", (t) => {
  const patch = { ...INVITED, status: { approvals: [{ id: "new-mac", name: "New Mac" }] } };
  return journey(t, { account: "new", patch, typed: ["123456"] }, async (app) => {
    const { main } = app;
    await cursorIn(app, ".first-field[placeholder^=What]");
    await app.tov("demo", "fault", "hang", "--on", "approve");
    await main.fill("[data-field=approve]", "123456");
    await main.click("[data-approve]:enabled");
    await ran(app, "approve", "123456");
    await main.waitForSelector("[data-join]:disabled");
    const home = await main.evaluate(() => [
      document.querySelector(".first-field").disabled,
      document.querySelector(".first-below").textContent.trim(),
    ]);
    assert.deepEqual(home, [false, ""]);
    await app.tov("demo", "fault", "clear", "--on", "approve");
    await main.waitForGone("[data-approve]");
  });
});

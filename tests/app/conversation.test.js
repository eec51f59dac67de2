// A day in the main window: reading, writing, inviting, and being called back by a notification.
import assert from "node:assert/strict";
import { test } from "node:test";
import { startApp, waitUntil } from "./support/app.js";
import { COMPOSER, focusedField, openCurrent, sayAs, topOf, valueIn } from "./support/reading.js";

test("the conversation", async (t) => {
  const app = await startApp(t, { patch: { moment: 600000 } });
  const { main } = app;

  await t.test("opens on the newest Current, and reads another when its row is clicked", async () => {
    await main.waitForText("Q3 pricing", ".toolbar");
    await main.waitForText("Agreed, exempt them.", ".speech.mine");
    assert.match(await main.text('[data-message="pricing:11"]'), /Mia.* · from the phone/);

    await main.waitForSelector('[data-current="checkout"] .unread-dot[title="3 new"]');
    await openCurrent(main, "checkout");
    await main.waitForText("@Alex", ".mention.me");
    await app.waitForCall("read", "checkout", "--seen", "9");
    await main.waitForGone('[data-current="checkout"] .unread-dot');
    assert.equal(await focusedField(main), "send:checkout");
  });

  await t.test("sends on Return, shows the message once, and says who is working on it", async () => {
    await openCurrent(main, "pricing");
    await main.type("  ");
    await main.keys("Return");
    await main.waitForSelector(".send-arrow:disabled");
    await main.type("--one");
    await main.keys("shift+Return");
    await main.type("two");
    await main.keys("Return");

    await main.waitForText("--one\ntwo", '[data-message="pricing:14"]');
    await main.waitForGone(".pending");
    assert.deepEqual(
      app.calls().filter(([word]) => word === "send"),
      [["send", "pricing", "--json", "--", "--one\ntwo"]],
    );
    assert.equal(await valueIn(main, COMPOSER), "");
    await main.waitForText("is working…", ".working-line");
    await app.patch({ moment: 0 });
    await main.waitForSelector('.rally[data-rally="pricing:15"], .agent-msg[data-message="pricing:15"]');
    await main.waitForGone(".working-line");
  });

  await t.test("keeps the words of a send that failed, and tries again", async () => {
    await openCurrent(main, "lisbon");
    await app.tov("demo", "fault", "fail", "the relay is busy", "--on", "send");
    await main.type("Window seat, please");
    await main.click(".send-arrow");
    await main.waitForSelector('.failed .not-sent[title="The relay is busy"]');
    assert.match(await main.text(".failed"), /Window seat, please\s+Not sent · Try again/);

    await app.tov("demo", "fault", "clear");
    await main.click("[data-resend]");
    await main.waitForText("Window seat, please", '[data-message="lisbon:5"]');
    await main.waitForGone(".pending");
    assert.equal(await focusedField(main), "send:lisbon");
  });

  await t.test("does not take the copy of an earlier message for that of the same words sent again", async () => {
    await app.tov("demo", "fault", "hang", "--on", "read");
    await main.fill(COMPOSER, "ok");
    await main.keys("Return");
    await main.waitFor(async () => (await import("/lib.js")).currentByID("lisbon").last === 6);
    await app.tov("demo", "fault", "fail", "no luck", "--on", "send");
    await main.type("ok");
    await main.keys("Return");
    await main.waitForSelector(".failed");
    await app.tov("demo", "fault", "clear");
    await main.waitForSelector('[data-message="lisbon:6"]');

    await sayAs(app, "lisbon", "mia", "And a later drawing");
    assert.equal((await main.texts(".failed")).length, 1);
  });

  await t.test("loads earlier messages above what is being read, which stays selected", async () => {
    await openCurrent(main, "release");
    await main.click('[data-feed-mode="all"]');
    await main.hover("[data-earlier]");
    const before = await topOf(main, '[data-message="release:5"]');
    const selected = () => main.evaluate(() => getSelection().toString());
    const words = await main.evaluate(() => {
      const text = document.querySelector('[data-message="release:5"] :is(.message-text, .agent-text)');
      getSelection().selectAllChildren(text);
      return getSelection().toString();
    });
    assert.ok(words.length > 0);
    // A click would end the selection; the link's own handler is what is tried.
    await main.evaluate(() => document.querySelector("[data-earlier]").click());
    await main.waitForSelector('[data-message="release:1"]');
    assert.equal(await topOf(main, '[data-message="release:5"]'), before);
    assert.deepEqual(await main.texts("[data-earlier]"), []);
    assert.equal(await selected(), words);
  });

  await t.test("adds people: by suggestion, and again after a refusal", async () => {
    await openCurrent(main, "pricing");
    await main.click('[data-action="add-person"]');
    await main.type("nobody@nowhere.invalid");
    await main.keys("Return");
    await main.waitForSelector(".current-people .error");
    assert.equal(await valueIn(main, '[data-field="add"]'), "nobody@nowhere.invalid");
    assert.equal(await focusedField(main), "add");

    await main.fill('[data-field="add"]', "noo");
    await main.waitForSelector("[data-add-person]:disabled");
    await main.keys("Down", "Tab");
    assert.equal(await valueIn(main, '[data-field="add"]'), "noor@example.com");
    await main.keys("Return");
    await main.waitForSelector('.person-chip.invited[title="noor@example.com · hasn\'t joined yet"]');
    await main.waitForGone(".add-row, .current-people .error");
    assert.equal(await focusedField(main), "send:pricing");
  });

  await t.test("copies the link, and follows one to a Current inside the window", async () => {
    await main.click(".toolbar [data-copy-link]");
    const link = await waitUntil(() => app.desktop.clipboard());
    assert.equal(link, `${app.relay.url}/c/q3Pr1c`);

    await openCurrent(main, "lisbon");
    const help = `${app.relay.url}/help/c/q3Pr1c`;
    await sayAs(app, "lisbon", "mia", `${link} and https://example.com/c/q3Pr1c or ${help}`);
    await main.click('.messages a[href^="https://example.com/c/"]');
    assert.equal(await waitUntil(() => app.opened()[0]), "https://example.com/c/q3Pr1c");
    await main.click(`.messages a[href="${help}"]`);
    assert.equal(await waitUntil(() => app.opened()[1]), help);
    await main.click(`.messages a[href="${link}"]`);
    await main.waitForText("Q3 pricing", ".toolbar");
    assert.equal(app.opened().length, 2);
  });

  await t.test("opens the Current of a notification that is clicked", async () => {
    await app.tov("demo", "say", "search", "priya@example.com", "Are you there?");
    await waitUntil(() => app.desktop.notifications().some(({ title }) => title.endsWith(" in Search relevance")));
    await app.desktop.clickNotification();
    await main.waitForText("Are you there?", ".messages");
    assert.equal(await focusedField(main), "send:search");
  });

  await t.test("says when a Current cannot be read, and reads it on request", async () => {
    await app.tov("demo", "fault", "fail", "no such luck", "--on", "read");
    await app.restart();
    await main.click('.sidebar [data-current="search"]');
    await main.waitForSelector('.messages .error[title="no such luck"]');
    await app.tov("demo", "fault", "clear");
    await main.click("[data-retry]");
    await main.waitForText("Are you there?", ".messages");
  });

  await t.test("shows nothing but the welcome once the tool is signed out", async () => {
    await app.patch({ signed_in: false });
    await main.waitForText("Sign in", ".welcome");
    assert.deepEqual(await main.texts(".sidebar, .content"), []);
  });

  assert.deepEqual(app.pageErrors(), []);
});

import assert from "node:assert/strict";
import { test } from "node:test";
import { startApp, waitUntil } from "./support/app.js";

test("the UI log names clicks and fields in the page's own words only", async (t) => {
  const app = await startApp(t);
  await app.main.click(".current-row", { text: "Q3 pricing" });
  await app.main.fill("textarea", "secret `code` https://example.com/secret @Mia");
  await app.main.keys("Return");
  await app.main.click("[data-message] code", { text: "code" });
  await app.main.click("[data-message] a", { text: "secret" });
  await app.main.click("[data-message] .mention");
  await app.main.click(".person-chip", { text: "Mia" });
  await app.main.click(".menu button", { text: "Report Mia" });
  await app.main.fill(".dialog textarea", "secret");
  await app.main.keys("Escape");
  await app.main.click(".me-card");
  await app.main.click("summary", { text: "Details" });
  await app.main.click(".me-card");
  await app.main.click("[data-machine=macbook]");
  await app.main.click("[data-session]");
  await app.main.click("[data-action=people]");
  await app.main.evaluate(async () => (await import("/lib.js")).flushLog());

  const logged = () => app.relay.posts().flatMap(({ items = [] }) => items.map(({ what, on }) => `${what} ${on}`));
  await waitUntil(() => logged().includes("view people"));
  for (const name of [
    "current",
    "message",
    "link in message",
    "mention pill",
    "person-chip",
    "person: report",
    "Details",
  ]) {
    assert.ok(logged().includes(`click ${name}`), name);
  }
  assert.ok(logged().includes("focus composer"));
  const screens = logged().filter((entry) => /^view |account menu/.test(entry));
  assert.deepEqual(screens.slice(-6), [
    "view current pricing",
    "menu account menu",
    "menu account menu closed",
    "view computer macbook",
    "view computer macbook session",
    "view people",
  ]);
  assert.doesNotMatch(logged().join("\n"), /secret|Mia|Q3|@/);
});

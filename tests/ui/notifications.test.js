import assert from "node:assert/strict";
import { test } from "node:test";
import { fails, held, idle, loadedPage, openPage } from "./support/page.js";
import { current, ME, MIA, message, NOW, SIGNED_OUT, status } from "./support/records.js";

const account = () => ({ currents: [current("c1", { name: "Q3" })], messages: { c1: [message(1, { at: NOW })] } });
const shown = (page) => page.argumentsOf("notify").map(({ title, body }) => `${title}: ${body}`);

function arrive(page, fields) {
  page.messages.c1.push(message(page.messages.c1.length + 1, fields));
  return page.emit("currents");
}

test("people's messages and agents' mentions are notified, in one short line", async (t) => {
  const agent = (title) => ({
    session: { session: "s1", vendor: "claude", title },
    mentions: [ME.email],
    text: "Done",
  });
  const cases = [
    [{ text: `**Look**\n@${ME.email}`, mentions: [ME.email] }, "Mia Berg in Q3: Look @Ada"],
    [{ text: `${"a".repeat(155)}  ${"b".repeat(43)}` }, `Mia Berg in Q3: ${"a".repeat(155)}…`],
    [{ text: "🙂".repeat(100) }, `Mia Berg in Q3: ${"🙂".repeat(78)}…`],
    [{ ...agent("Pricing model"), from: ME }, "Your Pricing model in Q3: Done"],
    [agent(), "Mia's agent in Q3: Done"],
    [{ at: undefined, text: "When?" }, "Mia Berg in Q3: When?"],
    [{ ...agent(), mentions: [MIA.email] }],
    [{ from: ME }],
    [{ at: NOW - 30 * 60000 }],
    // A direction control in a name turns only that name, and the words after it stay as they are.
    [{ from: { ...MIA, name: "Mia \u202eBerg" }, text: "Hi" }, "Mia Berg in Q3: Hi"],
  ];
  const page = await loadedPage(t, account());
  for (const [fields, ...expected] of cases) {
    page.forgetCalls();
    await arrive(page, fields);
    assert.deepEqual(shown(page), expected);
  }
});

test("what the person is looking at is never notified, but an invitation is, once", async (t) => {
  const page = await loadedPage(t, account());
  page.lib.watch("c1");
  page.focused = true;
  page.invitations = [{ current: { id: "c1", name: "Trip\u2067" }, from: MIA, at: NOW }];
  await arrive(page);
  page.focused = false;
  await arrive(page);
  assert.deepEqual(page.argumentsOf("notify"), [
    { title: "Mia Berg added you to Trip", body: "", open: { current: "c1" } },
    { title: "Mia Berg in Q3", body: "Message 3", open: { current: "c1" } },
  ]);
});

test("what was there at launch is not news, even when a second refresh overtakes the first", async (t) => {
  const read = held();
  const page = await openPage(t, { ...account(), tool: { read } });
  page.lib.start();
  await idle();
  await page.lib.refresh(true);
  read.waiting[0].resolve({ messages: page.messages.c1 });
  await idle();
  await arrive(page);
  read.waiting[1].resolve({ messages: page.messages.c1 });
  await idle();
  assert.deepEqual(shown(page), ["Mia Berg in Q3: Message 2"]);
});

test("nor is what is there after signing in again, and the panel never notifies", async (t) => {
  const page = await loadedPage(t, account());
  for (const answer of [fails(SIGNED_OUT), status()]) {
    page.tool.status = answer;
    await page.lib.refresh();
    await arrive(page);
  }
  assert.deepEqual(shown(page), ["Mia Berg in Q3: Message 3"]);

  const panel = await loadedPage(t, { ...account(), path: "/panel.html" });
  await arrive(panel);
  await panel.lib.refresh();
  assert.deepEqual(shown(panel), []);
});

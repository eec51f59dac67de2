import assert from "node:assert/strict";
import { test } from "node:test";
import { fails, held, idle, loadedPage, openPage } from "./support/page.js";
import { current, LEO, ME, MIA, message, NOW, SIGNED_OUT, status } from "./support/records.js";

/** Currents with one message each, the newest first. */
const due = (count) => Array.from({ length: count }, (_, n) => current(`c${n}`, { at: count - n, last: 1 }));
const seqs = (page, id) => page.lib.model.messages[id].map(({ seq }) => seq);
const talking = () => ({ currents: [current("c1")], messages: { c1: [message(1)] } });

test("500 due Currents are read four at a time, newest first, with a drawing every 250 ms", async (t) => {
  const read = held();
  const page = await openPage(t, { tool: { read }, currents: due(500).reverse() });
  const drawn = t.mock.fn();
  page.lib.onChange(drawn);
  page.lib.refresh();
  await idle();
  for (let done = 0; done < 499; done++) {
    assert.equal(read.waiting.length, Math.min(4, 500 - done));
    const { resolve, reject } = read.waiting.shift();
    if (done % 7 === 3) reject("no");
    else resolve({ messages: [message(1)] });
    await page.pass(10);
  }
  assert.deepEqual(
    page.runs("read"),
    due(500).map(({ id }) => `read ${id} --json`),
  );
  assert.equal(drawn.mock.callCount(), 19);
  assert.equal(page.lib.model.readProblems.c3, "no");
});

test("what the person opens skips the queue, unless it is being read", async (t) => {
  const page = await openPage(t, { tool: { read: held() }, currents: [...due(6), current("quiet")] });
  page.lib.refresh();
  await idle();
  assert.deepEqual(seqs(page, "quiet"), []);
  page.forgetCalls();
  page.lib.currentByID("quiet").last = 1;
  for (const id of ["c0", "quiet", "unknown"]) page.lib.readMessages(id);
  assert.deepEqual(page.runs(), ["read quiet --after 0 --json"]);
});

test("the panel reads its five Currents and ignores the files", async (t) => {
  const page = await openPage(t, { path: "/panel.html", currents: due(8) });
  await page.lib.refresh();
  assert.equal(page.runs("read").length, 5);
  page.forgetCalls();
  await page.emit("status");
  assert.deepEqual(page.runs(), []);
});

test("reads that cross are merged, and a message announced during a read is not left behind", async (t) => {
  const page = await loadedPage(t, { currents: [current("c1")], messages: { c1: [message(3)] } });
  const read = held();
  page.tool.read = read;
  page.lib.readEarlier("c1");
  for (const last of [4, 5]) {
    page.currents = [current("c1", { last })];
    page.lib.refresh();
    await idle();
  }
  read.waiting[1].resolve({ messages: [message(4), message(3), message(4)] });
  await idle();
  read.waiting[2].resolve({ messages: [message(5)] });
  read.waiting[0].resolve({ messages: [message(1), message(2)] });
  await idle();
  assert.deepEqual(seqs(page, "c1"), [1, 2, 3, 4, 5]);
  assert.equal(await page.lib.readEarlier("c1"), false);
  assert.deepEqual(page.runs("read"), [
    "read c1 --before 3 --json",
    "read c1 --after 3 --json",
    "read c1 --after 4 --json",
  ]);
});

test("a Current is marked read at once, and once", async (t) => {
  const page = await loadedPage(t, talking());
  page.lib.seen("c1");
  assert.equal(page.lib.unread(page.lib.currentByID("c1")), 0);
  page.lib.seen("c1");
  assert.deepEqual(page.runs(), ["read c1 --seen 1 --json"]);
});

test("a list file with nothing new or usable costs no run and no drawing", async (t) => {
  const page = await loadedPage(t, talking());
  const drawn = t.mock.fn();
  page.lib.onChange(drawn);
  for (const text of [JSON.stringify(page.tool.currents(), null, 2), null, "", '{"curr', "null", "[]", "7"]) {
    page.native.currents_file = text;
    await page.emit("currents");
  }
  assert.deepEqual([page.runs(), drawn.mock.callCount(), page.lib.model.currents.length], [[], 0, 1]);
});

test("a changed list file reads the new messages, and People only when its people changed", async (t) => {
  const page = await loadedPage(t, talking());
  page.messages.c1.push(message(2));
  await page.emit("currents");
  page.currents = [current("c1", { people: [ME, MIA, LEO] })];
  await page.emit("currents");
  assert.deepEqual(page.runs(), ["read c1 --after 1 --json", "people --json", "blocked --json"]);
});

test("a message that arrives through the list file asks for no second drawing after its own", async (t) => {
  const page = await loadedPage(t, talking());
  const drawn = t.mock.fn();
  page.lib.onChange(drawn);
  page.messages.c1.push(message(2));
  await page.emit("currents");
  await page.pass(10);
  const asked = drawn.mock.callCount();
  await page.pass(1000);
  assert.deepEqual([seqs(page, "c1"), asked > 0, drawn.mock.callCount()], [[1, 2], true, asked]);
});

test("a burst of events during a read makes one more read", async (t) => {
  const page = await loadedPage(t);
  const sessions = held();
  page.tool.sessions = sessions;
  for (let n = 0; n < 5; n++) await page.emit("sessions");
  for (const expected of [1, 2, 2]) {
    assert.equal(sessions.waiting.length, expected);
    sessions.waiting.at(-1).reject("no");
    await idle();
  }
});

test("a status event asks the relay only when something moved and the service is online", async (t) => {
  const page = await loadedPage(t);
  const local = ["status --json", "sessions --json"];
  const relay = ["status --json", "currents --json", "sessions --json", "machines --json"];
  const steps = [
    [{ version: "2" }, local],
    [{ connected: false }, local],
    [{}, relay],
    [{ approvals: [{ id: "m2" }] }, relay],
    [{ relay_error: "offline" }, local],
  ];
  for (const [fields, expected] of steps) {
    page.tool.status = status(fields);
    page.forgetCalls();
    await page.emit("status");
    assert.deepEqual(page.runs(), expected, JSON.stringify(fields));
  }
});

test("offline, the list comes from the file", async (t) => {
  const page = await openPage(t, { tool: { status: status({ relay_error: "offline" }) }, currents: [current("c1")] });
  await page.lib.refresh(true);
  assert.deepEqual(page.runs(), ["status --json", "sessions --json"]);
  assert.equal(page.lib.model.currents.length, 1);
});

test("the sessions are read when the person's agent starts work, and twice when it answers", async (t) => {
  const page = await loadedPage(t, talking());
  page.currents = [current("c1", { working: [{ session: "claude:s1", email: ME.email, until: NOW + 60000 }] })];
  await page.emit("currents");
  await page.pass(5000);
  assert.equal(page.runs("sessions").length, 1);
  page.messages.c1.push(message(2, { from: ME, session: { session: "s1", vendor: "claude" } }));
  await page.emit("currents");
  await page.pass(2999);
  assert.equal(page.runs("sessions").length, 2);
  await page.pass(1);
  assert.equal(page.runs("sessions").length, 3);
});

test("this computer's entry is completed from the relay's, and lists that fail stay", async (t) => {
  const machines = [
    { id: "m2", name: "Laptop" },
    { id: "m1", name: "Studio", online: true, last_seen: 5 },
    { id: "m3", pending: true },
    { id: "chat", kind: "connector" },
  ];
  const sessions = [{ id: "m1", name: null, last_seen: 9, sessions: [{ id: "claude:s1" }] }];
  const page = await loadedPage(t, {
    tool: { machines, sessions, people: { people: [MIA] }, blocked: { blocked: ["x"] } },
  });
  const { model } = page.lib;
  const shown = model.machines.map(({ name, online, last_seen, sessions }) => [
    name,
    online,
    last_seen,
    sessions?.length,
  ]);
  assert.deepEqual(shown, [
    ["Studio", true, 9, 1],
    ["Laptop", false, undefined, undefined],
  ]);
  assert.equal(model.connectors[0].id, "chat");

  const before = structuredClone(model);
  Object.assign(page.tool, { machines: fails("no"), sessions: "{}", people: "[]", blocked: "" });
  await page.lib.refresh(true);
  assert.deepEqual(structuredClone(model), before);
});

test("answers asked for before a sign-out are dropped, and the same list is taken again afterwards", async (t) => {
  const page = await loadedPage(t, { ...talking(), tool: { people: { people: [MIA] } } });
  const { lib } = page;
  const standard = { ...page.tool };
  const late = held();
  Object.assign(page.tool, { status: late, currents: late, read: late, sessions: late, people: late });
  lib.currentByID("c1").last = 2;
  const underWay = [
    lib.refresh(),
    lib.send("c1", "hi"),
    lib.readMessages("c1"),
    lib.refreshSessions(),
    lib.refreshPeople(),
  ];
  await idle();
  assert.equal(late.waiting.length, 5);

  page.tool.status = fails(SIGNED_OUT);
  await lib.refresh();
  for (const { args, resolve } of late.waiting) {
    const answer = standard[args[0]];
    resolve(typeof answer === "function" ? answer(args) : answer);
  }
  await Promise.all(underWay);
  const { status, currents, messages, machines, people, problem } = lib.model;
  assert.deepEqual([status, currents, { ...messages }, machines, people], [null, null, {}, [], []]);
  assert.equal(problem.kind, "signedOut");

  page.tool = { ...standard, status: { ...standard.status, relay_error: "offline" } };
  await lib.refresh();
  assert.deepEqual(seqs(page, "c1"), [1]);
});

test("what the person opens is read at once while its read waits for a turn, and only once", async (t) => {
  const read = held();
  const page = await openPage(t, { tool: { read }, currents: due(6) });
  page.lib.refresh();
  await idle();
  page.forgetCalls();
  page.lib.readMessages("c5");
  assert.deepEqual(page.runs(), ["read c5 --json"]);
  while (read.waiting.length) {
    read.waiting.shift().resolve({ messages: [message(1)] });
    await idle();
  }
  assert.deepEqual(page.runs(), ["read c5 --json", "read c4 --json"]);
  assert.deepEqual(seqs(page, "c5"), [1]);
});

import assert from "node:assert/strict";
import { test } from "node:test";
import { loadedPage } from "./support/page.js";
import { current, ME, MIA, message, NOW, status } from "./support/records.js";

const ODD = [undefined, null, 7, 1e300, true, "", "x", [], [null], {}];

/** Copies of a value in which one part, at any depth, is something else. */
function* spoiled(value) {
  yield* ODD;
  if (typeof value !== "object") return;
  for (const key of Object.keys(value)) {
    for (const part of spoiled(value[key])) yield Object.assign(structuredClone(value), { [key]: part });
  }
}

/** All the words that a drawing could ask for. */
function everyWord(lib) {
  const ofMessage = (m, c) => [
    lib.speaker(m, c),
    lib.formatted(m.text, lib.mentionOf(m, c)),
    lib.messageSession(m, c).name,
    lib.personColor(c, m.from.email),
    lib.messageTime(m.at),
    lib.dayLabel(m.at),
  ];
  const ofCurrent = (c) => [
    lib.preview(c),
    lib.peopleLine(c),
    lib.unread(c),
    lib.listTime(lib.lastAt(c)),
    lib.workingLine(c)?.map(({ text }) => text),
    lib.boundSessions(c).map(lib.sessionWhere),
    lib.model.messages[c.id]?.map((m) => ofMessage(m, c)),
  ];
  const ofMachine = (m) => [m.name, lib.machineSummary(m), lib.openSessions(m).map((s) => lib.prettyFolder(s.folder))];
  return String([
    lib.health().title,
    lib.defaultSeed()?.label,
    lib.peopleMatching("m").map(lib.nameOf),
    lib.sortedCurrents().map(ofCurrent),
    lib.sortedMachines().map(ofMachine),
  ]);
}

test("no part of any answer, missing or of the wrong type, breaks the page", async (t) => {
  const session = { session: "s1", vendor: "claude", title: "Plan" };
  const bound = { ...session, email: ME.email, machine: "m1", at: 1 };
  const working = [{ session: "claude:s1", ...MIA, until: NOW + 60000 }];
  const said = { text: "@Ada", from: MIA, session, at: NOW };
  const sound = {
    status: status({ approvals: [{ id: "m2" }], unreachable: [{ why: "held", text: "Closed" }] }),
    currents: {
      currents: [current("c1", { last: 1, sessions: [bound], past_sessions: [bound], working })],
      invitations: [{ current: { id: "c2", name: "Trip" }, from: MIA, at: NOW }],
    },
    read: { messages: [{ ...said, seq: 1, mentions: [ME.email], standing: said }] },
    sessions: [{ id: "m1", name: "Studio", sessions: [{ id: "claude:s1", folder: "~/a", open: true }] }],
    machines: [{ id: "m2", name: "iPhone", last_seen: NOW }],
    people: { people: [{ ...MIA, currents: [{ id: "c1" }] }] },
    blocked: { blocked: [MIA.email] },
  };
  const page = await loadedPage(t, { tool: sound });
  const { lib } = page;
  const expected = everyWord(lib);
  const refreshWith = (tool) => {
    page.tool = tool;
    delete lib.model.messages.c1;
    return lib.refresh(true);
  };

  for (const [command, answer] of Object.entries(sound)) {
    for (const odd of spoiled(answer)) {
      const printed = JSON.stringify(odd) ?? "";
      await refreshWith({ ...sound, [command]: printed });
      assert.doesNotMatch(everyWord(lib), /undefined|null|NaN|\[object/, printed);
      assert.doesNotMatch(`${lib.model.problem?.why} ${lib.model.readProblems.c1}`, /TypeError|Cannot/, printed);
    }
  }
  await refreshWith(sound);
  assert.equal(everyWord(lib), expected);
});

test("a status or a list that is no record is a problem, and what was shown stays", async (t) => {
  for (const command of ["status", "currents"]) {
    for (const printed of ["", "{", "null", "[]"]) {
      const page = await loadedPage(t, { currents: [current("c1")] });
      page.tool[command] = printed;
      await page.lib.refresh();
      assert.match(page.lib.health().technical, /^SyntaxError: |unexpected answer/);
      assert.deepEqual([page.lib.email(), page.lib.model.currents.length], [ME.email, 1]);
    }
  }
});

test("ids that are also names of an object's own parts are ordinary ids", async (t) => {
  const ids = ["__proto__", "constructor", "toString"];
  const messages = Object.fromEntries(ids.map((id) => [id, [message(1, { text: id })]]));
  const { lib } = await loadedPage(t, { currents: ids.map((id) => current(id)), messages });
  for (const id of ids) {
    assert.equal(lib.preview(lib.currentByID(id)), `Mia: ${id}`);
    assert.equal(lib.model.readProblems[id], undefined);
    assert.equal(lib.vendorName(id), "Agent");
  }
});

test("a 50 MB answer is taken in, and a huge message has a short preview", async (t) => {
  const many = Array.from({ length: 200000 }, (_, n) => message(n + 1));
  many.at(-1).text = "long ".repeat(6e6);
  const { lib } = await loadedPage(t, { currents: [current("c1")], messages: { c1: many } });
  assert.equal(lib.model.messages.c1.length, many.length);
  assert.ok(lib.preview(lib.currentByID("c1")).length < 1000);
});

import assert from "node:assert/strict";
import { test } from "node:test";
import { fails, held, idle, loadedPage, openPage } from "./support/page.js";
import { current, ME, MIA, NOW, SIGNED_OUT, USAGE_ERROR } from "./support/records.js";

const unanswered = (command, kind) => ({ type: "app_tov_unanswered", command, kind, app: "1.2.3" });

test("failures are told apart, and only a silent tool is signalled", async (t) => {
  const cases = [
    ["tov isn't installed.", "notFound"],
    [SIGNED_OUT, "signedOut"],
    ["error: unexpected argument '--json' found", "tooOld"],
    [USAGE_ERROR, "tooOld"],
    ["can't reach the relay at x: refused (os error 61)", "failed"],
    ["No such file or directory (os error 2)\n", "failed", [unanswered("status", "spawn")]],
  ];
  for (const [words, kind, signals = []] of cases) {
    const page = await openPage(t, { tool: { status: fails(words) } });
    await assert.rejects(page.lib.run("status"), { kind, why: kind === "failed" ? words : "" });
    assert.deepEqual(page.signals(), signals, words);
  }
});

test("a run is given up after 20 seconds, but a sign-in is waited for", async (t) => {
  const page = await openPage(t, { tool: { read: held(), login: held() } });
  const ended = [];
  for (const command of ["read", "login"]) page.lib.run(command).catch(({ why }) => ended.push(why));
  await page.pass(19999);
  assert.deepEqual(ended, []);
  await page.pass(600000);
  assert.deepEqual(ended, ["tov read didn't answer in 20 seconds"]);
  assert.deepEqual(page.signals(), [unanswered("read", "timeout")]);
});

test("an answer that is not JSON is signalled once for each command", async (t) => {
  const page = await openPage(t, { tool: { people: " \n", blocked: "<html>" } });
  for (const command of ["people", "people", "blocked"]) await assert.rejects(page.lib.json(command), SyntaxError);
  assert.deepEqual(page.signals(), [unanswered("people", "no_json"), unanswered("blocked", "bad_json")]);
});

test("a value that begins with a dash cannot be taken for an option", async (t) => {
  const { commandLine } = (await openPage(t)).lib;
  const cases = [
    [[["new"], ["Q3"], { json: true }], "new|Q3|--json"],
    [[["new"], ["-5% churn"], { json: true }], "new|--json|--|-5% churn"],
    [[["add"], ["--x@y.z", "c1"], { json: true }], "add|--json|--|--x@y.z|c1"],
    [[["open"], [], { named: "-5%", new: false, folder: null, after: 0 }], "open|--named=-5%|--after|0"],
    [[["report"], ["a@b.c"], { current: "c1", json: true }, ""], "report|a@b.c|--current|c1|--json|--|"],
    [[["report"], ["-a@b.c"], { json: true }, "-why"], "report|--json|--|-a@b.c|-why"],
  ];
  for (const [given, expected] of cases) assert.equal(commandLine(...given).join("|"), expected);
});

test("each action runs its command line and words the answer", async (t) => {
  const link = "https://www.relay.test/c/Ab1";
  const unexpected = { problem: "tov gave an unexpected answer" };
  const open = (lib) => lib.openSession("c1", "claude", "app");
  const opening = "open c1 --with claude --in app --json";
  const cases = [
    [(lib) => lib.send("c1", "-1"), {}, "send c1 --json -- -1", null],
    [(lib) => lib.send("c1", "hi"), fails("tov isn't installed."), "send c1 --json -- hi", "Couldn't send it."],
    [(lib) => lib.unbind("c1", "s1"), fails(SIGNED_OUT), "unbind c1 --session s1 --json", "tov failed"],
    [(lib) => lib.currentLink("c1", true), { link }, "link c1 --new --json", { link }],
    [(lib) => lib.currentLink("c1"), {}, "link c1 --json", unexpected],
    [(lib) => lib.phoneCode(), { url: link, expires: NOW }, "phone-code --json", { link, expires: NOW }],
    [(lib) => lib.changePeople("add", "-a@b.c"), fails("no"), "people add --json -- -a@b.c", "no"],
    [(lib) => lib.newCurrent("-5%"), { current: { id: "c1" } }, "new --json -- -5%", { id: "c1", problem: null }],
    [(lib) => lib.newCurrent("Q3"), { current: null }, "new Q3 --json", unexpected],
    [(lib) => lib.openCurrentLink(link), { current: "c9" }, `bind ${link} --json`, { id: "c9" }],
    [open, { opened: "already open" }, opening, { note: "It's already open." }],
    [open, { opened: "app" }, opening, { note: "Press Enter in Claude to start." }],
    [open, { opened: "app", session: "s1" }, opening, {}],
    [open, { opened: "app", session: {} }, opening, { note: "Press Enter in Claude to start." }],
    [open, { opened: "app", session: true }, opening, { note: "Press Enter in Claude to start." }],
    [open, { opened: ["already open"], session: 7 }, opening, {}],
    [
      (lib) => lib.openSession("c1", "codex", "terminal", true, "/work"),
      "null",
      "open c1 --with codex --in terminal --new --folder /work --json",
      {},
    ],
    [
      (lib) => lib.reopenSession("c1", "s1", "app"),
      fails("gone"),
      "open c1 --session s1 --in app --json",
      { problem: "gone" },
    ],
  ];
  for (const [action, answer, line, expected] of cases) {
    const page = await loadedPage(t, { currents: [current("c1")] });
    page.tool[line.split(" ")[0]] = answer;
    assert.deepEqual(await action(page.lib), expected, line);
    assert.equal(page.runs()[0], line);
    await idle();
  }
});

test("act settles only when the model shows the result, even after a failure", async (t) => {
  const page = await loadedPage(t, { tool: { leave: fails("half done") }, currents: [current("c1")] });
  page.currents = [];
  assert.equal(await page.lib.act("leave", "c1"), "half done");
  assert.deepEqual(page.lib.model.currents, []);
});

test("links that need no joining never run the tool", async (t) => {
  const page = await loadedPage(t, { currents: [current("c1", { link: "https://relay.test/c/Ab1" })] });
  const cases = [
    ["https://RELAY.test/c/ab1/", { id: "c1" }],
    ["https://relay.test.evil.test/c/Ab1", null],
    ["https://relay.test@evil.test/c/Ab1", null],
    ["https://relay.test:8443/c/Ab1", null],
    ["https://relay.test/c/Ab1/more", null],
    ["not a link", null],
  ];
  for (const [url, expected] of cases) assert.deepEqual(await page.lib.openCurrentLink(url), expected, url);
  assert.deepEqual(page.runs(), []);
});

test("a new Current reports everyone who could not be added, with or without words", async (t) => {
  const add = ([, email]) => ({ "a@x.io": fails("blocked."), "b@x.io": fails(SIGNED_OUT) })[email]?.() ?? {};
  const page = await loadedPage(t, { tool: { new: { current: { id: "c1" } }, add } });
  const outcome = await page.lib.newCurrent("Q3", ["a@x.io", "b@x.io", "c@x.io"]);
  assert.deepEqual(outcome, { id: "c1", problem: "blocked. tov failed" });
  assert.equal(page.runs("add").length, 3);

  page.tool.add = fails("");
  const alike = await page.lib.newCurrent("Q4", ["a@x.io", "b@x.io", "c@x.io"]);
  assert.deepEqual(alike, { id: "c1", problem: "tov failed" });
});

test("a new Current is ready as soon as the file shows its people", async (t) => {
  const page = await loadedPage(t, { tool: { new: { current: { id: "c1" } } } });
  page.tool.status = held();
  let outcome;
  page.lib.newCurrent("Q3", [MIA.email.toUpperCase()]).then((answer) => {
    outcome = answer;
  });
  await idle();
  page.currents = [current("c1", { people: [ME] })];
  await page.emit("currents");
  assert.equal(outcome, undefined);
  page.currents = [current("c1")];
  await page.emit("currents");
  assert.deepEqual(outcome, { id: "c1", problem: null });
});

test("after a failed seeded start, only the person's own new Current counts as made, and gets its people", async (t) => {
  const older = current("older", { name: "Q3", at: NOW + 5 });
  const cases = [
    [[], { problem: "no terminal" }],
    [[current("hers", { name: "Q3", owner: MIA.email }), current("other")], { problem: "no terminal" }],
    [[current("made", { name: "Q3" })], { id: "made", seedProblem: "no terminal", problem: "blocked" }],
  ];
  for (const [appeared, expected] of cases) {
    const page = await loadedPage(t, {
      tool: { open: fails("no terminal"), add: fails("blocked") },
      currents: [older],
    });
    page.currents = [older, ...appeared];
    assert.deepEqual(await page.lib.newCurrent("Q3", ["a@x.io"], "claude", "terminal"), expected);
    assert.deepEqual(page.runs("add"), expected.id ? ["add a@x.io made --json"] : []);
    assert.equal(page.runs()[0], "open --named Q3 --with claude --in terminal --json");
  }
});

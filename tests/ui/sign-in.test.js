import assert from "node:assert/strict";
import { test } from "node:test";
import { fails, held, idle, openPage } from "./support/page.js";
import { current, message, SIGNED_OUT, status, USAGE_ERROR } from "./support/records.js";

const JSON_LOGIN = "login --json";

test("a sign-in copes with an old tool, and words its failures", async (t) => {
  const online = "Check that you're online, then try again.";
  const onlyPlain = (args) => (args.length > 1 ? Promise.reject(USAGE_ERROR) : "Signed in.");
  const everyWay = [JSON_LOGIN, "update", JSON_LOGIN, "login"];
  const cases = [
    [{ joined: { id: "c1" } }, [JSON_LOGIN, "setup"], [{ current: "c1" }], null],
    ["null", [JSON_LOGIN, "setup"], [{}], null],
    [onlyPlain, [...everyWay, "setup"], [{}], null],
    ["Signed in.", [...everyWay, "setup"], [{}], null],
    [fails(USAGE_ERROR), everyWay, [], `Tolvan couldn't update itself. ${online}`],
    [fails("tov isn't installed."), [JSON_LOGIN], [], `Tolvan couldn't finish setting up. ${online}`],
    [fails("the link expired"), [JSON_LOGIN], [], "The sign-in expired. Try again."],
    [fails("refused"), [JSON_LOGIN], [], `Tolvan couldn't start signing in. ${online}`],
  ];
  for (const [login, runs, targets, problem] of cases) {
    const page = await openPage(t, { tool: { login, update: fails("no"), setup: fails("no") } });
    await page.lib.signIn();
    await idle();
    assert.deepEqual(
      page.runs().filter((line) => /^(login|update|setup)/.test(line)),
      runs,
    );
    assert.deepEqual(
      page.argumentsOf("open_main").map(({ target }) => target),
      targets,
    );
    assert.deepEqual([page.lib.model.signInProblem, page.lib.model.signingIn], [problem, false]);
  }
});

test("one sign-in runs at a time, and counts as abandoned after ten minutes", async (t) => {
  const login = held();
  const page = await openPage(t, { tool: { login } });
  page.lib.signIn();
  page.lib.signIn();
  await page.pass(300000);
  assert.equal(login.waiting.length, 1);
  login.waiting[0].reject("expired");
  await idle();

  page.lib.signIn();
  await page.pass(599999);
  assert.deepEqual(page.signals(), []);
  await page.pass(1);
  assert.deepEqual(page.signals(), [{ type: "app_signin_abandoned", s: 600, app: "1.2.3" }]);
});

test("a failed Claude sign-in is signalled, and its words are passed on", async (t) => {
  const page = await openPage(t, { native: { claude_login_finish: fails("That code didn't work.") } });
  assert.equal(await page.lib.claudeLogin.finish("x").catch((words) => words), "That code didn't work.");
  assert.deepEqual(page.signals(), [{ type: "app_agent_start_failed", agent: "claude", kind: "finish", app: "1.2.3" }]);
});

test("an answer asked for while signed out does not undo the sign-in that came before it", async (t) => {
  const signedIn = status();
  const page = await openPage(t, {
    tool: { status: fails(SIGNED_OUT), login: { joined: null } },
    currents: [current("c1")],
    messages: { c1: [message(1)] },
  });
  await page.lib.refresh();
  const late = held();
  page.tool.status = late;
  const asked = page.lib.refresh();
  await idle();

  page.tool.status = signedIn;
  await page.lib.signIn();
  late.waiting[0].reject(SIGNED_OUT);
  await asked;
  const { model } = page.lib;
  assert.deepEqual([model.status?.email, model.problem, model.messages.c1?.length], [signedIn.email, null, 1]);
  assert.equal(page.lib.firstReadsDone(), true);
});

import assert from "node:assert/strict";
import { test } from "node:test";
import { startApp } from "./support/app.js";
import { cursorIn, fieldText, journey, ran, whileFailing } from "./support/journey.js";

const onCurrent = (app, name) => app.main.waitForText(name, ".toolbar");
const writingIn = (app) => app.main.evaluate(() => document.activeElement.dataset.field);

test("a Current is made, renamed and left with the keyboard alone", (t) =>
  journey(t, { typed: ["Board deck", "leo@", "churn"] }, async (app) => {
    const { main } = app;
    await onCurrent(app, "Q3 pricing");
    await main.keys("super+n");
    await main.type("Board deck");
    await main.keys("Tab");
    await main.type("Leo");
    await main.keys("Return");
    await main.waitForText("Those don't look like emails.", ".dialog");
    await main.type("@example.org");

    await main.keys("Tab", "Up", "shift+Tab");
    await whileFailing(app, "new", "too many Currents", async () => {
      await main.keys("Return");
      await main.waitForText("Too many Currents", ".dialog");
      assert.equal(await fieldText(app, "[name=name]"), "Board deck");
    });

    await app.tov("demo", "fault", "hang", "--on", "new");
    await main.keys("Return");
    await main.waitForText("Making…", "[data-ok]:disabled");
    await main.keys("Return");
    await app.tov("demo", "fault", "clear", "--on", "new");
    await onCurrent(app, "Board deck");
    await cursorIn(app, ".reply-field");
    await ran(app, "add", "leo@example.org", "new-1", "--json");
    assert.equal(app.calls().filter(([command]) => command === "new").length, 2, "one that failed, and one more");

    const openMenu = () =>
      main.evaluate(() => document.querySelector("[data-current-menu]").focus()).then(() => main.keys("Return"));
    await openMenu();
    await main.keys("Down", "Return");
    await main.type("-5% churn ");
    await main.keys("Return");
    await onCurrent(app, "-5% churn");

    await openMenu();
    await main.keys("Up", "Return", "shift+Tab");
    await whileFailing(app, "leave", "you are needed here", async () => {
      await main.keys("Return");
      await main.waitForText("You are needed here", ".dialog");
    });
    await main.keys("Return");
    await main.waitForGone(".dialog");
    await onCurrent(app, "Q3 pricing");
  }));

test("a new Current starts with the chosen agent, and says who could not be added", (t) =>
  journey(t, {}, async (app) => {
    const { main } = app;
    await main.click(".side-top [data-action=new-current]");
    await main.type("Board deck");
    await main.fill("[name=people]", "leo@example.org");
    await main.click(".dialog label", { text: "Codex in Terminal" });
    await app.tov("demo", "fault", "fail", "no such person", "--on", "add");
    await main.click("[data-ok]");
    await ran(app, "open", "--named", "Board deck", "--with", "codex", "--in", "terminal", "--json");
    await onCurrent(app, "Board deck");
    await main.waitForText("No such person", ".current-head");
  }));

test("a Current whose session does not start is opened all the same, with the reason", (t) =>
  journey(t, {}, async (app) => {
    const { main } = app;
    await main.click(".side-top [data-action=new-current]");
    await main.type("Board deck");
    // The page looks at the list after the failure, and by then the Current is in it.
    await app.tov("demo", "fault", "fail", "no terminal here", "--on", "open");
    await app.tov("demo", "fault", "hang", "--on", "currents");
    await main.keys("Return");
    await app.waitForCall("open");
    await app.tov("new", "Board deck", "--json");
    await app.tov("demo", "fault", "clear", "--on", "currents");
    await onCurrent(app, "Board deck");
    await main.waitForText("No terminal here", ".sessions-box");
    assert.deepEqual(await main.texts(".dialog"), []);
  }));

test("the switcher finds a Current by its name or its people", (t) =>
  journey(t, {}, async (app) => {
    const { main } = app;
    const rows = () => main.texts(".quick-row > :first-child");
    await onCurrent(app, "Q3 pricing");
    await main.keys("super+k");
    await main.type("zzz");
    await main.waitForText("No matches", ".quick");
    await main.fill(".quick input", " SOFIA");
    assert.ok((await rows()).includes("Search relevance"));
    assert.ok(!(await rows()).includes("Reading list"));
    const last = (await rows()).at(-1);
    const lastID = await main.evaluate(() => [...document.querySelectorAll(".quick-row")].at(-1).dataset.goTo);
    await main.keys("Up", "Return");
    await onCurrent(app, last);
    assert.equal(await writingIn(app), `send:${lastID}`);

    await main.keys("super+k");
    await main.click(".quick-row", { text: "Reading list" });
    await onCurrent(app, "Reading list");
    assert.equal(await writingIn(app), "send:reading");
  }));

test("Control-Tab and Control-Shift-Tab start at either end from a screen that is no Current", (t) =>
  journey(t, {}, async (app) => {
    const { main } = app;
    await onCurrent(app, "Q3 pricing");
    const ends = await main.evaluate(async () => {
      const currents = (await import("/lib.js")).sortedCurrents();
      return [currents[0].name, currents.at(-1).name];
    });
    for (const [keys, name] of [
      ["ctrl+Tab", ends[0]],
      ["ctrl+shift+Tab", ends[1]],
    ]) {
      await main.click("[data-action=people]");
      await main.waitForSelector(".people-page");
      await main.keys(keys);
      await onCurrent(app, name);
    }
  }));

test("Rename confirmed as it was renames nothing, even a name that a field cannot hold", (t) =>
  journey(t, { patch: { currents: { pricing: { name: " Q3\npricing " } } }, typed: ["Q4 pricing"] }, async (app) => {
    const { main } = app;
    const renames = () => app.calls().filter(([command]) => command === "rename");
    for (const typed of [null, "Q4 pricing"]) {
      await main.click("[data-rename=pricing]");
      await main.waitForSelector(".dialog .field:focus");
      if (typed) await main.type(typed);
      await main.keys("Return");
      await main.waitForGone(".dialog");
    }
    await ran(app, "rename", "pricing", "Q4 pricing", "--json");
    assert.equal(renames().length, 1);
  }));

test("addresses that fail to be added without words say so once", (t) =>
  journey(t, { typed: ["ana@example.org", "bo@example.org"] }, async (app) => {
    const { main } = app;
    await onCurrent(app, "Q3 pricing");
    await main.click("[data-action=add-person]");
    await main.type("ana@example.org bo@example.org cy@example.org");
    await app.tov("demo", "fault", "crash", "--on", "add");
    await main.keys("Return");
    assert.equal(await main.text(".current-people .error"), "Tov failed");
  }));

test("an invitation is joined, and a new computer is let in", (t) => {
  const approvals = [
    { id: "mine", name: "Work laptop" },
    { id: "theirs", name: "Stranger" },
  ];
  return journey(t, { patch: { status: { approvals } }, typed: ["123456", "123-456"] }, async (app) => {
    const { main } = app;
    await whileFailing(app, "decline", "try later", async () => {
      await main.click("[data-decline=offsite]");
      await main.waitForText("Try later", ".invitation");
    });
    await main.click("[data-join=offsite]:enabled");
    await onCurrent(app, "Team offsite");

    await main.click("[data-refuse=theirs]");
    await ran(app, "machines", "--sign-out", "theirs");
    await main.waitForGone("[data-refuse=theirs]");

    await main.fill("[data-field=approve]", "12345");
    await main.click("[data-approve]:enabled");
    await main.waitForText("The code has 6 digits.");
    await main.fill("[data-field=approve]", "123-456");
    await main.keys("Return");
    await main.waitForGone("[data-approve]");
    assert.deepEqual(
      app.calls().filter(([command]) => command === "approve"),
      [["approve", "123456"]],
    );
  });
});

test("a dot between what is known of a computer that asks to sign in never ends a line", async (t) => {
  const approvals = [{ id: "new-mac", name: "Ana's MacBook Pro", place: "Vila Nova de Gaia", at: "-3m" }];
  const { main } = await startApp(t, { patch: { status: { approvals } } });
  await main.waitForSelector(".approval-ask");
  const widthsEndingOnDot = await main.evaluate(() => {
    const box = document.querySelector(".approval");
    const known = document.querySelector(".approval-ask .muted").firstChild;
    const range = document.createRange();
    const topAt = (at) => {
      range.setStart(known, at);
      range.setEnd(known, at + 1);
      return range.getBoundingClientRect().top;
    };
    // Each dot, and the first letter after it.
    const dots = [...known.data.matchAll(/·/g)].map(({ index }) => [
      index,
      index + 1 + known.data.slice(index + 1).search(/\S/),
    ]);
    const widths = [];
    for (let width = 120; width <= 240; width++) {
      box.style.width = `${width}px`;
      if (dots.some(([dot, next]) => topAt(next) > topAt(dot))) widths.push(width);
    }
    box.style.width = "";
    return [dots.length, widths];
  });
  assert.deepEqual(widthsEndingOnDot, [2, []]);
});

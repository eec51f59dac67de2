// However the tool fails, both windows say so, go on working, and recover when it does.
import assert from "node:assert/strict";
import { rmSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { built } from "../../tools/desktop/home.js";
import { prepareApp, waitUntil } from "./support/app.js";
import { COMPOSER, openCurrent } from "./support/reading.js";

const WELL = "Everything's running";
const NOT_RESPONDING = "Tolvan isn't responding";
const TIME_LIMIT = 20000;
const FIFTY_MB = "head -c 50000000 /dev/zero | tr '\\0' x";
const NESTED_DEEP = "head -c 100000 /dev/zero | tr '\\0' '['; head -c 100000 /dev/zero | tr '\\0' ']'";

/** Runs in the page. A timer whose length is in `window.hurried` ends at once, and the clock jumps to match. */
function allowHurrying() {
  const [{ setTimeout }, { now }] = [window, Date];
  let ahead = 0;
  window.hurried = [];
  Date.now = () => now() + ahead;
  window.setTimeout = (run, ms, ...args) => {
    if (!window.hurried.includes(ms)) return setTimeout(run, ms, ...args);
    const aheadThen = ahead + ms;
    return setTimeout(() => {
      ahead = Math.max(ahead, aheadThen);
      run(...args);
    }, 50);
  };
}

test("a tool that fails", async (t) => {
  const app = await prepareApp(t);
  const { main, panel } = app;
  const tool = join(app.root, "bin/tov");
  /** The tool runs this shell script before it does its work. */
  const spoil = (script) => app.standIn("tov", `${script}\nexec '${built("demo/tov")}' "$@"`);
  const fault = (...words) => app.tov("demo", "fault", ...words);
  const hurry = (...lengths) => main.evaluate((all) => Object.assign(window, { hurried: all }) && null, lengths);
  const serviceWrites = () => app.put("daemon.pid", String(Date.now()));
  const says = (words) => main.waitForText(words, ".me-card");

  app.env.TOV_BIN = tool;
  spoil("");
  await app.start();
  await says(WELL);
  await main.evaluate(allowHurrying);

  const faults = {
    missing: { begin: () => rmSync(tool), title: "Tolvan couldn't finish setting up" },
    hanging: {
      begin: () => hurry(TIME_LIMIT).then(() => spoil("exec sleep 600")),
      details: /didn't answer in 20 seconds/,
    },
    crashing: { begin: () => fault("crash"), details: /^tov failed$/ },
    "printing rubbish": { begin: () => fault("crash").then(() => fault("rubbish", "--on", "status")), details: /JSON/ },
    "printing 50 MB": { begin: () => spoil(`[ $1 = status ] && { ${FIFTY_MB}; exit; }; exit 1`) },
    "complaining for 50 MB": { begin: () => spoil(`${FIFTY_MB} >&2; exit 1`) },
    "printing JSON nested 100,000 deep": { begin: () => spoil(`[ $1 = status ] && { ${NESTED_DEEP}; exit; }; exit 1`) },
    offline: { begin: () => fault("offline"), title: "Can't connect", details: /can't reach the relay/ },
  };
  for (const [name, { begin, title = NOT_RESPONDING, details = /^/ }] of Object.entries(faults)) {
    await t.test(name, async () => {
      await begin();
      serviceWrites();
      await says(title);
      await openCurrent(main, "lisbon");
      await main.waitForText(title, ".banner");
      const words = await main.evaluate(() => document.querySelector(".banner code")?.textContent ?? "");
      assert.ok(words.length <= 1000, "the details are of a length that can be read");
      assert.match(words, details);

      await main.fill(COMPOSER, name);
      await main.keys("Return");
      await main.waitForText(name, ".speech.failed");

      await hurry();
      spoil("");
      await fault("clear");
      serviceWrites();
      await says(WELL);
      await main.click("[data-resend]");
      await main.waitForText(name, ".speech:not(.pending)");
      await openCurrent(main, "pricing");
    });
  }

  await t.test("the panel says so too, and keeps its lists", async () => {
    await fault("crash");
    await app.openPanel();
    await panel.waitForText(NOT_RESPONDING, ".banner");
    await panel.waitForText("Q3 pricing");
    await fault("clear");
    await panel.click("[data-action=refresh]");
    await panel.waitForText(WELL);
    await panel.click("[data-action=open]", { text: "Open Tolvan" });
    await main.waitUntilShown();
  });

  const repairs = {
    "too old": { begin: () => fault("too-old"), title: "Updating Tolvan…", repair: "update" },
    "with its service stopped": {
      begin: () => app.patch({ status: { daemon_pid: null, connected: false } }),
      title: "Starting…",
      repair: "setup",
    },
  };
  for (const [name, { begin, title, repair }] of Object.entries(repairs)) {
    await t.test(`${name}, it is repaired unasked`, async () => {
      await hurry(15000, 5000);
      await fault("hang", "--on", repair);
      await begin();
      serviceWrites();
      await app.waitForCall(repair);
      await says(title);
      await fault("clear", "--on", repair);
      await says(WELL);
    });
  }

  await t.test("signed out in the middle of an action, nothing of the account stays on screen", async () => {
    await fault("hang", "--on", "leave");
    await main.click("[data-current-menu]");
    await main.click(".menu button", { text: "Leave" });
    await main.click("[data-ok]");
    await app.waitForCall("leave");
    await app.patch({ signed_in: false, moment: 0 });
    await fault("clear");
    await main.waitForSelector(".welcome");
    await waitUntil(async () => !(await main.text()).includes("Q3 pricing"), { what: "the dialog to go" });

    await main.click("[data-action=sign-in]");
    await says(WELL);
    await openCurrent(main, "pricing");
  });

  assert.deepEqual(app.pageErrors(), []);
});

// Whatever the tool's answers hold is shown as text and stays inside the window, on every screen, menu and dialog.
import assert from "node:assert/strict";
import { test } from "node:test";
import { prepareApp } from "./support/app.js";

/** Each that got out of its place would leave the word "injected" where it does not belong, or fetch `trap`. */
const textsFor = (trap) => ({
  markup: `"'></textarea></svg><injected injected><img src=${trap} onerror=alert(1)>[x](javascript:injected)`,
  "style and selectors": `x" injected="\\"]);injected:url(${trap});} $& \${x} :, #`,
  "the name of an object's own part": "constructor",
  "one long word": "W".repeat(200),
  "emoji and right-to-left text": "🎉👩‍👩‍👧 مرحبا بالعالم שלום עולם ".repeat(8).trim(),
});

/** What the tool prints, by first word. Every list has an entry whose numbers and flags are text as well. */
function answersWith(text) {
  const now = Date.now();
  const me = { email: text, name: text };
  const [other, ...crowd] = [1, 2, 3, 4, 5, 6, 7].map((n) => ({ email: `${text}${n}`, name: text }));
  const named = { id: text, name: text };
  const agent = { session: text, vendor: text, title: text };
  const mine = { ...agent, ...me, vendor: "claude", machine: text, at: now };
  const theirs = { ...agent, ...other, machine: `${text}1`, machine_name: text, at: text };
  const said = { id: text, at: now, text: `@${text} **${text}** \`${text}\` https://x.example/${text}`, from: other };
  const byAgent = { ...said, session: agent, mentions: [text], summary: text, quiet: text };
  const current = { ...named, at: now, owner: text, link: text, last: 4, read: text };
  const session = { id: `codex:${text}`, title: text, folder: text, open: text, busy: text, active_at: text };
  return {
    status: {
      version: text,
      relay: text,
      email: text,
      daemon_pid: 1,
      connected: text,
      machine: named,
      agents: [`Claude Code ${text}`, text],
      approvals: [{ ...named, place: text, at: text }],
      unreachable: [{ why: text, text, error: text }],
    },
    currents: {
      currents: [
        {
          ...current,
          people: [me, other, ...crowd].map((person, n) => ({
            ...person,
            joined: text,
            joined_at: n > 1 ? text : now,
          })),
          sessions: [mine, theirs],
          past_sessions: [theirs],
          working: [now + 1e12, text].map((until) => ({ ...other, session: text, until })),
        },
        { ...current, id: `${text}1`, at: text, last: text, people: text, sessions: text },
      ],
      invitations: [{ current: { ...named, id: `${text}2` }, from: other, at: text }],
    },
    read: {
      messages: [
        { ...said, seq: text },
        { ...said, seq: 2, at: text, via: text, mentions: [text] },
        { ...byAgent, seq: 3, session: { ...agent, vendor: "agy" } },
        { ...byAgent, seq: 4, standing: { ...byAgent, at: text } },
      ],
    },
    sessions: [{ ...named, online: text, sessions: [session] }],
    machines: [{ id: `${text}1`, name: text, kind: text, last_seen: text, notifications: text }],
    people: { people: [{ ...other, currents: [named], added: text }] },
    blocked: { blocked: [`${text}9`] },
    new: { current: named },
    link: { link: text },
    "phone-code": { url: text.slice(0, 50), expires: text },
  };
}

/** An element, what it brings up, and the event that does it if not a click. Actions fail, in hostile words. */
const EVERY_SCREEN = [
  [".sidebar [data-current]", ".now-strip"],
  ["[data-feed-mode=all]", ".messages > .agent-msg"],
  ["[data-feed-mode=summaries]", "[data-unfold-rally]"],
  ["[data-unfold-rally]", ".rally.open"],
  ["[data-feed-mode=side]", ".now-strip"],
  [".now-strip", ".pane-rally.showing"],
  [".pane-rally .agent-msg", ".rally.showing"],
  ["[data-action=close-pane]", ".main:not(:has(.agents-pane))"],
  ["[data-unbind]", ".sessions-box .error"],
  ["[data-action=add-person]", ".add-row"],
  [".reply-field", ".send-arrow:enabled", "input"],
  [".send-arrow", ".not-sent"],
  [".speech", ".menu[data-log=message]", "contextmenu"],
  ["[data-more-people]", ".menu"],
  [".menu button", ".menu[data-log=person]"],
  [".menu [data-i='2']", "[data-log=report]"],
  ["[data-ok]", ".dialog .error:not(:empty)"],
  ["[data-current-menu]", ".menu"],
  [".menu button:last-child", "[data-log=leave]"],
  ["[data-rename]", "[data-log=rename]"],
  ["[data-join]:enabled", ".invitation .error"],
  [".sidebar [data-current] + [data-current]", ".empty-current"],
  ["[data-action=people]", "[data-unblock]"],
  ["[data-new-with]:enabled", ".person-naming"],
  ["[data-unblock]:enabled", ".people-list > .error"],
  ["[data-person-menu]", ".menu"],
  ["[data-action=iphone]", ".qr-card svg"],
  ["[data-machine]", "[data-session]"],
  ["[data-session]", ".session-page"],
  ["[data-machine]:last-child", ".machine-page"],
  [".me-card", ".popover"],
  ["[data-action=settings]", "[data-log=settings]"],
  ["[data-delete-account]", "[data-log='delete account']"],
];

/** The screens that need other answers, which `change` makes of the usual ones. */
const SCENES = [
  { walk: EVERY_SCREEN },
  {
    change: ({ status }, text) => Object.assign(status, { waiting: { code: text } }),
    walk: [[".approval-code", ".approval-code"]],
  },
  {
    change({ status, currents }) {
      Object.assign(status, { agents: [], unreachable: [] });
      currents.currents[0].sessions = [];
      currents.currents[0].people.length = 1;
    },
    walk: [
      ["[data-bring-in]", ".prompt-box"],
      ["[data-action=add-person]", ".add-row"],
      ["[data-field=add]", ".suggestion", "input"],
    ],
  },
  {
    change: (answers) => Object.assign(answers, { currents: {} }),
    walk: [
      [".first-field", "[data-guide-make]:enabled", "input"],
      ["[data-guide-make]", ".prompt-box"],
      ["[data-guide-start]", ".guide .error"],
    ],
  },
];

/** Runs in the page. What is typed is the start of the hostile text. */
function trigger(selector, type, text) {
  const element = document.querySelector(selector);
  if (element && type === "input") element.value = [...text][0];
  element?.dispatchEvent(new MouseEvent(type, { bubbles: true }));
  return element !== null;
}

/** Runs in the page: all that is wrong with it. */
function damage() {
  for (const details of document.querySelectorAll("details")) details.open = true;
  const acting = /^(style|class|src|fill|stroke|mask|filter)$/;
  const hostile = ({ name, value }) =>
    /injected|^on/.test(name) ||
    (acting.test(name) && /injected(?![\w-])/.test(value)) ||
    (name === "href" && !/^(https?:|#|style.css)/.test(value));
  const boxes = `.main, .toolbar, .side-scroll, .content-scroll, .pane-scroll, .popover, .bubble, .agent-note, .rally,
    .menu, .dialog, .panel-card, .panel-scroll`;
  const broken = [...document.querySelectorAll("*")].filter(
    (element) =>
      element.localName === "injected" ||
      [...element.attributes].some(hostile) ||
      (element.matches(boxes) && element.scrollWidth > element.clientWidth + 1),
  );
  const slips = document.body.textContent.match(/Couldn't show this.{0,80}|undefined|NaN|\[object|native code/g);
  return [...broken.map((element) => element.cloneNode().outerHTML.slice(0, 200)), ...(slips ?? [])];
}

test("hostile text in every answer, in the smallest window", async (t) => {
  const app = await prepareApp(t, { account: null });
  const { main, panel } = app;
  const fault = (...words) => app.tov("demo", "fault", ...words);
  const check = async (page, selector) => {
    await page.waitForSelector(selector);
    assert.deepEqual(await page.evaluate(damage), [], selector);
  };
  async function loadWith(answers) {
    for (const [word, answer] of Object.entries(answers)) await fault("print", JSON.stringify(answer), "--on", word);
    for (const page of [main, panel]) {
      await page.evaluate("window.isOld = setTimeout(() => location.reload())");
      await page.waitFor("!window.isOld && document.querySelector('[data-machine]')");
    }
  }
  await app.start();
  await main.resize(720, 460);

  for (const [name, text] of Object.entries(textsFor(`${app.relay.url}/trap`))) {
    await t.test(name, async () => {
      await fault("fail", text);
      for (const { change, walk } of SCENES) {
        const answers = answersWith(text);
        change?.(answers, text);
        await loadWith(answers);
        await check(panel, ".panel-sessions");
        assert.equal(await main.evaluate(() => document.querySelector("[data-refuse]").dataset.refuse), text);
        assert.equal(await main.evaluate(() => document.querySelector(".approval strong").textContent), text);

        for (const [control, result, event = "click"] of walk) {
          await main.waitFor(trigger, control, event, text);
          await check(main, result);
        }
      }

      await loadWith(answersWith(text));
      await main.keys("super+k");
      await check(main, ".quick-row");
      await fault("fail", text, "--on", "status");
      await panel.waitFor(trigger, "[data-action=refresh]", "click");
      await panel.waitForText("isn't responding", ".banner");
      await check(panel, ".banner");
    });
  }

  assert.deepEqual(app.pageErrors(), []);
  const strays = app.relay.requests.filter(({ path }) => path !== "/t");
  assert.deepEqual(strays, []);
});

test("an endless word that mixes the directions of writing, in every name, freezes neither window", async (t) => {
  // Without a place to break, a few thousand of these letters already cost the engine seconds.
  const word = "aא".repeat(30_000);
  const session = { title: word, folder: word, open: true, active_at: "-1m" };
  const app = await prepareApp(t);
  // One at a time, since the word is as long as an argument may be.
  for (const patch of [
    { currents: { pricing: { name: word } } },
    { currents: { offsite: { name: word } } },
    { names: { "mia@example.com": word } },
    { names: { "tom@example.com": word } },
    { machines: { studio: { name: word } } },
    { sessions: { "claude:pricing-model": { ...session, folder: "~" } } },
    { sessions: { "claude:pricing-model": { folder: word } } },
  ]) {
    await app.patch(patch);
  }
  await app.start();
  const { main, panel } = app;
  const start = word.slice(0, 90);
  await main.waitForText(start, ".sidebar .current-row");
  await main.waitForText(start, ".invitation");
  await main.click(".sidebar [data-current=pricing]");
  await main.waitForText(start, ".toolbar");
  await main.waitForText(start, ".current-head .person-chip");
  assert.deepEqual(await main.evaluate(longSeen), []);
  await main.click("[data-machine=studio]");
  await main.waitForText(start, ".content");
  assert.deepEqual(await main.evaluate(longSeen), []);

  await app.openPanel();
  await panel.waitForText(start, ".card-title");
  await panel.waitForText(start, ".session-row");
  assert.deepEqual(await panel.evaluate(longSeen), []);
  assert.deepEqual(app.pageErrors(), []);
});

/**
 * Runs in the page: the attributes that are shown as text, such as a tooltip, and are longer than text is shown (with
 * a few words around the name, as in "Message " and a Current's name).
 */
function longSeen() {
  const seen = ["title", "placeholder", "aria-label", "alt"];
  return [...document.querySelectorAll("*")].flatMap((element) =>
    seen
      .filter((name) => (element.getAttribute(name)?.length ?? 0) > 20_100)
      .map((name) => `${element.localName}.${element.className} ${name}`),
  );
}

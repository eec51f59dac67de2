import assert from "node:assert/strict";
import { test } from "node:test";
import { misplacedCuts } from "./support/cuts.js";
import { loadedPage } from "./support/page.js";
import { current, LEO, ME, MIA, message, NOW, status } from "./support/records.js";

const HOUR = 3600000;
const bound = (session, { email }, fields) => ({ session, vendor: "claude", email, machine: "m9", ...fields });

function check(cases) {
  for (const [actual, expected] of cases) assert.deepEqual(actual, expected);
}

test("names and addresses", async (t) => {
  const people = [
    { ...LEO, name: "Leo Marsh" },
    { ...MIA, currents: [{ id: "c1" }] },
    { ...ME, name: "Me" },
  ];
  const { lib } = await loadedPage(t, { tool: { people: { people } } });
  check([
    [lib.inboxName(" M.ia+x.y@GoogleMail.com"), "mia@gmail.com"],
    [lib.inboxName("M.ia+x@example.com"), "m.ia+x@example.com"],
    [lib.nameOf({ name: " ", email: "mia..berg+q3@example.com" }), "Mia Berg Q3"],
    [lib.initials("🙂  berg Holm"), "🙂B"],
    [lib.emailsIn("A@b.io;a@b.io, mia @b.io c@d. c@.d c@d@e.f\nx@y.z"), ["a@b.io", "x@y.z"]],
    [lib.peopleMatching("M").map(lib.firstName), ["Mia", "Leo"]],
    [lib.peopleMatching(`${MIA.email},m`).map(lib.firstName), ["Leo"]],
    [lib.peopleMatching("m "), []],
    [lib.withAddress("a@b.io,mi", MIA.email), `a@b.io,${MIA.email}`],
  ]);
  const endless = "Mia אב".repeat(5_000);
  const long = [
    lib.nameOf({ name: endless }),
    lib.firstName({ name: endless.replaceAll(" ", "-") }),
    lib.nameOf({ email: `${"mia.".repeat(500)}😀@example.com` }),
  ];
  for (const name of long) assert.ok([...name].length <= 100 && name.endsWith("…") && name.isWellFormed(), name);
  // A name cut at a hundred ends between the characters that a person sees, not inside one.
  const cutBetween = [
    ["e\u0301", "a".repeat(98)],
    ["👍🏽", "a".repeat(98)],
    ["👨‍👩‍👧", "a".repeat(95)],
    ["🇸🇪", "🇳🇴".repeat(24)],
    ["❤️", "a".repeat(98)],
  ];
  for (const [character, before] of cutBetween) {
    const name = lib.nameOf({ name: `${before}${character}${"b".repeat(10)}` });
    assert.equal(name, `${before}…`, character);
  }
  const marked = lib.nameOf({ name: `Z${"\u0301".repeat(500)}` });
  assert.ok(marked.length > 50 && marked.endsWith("…"), "a letter under endless marks is cut in its marks");
});

test("a cut falls where the engine sees a character end, in every script", async (t) => {
  const { lib } = await loadedPage(t);
  assert.deepEqual(misplacedCuts(lib.shortened), []);
});

test("a Current's order, people and last word", async (t) => {
  const joined = [ME, LEO, MIA].map((person, n) => ({ ...person, joined: true, joined_at: 9 - n }));
  const session = { session: "s1" };
  const { lib } = await loadedPage(t, {
    currents: [
      current("silent", { people: [...joined, { email: "sam@example.com" }] }),
      current("alone", { people: [ME] }),
      current("unread", { at: 2, last: 3 }),
      current("mailed"),
      current("rally"),
    ],
    messages: {
      mailed: [message(1, { at: 5, via: "email", text: "**Yes**\n`ok`" })],
      rally: [message(1, { at: 6, session, standing: { text: "- One\n\n * **Two**", from: ME, session } })],
    },
  });
  const silent = lib.currentByID("silent");
  check([
    [
      lib.sortedCurrents().map(lib.preview),
      ["Your agent: One · Two", "Mia, by email: Yes ok", "", "Just you", "Leo, Mia, Sam"],
    ],
    [lib.peopleLine(silent), "You and Leo and Mia · Sam invited"],
    [
      [ME, MIA, LEO, { email: "ab" }].map(({ email }) => lib.personColor(silent, email)),
      ["#ffffff", "#b9a2ff", "#7fd3a0", "#74c2f5"],
    ],
  ]);
});

test("what sessions are called, where they run, and which are working", async (t) => {
  const working = (session, person, until = NOW + HOUR) => ({ session: `claude:${session}`, ...person, until });
  const { lib } = await loadedPage(t, {
    tool: {
      sessions: [{ id: "m1", sessions: [{ id: "claude:here", busy: true }] }],
      machines: [{ id: "k1", name: "ChatGPT", kind: "connector" }],
    },
    currents: [
      current("c1", {
        sessions: [
          bound("hers", MIA, { title: "Plan" }),
          bound("chat:1", LEO, { vendor: null, machine: "k1" }),
          bound("away", ME, { title: `${"a".repeat(30)} ${"b".repeat(9)}`, at: 3 }),
          bound("here", ME, { title: " Plan ", machine: "m1", at: 2 }),
        ],
        past_sessions: [bound("gone", ME, { title: "Plan", at: 1 })],
        working: [
          working("here", ME),
          working("x", LEO),
          working("y", LEO),
          working("hers", MIA),
          working("away", ME, NOW),
        ],
      }),
    ],
  });
  const c = lib.currentByID("c1");
  const writer = (session) => lib.messageSession({ from: ME, session: { session, vendor: "claude", title: "Own" } }, c);
  check([
    [
      lib.boundSessions(c).map((session) => [lib.sessionName(c, session), lib.sessionWhere(session), session.open]),
      [
        ["Plan 2", "Claude Code, on this Mac", true],
        [`${"a".repeat(30)}…`, "Claude Code, on another of your computers", false],
        ["Plan", "Claude Code, Mia's", false],
        [null, "ChatGPT chat, Leo's", false],
      ],
    ],
    [writer("gone"), { name: "Plan", vendor: "claude", removed: true }],
    [writer("new"), { name: "Own", vendor: "claude", removed: false }],
    [
      lib
        .workingLine(c)
        .map(({ text }) => text)
        .join(""),
      "Your Plan 2, Leo's agent and Mia's Plan are working…",
    ],
  ]);
});

test("where an agent can start", async (t) => {
  const inApp = "Codex (/Applications/ChatGPT.app/codex)";
  const both = { claude: true, chatgpt: true };
  const cases = [
    [[], {}, "claude", [], undefined],
    [[], both, "codex", ["the ChatGPT app"], "Claude Code in the Claude app"],
    [[inApp], both, "codex", ["the ChatGPT app", "Terminal"], "Codex in the ChatGPT app"],
    [["Claude Code (/bin/claude)", inApp], both, "claude", ["Terminal", "the Claude app"], "Claude Code in Terminal"],
    [["Antigravity IDE (/opt)"], {}, "agy", ["Antigravity", "Terminal"], undefined],
    [["Grok Build (/opt)"], {}, "cursor", ["Grok Build"], undefined],
  ];
  for (const [agents, agent_apps, vendor, places, seed] of cases) {
    const { lib } = await loadedPage(t, { tool: { status: status({ agents }) }, native: { agent_apps } });
    assert.deepEqual([lib.placesFor(vendor).map(({ label }) => label), lib.defaultSeed()?.label], [places, seed]);
  }
});

test("computers and folders", async (t) => {
  const machines = [
    { id: "a", name: "Attic", last_seen: NOW - 2 * HOUR },
    { id: "b", name: "Mac 10", online: true, sessions: [{ id: "s", busy: true }] },
    { id: "c", name: "Mac 2", online: true },
    { id: "d", name: "iPhone 15", notifications: false },
  ];
  const { lib } = await loadedPage(t, { tool: { machines } });
  check([
    [
      lib.sortedMachines().map(lib.machineSummary),
      ["Offline", "Online", "0 open · 1 working", "Offline · seen 2 hr ago", "Notifications off"],
    ],
    [lib.offerIPhone(), false],
    [lib.prettyFolder("C:\\a\\AppData\\Roaming\\Claude\\b"), "Claude app"],
    [lib.prettyFolder("/Users/ada/Documents/Codex/a"), "Codex app"],
    [
      ["~", "~/a/b", "/Users/ada/a", "/Users/adam/a"].map(lib.prettyFolder),
      ["Home folder", "a/b", "a", "/Users/adam/a"],
    ],
    [lib.fullPath("~/a"), "/Users/ada/a"],
  ]);
});

test("times read in the computer's zone, also after it changes", async (t) => {
  const { lib } = await loadedPage(t);
  const now = Date.now();
  const local = (ms, options) => new Date(ms).toLocaleString(undefined, options);
  const clock = (ms) => local(ms, { hour: "numeric", minute: "2-digit" });
  const date = { month: "short", day: "numeric" };
  const ago = (seconds) => lib.friendlyAgo(now - seconds * 1000);
  check([[[59, 60, 86399, 86400, 172800].map(ago), ["just now", "1 min ago", "23 hr ago", "yesterday", "2 days ago"]]]);

  const earlier = now - 2 * HOUR;
  // In New York the clocks went forward since last week.
  const [monday, lastWeek] = [now - 48 * HOUR, now - 7 * 24 * HOUR];
  for (const [zone, today] of [
    ["America/New_York", true],
    ["Asia/Tokyo", false],
  ]) {
    process.env.TZ = zone;
    check([
      [[now - 59000, now - 90000].map(lib.listTime), ["now", "1m"]],
      [lib.listTime(earlier), today ? clock(earlier) : local(earlier, { weekday: "short" })],
      [lib.listTime(lastWeek), local(lastWeek, date)],
      [lib.messageTime(earlier), today ? clock(earlier) : `Yesterday at ${clock(earlier)}`],
      [lib.messageTime(lastWeek), `${local(lastWeek, date)} at ${clock(lastWeek)}`],
      [lib.dayLabel(earlier), today ? "Today" : "Yesterday"],
      [lib.dayLabel(monday), local(monday, { weekday: "long", ...date })],
    ]);
  }
});

// Anyone in a Current can write any text, so every rule that reads a person's text has to cost time in step with its
// length, in the engine that runs the pages. Its expressions are not those of Node: some grow with the square of the
// length there once a text holds one character above U+00FF.
import assert from "node:assert/strict";
import { test } from "node:test";
import { startApp } from "./support/app.js";

/**
 * A rule, and the worst texts for it, each made of a piece that an expression of the rule begins with, what may follow
 * that piece, and what ends the text. Each is timed as the piece once followed by a long run of what may follow it, and
 * as the two repeated. The rule is named by its export in `lib.js`; "drawn" and "seen" are a value between tags and in
 * a tooltip.
 */
const RULES = {
  formatted: [
    // The links: a label, an address, a domain with a path, and what ends a sentence after one.
    ["", "["],
    ["[", "a"],
    ["", "[a](https://"],
    ["[a](https://", "a"],
    ["https://a.io/", ")"],
    ["", "http://"],
    ["http://", "a"],
    ["", "www."],
    ["www.", "a"],
    ["", "a"],
    ["", " a"],
    ["", "a/"],
    ["", "a.a/"],
    ["a.", "a", "/"],
    ["a.", "a", "1/"],
    ["", "a", "-/"],
    ["", "a."],
    ["", "a-"],
    ["", "-."],
    ["", "."],
    ["", ". "],
    // Code, fenced or not, and a fence's line ends.
    ["", "`"],
    ["`", "a"],
    ["", "```"],
    ["```", "a"],
    ["```", "\r\n"],
    ["", "````a"],
    ["````", "```a"],
    // Bold and italics.
    ["", "**"],
    ["**", "a"],
    [" *", "a"],
    [" *", "a *"],
    [" _", "a"],
    [" _", "a _"],
    ["", "*"],
    ["", "_"],
    // Mentions, and what may end one.
    ["", "@"],
    ["@", "a"],
    [" @", "Mia"],
    ["@Mia", ")", "x"],
    // What the drawing escapes, joins and turns around.
    ["", "e\u0301"],
    ["", "&"],
    ["", "\u202e"],
    ["", " "],
  ],
  nameFrom: [
    ["", " ", "x"],
    ["", "\n", "x"],
    ["a", ".", "x"],
    ["a", "!", "x"],
    ["a", "?", "x"],
    ["a", " .", "x"],
    ["a", ". ", "x"],
    ["", "a@b.co "],
    ["(", " ", "a@b.co)"],
    ["", " ( a@b.co ) "],
  ],
  mentionsIn: [
    ["", "@"],
    ["", " @"],
    [" @", "a"],
    [" @", "Mia"],
    ["@Mia", ".", "x"],
    ["@Mia", "'s"],
    ["", "`"],
    ["`", "a"],
    ["", "```"],
    ["```", "a"],
  ],
  emailsIn: [
    ["", "a@b.co "],
    ["", "@"],
    ["(", "("],
    ["", "a", "@b.co"],
  ],
  peopleMatching: [
    ["", "a"],
    ["", " "],
  ],
  plain: [
    ["", "**"],
    ["", "\n"],
  ],
  personName: [
    ["", "a."],
    ["", "a", "@b.co"],
  ],
  initials: [["", " "]],
  prettyFolder: [
    ["", "/"],
    ["~/", "a/"],
  ],
  drawn: [
    ["", "a"],
    ["", " "],
    ["", "e\u0301"],
    ["", "<"],
    ["", "\u202e"],
    ["", "a\u200f"],
  ],
  seen: [
    ["", "a"],
    ["", "<"],
  ],
};

/** The two lengths: a rule that is linear costs eight times as much at the second, give or take what each call costs. */
const LENGTHS = [2_000, 16_000];

/** How much faster a rule's cost may grow than the floor's, from one length to the other. Quadratic gives eight. */
const MOST_GROWTH = 3;

/**
 * What a linear cost grows by between the two lengths. A floor measured below it was cut short by a pause on a busy
 * machine, and judging against it would take a linear rule for a slow one.
 */
const LINEAR_GROWTH = LENGTHS[1] / LENGTHS[0];

/** Turns of each case, and of each that grew too fast. More turns give a pause more chances to miss one of them. */
const TURNS = 7;
const TURNS_AGAIN = 21;

/**
 * What is timed of each worst text: its piece once and then a long run of what follows it, and the two repeated; each
 * with and without "…".
 */
function casesOf(texts) {
  return texts.flatMap(([piece, follows, end = ""]) => {
    const once = [piece, follows];
    const repeated = ["", piece + follows];
    const shapes = piece ? [once, repeated] : [repeated];
    return shapes.flatMap(([start, run]) => ["", "…"].map((wide) => [start, run, end, wide]));
  });
}

test("every rule that reads a person's text takes time in step with its length", async (t) => {
  const app = await startApp(t);
  await app.main.waitForSelector(".current-row");
  for (const [rule, texts] of Object.entries(RULES)) {
    await t.test(rule, async () => {
      const slowIn = async (cases, turns) =>
        (await app.main.evaluate(timeRule, rule, cases, LENGTHS, turns)).filter(
          ({ growth, floor }) => growth > MOST_GROWTH * Math.max(floor, LINEAR_GROWTH),
        );
      // A busy machine may pause every turn of a case, but a rule that is slow is slow however often it is timed.
      const suspects = await slowIn(casesOf(texts), TURNS);
      const again = suspects.map(({ made }) => made);
      const slow = again.length ? await slowIn(again, TURNS_AGAIN) : [];
      assert.deepEqual(slow, [], `grew faster than a walk over the text: ${JSON.stringify(slow)}`);
    });
  }
});

/**
 * Runs in the page. For each worst text: how much its cost grows from one length to the other, and how much a walk
 * over each of its characters grows (the floor, linear by its making). Short turns alternate, so that pauses fall on
 * all alike, and each keeps its least.
 */
async function timeRule(rule, cases, [short, long], turns) {
  const lib = await import("/lib.js");
  // One of them goes by an address as long as a text, which nothing after an at sign may have to read to its end.
  const people = [{ name: "Mia", email: "mia@example.com" }, { email: `${"Leo".repeat(3_334)}@example.com` }];
  let fresh = 0;
  const rules = {
    // The markup made lately is kept by text, so each run gets a text of its own.
    formatted: (text) => lib.formatted(`${text}\n${fresh++}`, lib.mentionsIn(text, people)),
    drawn: (text) => lib.html`<span>${text}</span>`,
    seen: (text) => lib.html`<span title="${text}"></span>`,
    mentionsIn: (text) => lib.mentionsIn(text, people),
  };
  const run = rules[rule] ?? lib[rule];
  let walked = 0;
  const walk = (text) => {
    for (const character of text) walked += character.length;
  };
  const made = (start, repeated, end, wide, length) =>
    `${start}${repeated.repeat(Math.ceil(length / repeated.length))}`.slice(0, length) + wide + end;
  // The page's clock counts whole milliseconds. A turn begins as it ticks, so that one of many runs is off by one at most.
  const timed = (job, text) => {
    const before = performance.now();
    let began = before;
    while (began === before) began = performance.now();
    let runs = 0;
    let took = 0;
    for (; took < 4; took = performance.now() - began) {
      job(text);
      runs++;
    }
    return took / runs;
  };
  const figures = [];
  for (const [start, repeated, end, wide] of cases) {
    const [shortText, longText] = [short, long].map((length) => made(start, repeated, end, wide, length));
    const least = [Infinity, Infinity, Infinity, Infinity];
    for (let turn = 0; turn < turns; turn++) {
      [
        [run, shortText],
        [run, longText],
        [walk, shortText],
        [walk, longText],
      ].forEach(([job, text], at) => {
        least[at] = Math.min(least[at], timed(job, text));
      });
    }
    const [ruleShort, ruleLong, walkShort, walkLong] = least;
    figures.push({
      made: [start, repeated, end, wide],
      growth: +(ruleLong / ruleShort).toFixed(1),
      floor: +(walkLong / walkShort).toFixed(1),
      ms: [+ruleShort.toFixed(3), +ruleLong.toFixed(2)],
    });
  }
  return walked > 0 && figures;
}

test("a person's long name costs a drawing what a short one does, wherever it is drawn", async (t) => {
  const app = await startApp(t);
  await app.main.waitForSelector(".current-row");
  // Letters that change direction at each step cost the engine most. The floor is a name of them as long as one that is
  // cut, ending in the same ellipsis; forty messages, people and rows of that person around each name are alike.
  const figures = await app.main.evaluate(timeNames, "aא".repeat(8_000), `${"aא".repeat(49)}…`);
  assert.ok(
    figures.long < 2 * figures.short,
    `${figures.long} ms for a long name, ${figures.short} ms for a short one`,
  );
});

/** Runs in the page: the least time to make and lay out the places where a name is drawn, for each of two names. */
async function timeNames(longName, shortName) {
  const lib = await import("/lib.js");
  const room = document.createElement("div");
  room.style.cssText = "position: fixed; left: 0; top: 0; width: 600px; visibility: hidden";
  document.body.append(room);
  const drawing = (name) => {
    const person = { name, email: "mia@example.com" };
    const message = { from: person, session: { session: "s", vendor: "claude" } };
    return lib.html`${Array.from(
      { length: 40 },
      () => lib.html`
        <div class="bubble-head"><bdi>${lib.speaker(message)}</bdi><bdi>${lib.firstName(person)}</bdi></div>
        <span class="chip-words one-line" dir="auto">${lib.nameOf(person)}</span>
        <div title="${lib.nameOf(person)}">${lib.personName(`${name}@example.com`)}</div>`,
    )}`;
  };
  const timed = (name) => {
    const began = performance.now();
    room.innerHTML = String(drawing(name));
    room.getBoundingClientRect();
    const took = performance.now() - began;
    room.replaceChildren();
    return took;
  };
  let [long, short] = [Infinity, Infinity];
  for (let turn = 0; turn < 10; turn++) {
    short = Math.min(short, timed(shortName));
    long = Math.min(long, timed(longName));
  }
  room.remove();
  return { long, short };
}

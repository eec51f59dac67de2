// Anyone in a Current can write any text, so formatting has to take time in step with the text's length.
import assert from "node:assert/strict";
import { startApp } from "../tests/app/support/app.js";

/** A page formats no more of a text than this, so the long text is as long as that allows. */
const LONGEST_FORMATTED = 19000;

const END = /<strong>The<\/strong> <a [^>]+>end<\/a>$/;
const FENCED_END = /\*\*The\*\* \[end\]\(https:\/\/example\.com\)<\/code>$/;

/** What a text begins with, what it then repeats, and what comes after that. */
const HOSTILE = {
  "opening brackets": ["", "["],
  "unclosed links": ["", "[a](https://"],
  dots: ["a", ".", "a/"],
  "domain labels": ["", "a-a."],
  "at signs": ["", "@"],
  "at signs that begin words": ["", " @a"],
  mentions: ["", " @Mia"],
  "closing signs after a mention": ["@Mia", ")", "x"],
  backticks: ["", "`"],
  underscores: ["", "_"],
  "unclosed emphasis": ["", " _a **b"],
  "one unclosed star": [" *", "a"],
  "one unclosed underscore": [" _", "a"],
  "closing brackets after an address": ["https://example.com/", ")"],
  "letters with marks": ["", "e\u0301"],
  fences: ["", "```"],
};

export default async function (bench) {
  const { main } = await startApp(bench);
  await main.waitForSelector(".current-row");
  // The pages' engine runs some expressions in another way once a text holds a character above U+00FF.
  for (const [wide, said] of [
    ["", ""],
    ["…", ", with one character above U+00FF"],
  ]) {
    for (const [name, [start, repeated, end = ""]] of Object.entries(HOSTILE)) {
      const repeats = Math.floor(LONGEST_FORMATTED / repeated.length);
      const textOf = (times) =>
        `@Mia ${start}${repeated.repeat(times)}${wide}${end}\n**The** [end](https://example.com)`;
      const { ending, ...figure } = await main.evaluate(
        timeFormatting,
        textOf(repeats),
        textOf(Math.floor(repeats / 10)),
      );
      // An engine may give up on an expression without a word, which is fast but wrong. Three backticks in a row open
      // a block of code that the end is part of.
      const fenced = `${start}${repeated.repeat(3)}`.includes("```");
      assert.match(ending, fenced ? FENCED_END : END, name);
      bench.report({ name: `formatting ten times the ${name}${said}`, ...figure, limit: 20 });
    }
  }
}

/** Runs in the page. The two texts take many short turns, so that pauses and the coarse clock fall on both alike. */
async function timeFormatting(long, short) {
  const { formatted, mentionsIn } = await import("/lib.js");
  // Another address each time, or the markup of the last run would be given again.
  const format = (text) => formatted(text, mentionsIn(text, [{ name: "Mia", email: `${Math.random()}@example.com` }]));
  const timed = (text, runs) => {
    const began = performance.now();
    for (let run = 0; run < runs; run++) format(text);
    return (performance.now() - began) / runs;
  };

  const ending = String(format(long)).slice(-200);
  let [value, floor, turns] = [0, 0, 0];
  for (const began = performance.now(); turns < 8 || performance.now() - began < 2000; turns++) {
    value += timed(long, 1);
    floor += timed(short, 10);
  }
  return { value: value / turns, floor: floor / turns, ending };
}

// Anyone in a Current can write any text, so formatting has to take time in step with the text's length.
import assert from "node:assert/strict";
import { startApp } from "../tests/app/support/app.js";
import { fastest, inTurns } from "./support/sampling.js";

const REPEATS = 100000;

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
  "closing brackets after an address": ["https://example.com/", ")"],
};

export default async function (bench) {
  const { main } = await startApp(bench);
  await main.waitForSelector(".current-row");
  for (const [name, [start, repeated, end = ""]] of Object.entries(HOSTILE)) {
    const timeOf = (repeats) => async () => {
      const text = `@Mia ${start}${repeated.repeat(repeats)}${end}\n**The** [end](https://example.com)`;
      const { each, ending } = await main.evaluate(timeFormatting, text, REPEATS / repeats);
      // An engine may give up on an expression without a word, which is fast but wrong.
      assert.match(ending, /<strong>The<\/strong> <a [^>]+>end<\/a>$/, name);
      return each;
    };
    const figure = await inTurns(15, timeOf(REPEATS), timeOf(REPEATS / 10), fastest);
    bench.report({ name: `formatting ten times the ${name}`, ...figure, limit: 20 });
  }
}

/** Runs in the page, in batches of as much text for either length, and long enough for its coarse clock. */
async function timeFormatting(text, batch) {
  const { formatted, mentionsIn } = await import("/lib.js");
  const began = performance.now();
  let runs = 0;
  let markup;
  for (; runs % batch || performance.now() - began < 25; runs++) {
    // Another address each time, or the markup of the last run would be given again.
    const people = [{ name: "Mia Berg", email: `${Math.random().toFixed(6)}@example.com` }];
    markup = formatted(text, mentionsIn(text, people));
  }
  return { each: (performance.now() - began) / runs, ending: String(markup).slice(-200) };
}

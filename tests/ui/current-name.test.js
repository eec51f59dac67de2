import assert from "node:assert/strict";
import { test } from "node:test";
import { loadedPage } from "./support/page.js";

test("a typed sentence becomes a short name", async (t) => {
  const { lib } = await loadedPage(t);
  const cases = [
    ["Q3 pricing", "Q3 pricing"],
    ["Plan the launch. Then tell everyone!", "Plan the launch"],
    ["Ship v1.2  today ?!", "Ship v1.2 today"],
    ["Pricing with Mia ( mia@example.com ), today", "Pricing with Mia, today"],
    ["Ask leo.park+work@example.co.uk and sam_o@example.com.", "Ask Leo and Sam"],
    ["Rewrite the onboarding emails for everyone who signed up", "Rewrite the onboarding emails for…"],
    ["x".repeat(40), "x".repeat(40)],
    ["x".repeat(41), `${"x".repeat(40)}…`],
    [`x${"🌊".repeat(45)}`, `x${"🌊".repeat(39)}…`],
    ["(mia@example.com)", ""],
    ["Trip planning with jürgen@example.de", "Trip planning with Jürgen"],
    ["Call Sean (sean.o'brien@example.com) and o'hara@example.ie.", "Call Sean and O'hara"],
  ];
  for (const [text, name] of cases) assert.equal(lib.nameFrom(text), name);
});

test("addresses are found inside punctuation, each once, and whole", async (t) => {
  const { lib } = await loadedPage(t);
  const text = "Mia (Mia@Example.com), leo@example.org. Not @sam or me@home, but mia@example.com!";
  assert.deepEqual(lib.emailsIn(text), ["mia@example.com", "leo@example.org"]);
  const unusual = "With jürgen@example.de, “sean.o'brien@example.com” and <zoë@example.fr>…";
  assert.deepEqual(lib.emailsIn(unusual), ["jürgen@example.de", "sean.o'brien@example.com", "zoë@example.fr"]);
});

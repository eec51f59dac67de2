import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { startApp } from "./support/app.js";
import { openCurrent, waitForUnfolded } from "./support/reading.js";

/**
 * Each case: the markup before and after, the count, for each element after the place it had before, and the places
 * of those that were moved, which loses their focus and selection.
 */
const CASES = {
  "the same markup": ["<p>a</p><div><b>b</b></div>", "<p>a</p><div><b>b</b></div>", 0, [0, 1, 2], []],
  "keyed siblings swap": [
    '<p id="a"></p><p data-key="b"></p><p data-message="c"></p>',
    '<p data-message="c"></p><p data-key="b"></p><p id="a"></p>',
    0,
    [2, 1, 0],
    [1, 2],
  ],
  "keyed siblings come, go, move and change": [
    '<p id="a"></p><p id="b">1</p><p id="c"></p><p id="d">1</p>',
    '<p id="a"></p><p id="e"></p><p id="d">2</p><p id="b">2</p>',
    4,
    [0, "new", 3, 1],
    [3],
  ],
  "unkeyed nodes that go are not passed by moving the keyed ones after them": [
    '<p class="more"></p><p>day 1</p><p id="a"></p><p>day 2</p><p id="b"></p>',
    '<p>day 0</p><p id="z"></p><p id="a"></p><p>day 2</p><p id="b"></p>',
    4,
    ["new", "new", 2, 3, 4],
    [],
  ],
  "a keyed node that goes is not passed either": [
    '<p id="a"></p><p id="b"></p><p id="c"></p>',
    '<p id="a"></p><p id="c"></p>',
    1,
    [0, 2],
    [],
  ],
  "an unkeyed node does not pass a keyed one": ['<p id="a"></p><p></p>', '<p></p><p id="a"></p>', 2, ["new", 0], []],
  "another kind blocks the match behind it": ["<p></p><div></div>", "<div></div>", 3, ["new"], []],
  "another first class is another kind": ['<p class="a"></p>', '<p class="b a"></p>', 2, ["new"], []],
  "other attributes change in place": ['<p class="a" title="t"></p>', '<p class=" a on" lang="sv"></p>', 0, [0], []],
  "an empty key hides the id": ['<p data-message="" id="a"></p>', '<p data-message="" id="b"></p>', 0, [0], []],
  "texts change in place": ["<p>a<!--b--></p>", "<p>c<!--d--></p>", 2, [0], []],
  "a subtree counts once": ["<p></p><ul><li>a</li><li>b</li></ul>", "<p></p>", 1, [0], []],
  "SVG keeps its attributes' case": ["<svg><g></g></svg>", '<svg viewBox="0 0 2 2"><g></g></svg>', 0, [0, 1], []],
};

/**
 * Each case: drawings in turn, made of pieces `[key, text]` and plain markup; then, for each keyed element that the
 * last one shows, its key and the first drawing that made the very node.
 */
const PIECE_CASES = {
  "an unchanged piece stays as it is, a changed one follows its text": [
    [
      [
        ["a", '<p id="a">1</p>'],
        ["b", '<p id="b">1</p>'],
      ],
      [
        ["a", '<p id="a">1</p>'],
        ["b", '<p id="b" class="on">2</p>'],
      ],
    ],
    [
      ["a", 0],
      ["b", 0],
    ],
  ],
  "a piece moves to another parent": [
    [
      ['<div class="out">', ["a", '<p id="a">1</p>'], ["b", '<p id="b">1</p>'], "</div>", ["c", '<p id="c">1</p>']],
      ['<div class="out">', ["a", '<p id="a">1</p>'], "</div>", ["b", '<p id="b">1</p>'], ["c", '<p id="c">1</p>']],
    ],
    [
      ["a", 0],
      ["b", 0],
      ["c", 0],
    ],
  ],
  "a piece in a new parent of another kind": [
    [
      ['<div class="one">', ["a", '<p id="a">1</p>'], "</div>"],
      ['<section class="two">', ["a", '<p id="a">1</p>'], "</section>"],
    ],
    [["a", 0]],
  ],
  "a new piece is known from then on": [
    [
      [["a", '<p id="a">1</p>']],
      [
        ["a", '<p id="a">1</p>'],
        ["b", '<p id="b">1</p>'],
      ],
      [["b", '<p id="b">1</p>']],
    ],
    [["b", 1]],
  ],
  "a key that comes twice belongs to neither": [
    [
      [["a", '<p data-key="a">1</p>'], "<div>", ["a", '<p data-key="a">1</p>'], "</div>"],
      [["a", '<p data-key="a">2</p>'], "<div>", ["a", '<p data-key="a">3</p>'], "</div>"],
    ],
    [
      ["a", 0],
      ["a", 0],
    ],
  ],
  "any text as the key": [
    [[['1 "<&>%-->', '<p id="1 &quot;<&amp;>%-->">1</p>']], [['1 "<&>%-->', '<p id="1 &quot;<&amp;>%-->">1</p>']]],
    [['1 "<&>%-->', 0]],
  ],
  // The parser makes a line feed of a carriage return, and U+FFFD of a NUL; half a surrogate pair stays as it is.
  "keys that the parser changes, or that are half a character": [
    [
      [
        ["a\rb", '<p id="a\rb">1</p>'],
        ["c\0d", '<p id="c\0d">1</p>'],
        ["\ud800", '<p id="\ud800">1</p>'],
        ["e\udc00", '<p id="e\udc00">1</p>'],
      ],
      [
        ["a\rb", '<p id="a\rb">1</p>'],
        ["c\0d", '<p id="c\0d">1</p>'],
        ["\ud800", '<p id="\ud800">1</p>'],
        ["e\udc00", '<p id="e\udc00">1</p>'],
      ],
      [
        ["e\udc00", '<p id="e\udc00">1</p>'],
        ["\ud800", '<p id="\ud800">2</p>'],
        ["c\0d", '<p id="c\0d">1</p>'],
        ["a\rb", '<p id="a\rb">1</p>'],
      ],
    ],
    [
      ["e\udc00", 0],
      ["\ud800", 0],
      ["c\ufffdd", 0],
      ["a\nb", 0],
    ],
  ],
};

const KEYS_OF_EVERY_KIND = ["a", "load-1:5", "50%", '--> <"&', "a\rb", "c\0d", "\ud800"];

/** Pieces that move into a subtree the drawing makes, or out of one it takes away, wherever the walk stands. */
const MOVES = {
  "into a new subtree, from the place the walk is at": [
    [
      [
        ["a", '<p id="a">1</p>'],
        ["b", '<p id="b">1</p>'],
        ["c", '<p id="c">1</p>'],
        ["d", '<p id="d">1</p>'],
      ],
      [
        ["a", '<p id="a">1</p>'],
        '<div class="card">',
        ["b", '<p id="b">1</p>'],
        ["c", '<p id="c">1</p>'],
        "</div>",
        ["d", '<p id="d">1</p>'],
      ],
    ],
    [
      ["a", 0],
      ["b", 0],
      ["c", 0],
      ["d", 0],
    ],
  ],
  "into a new subtree, from further on": [
    [
      [["a", '<p id="a">1</p>'], "<hr>", ["b", '<p id="b">1</p>'], ["c", '<p id="c">1</p>']],
      ['<div class="card">', ["c", '<p id="c">1</p>'], "</div>", ["a", '<p id="a">1</p>'], ["b", '<p id="b">1</p>']],
    ],
    [
      ["c", 0],
      ["a", 0],
      ["b", 0],
    ],
  ],
  "into a new subtree two levels down, from two parents": [
    [
      ['<section data-key="s">', ["a", '<p id="a">1</p>'], "</section>", ["b", '<p id="b">1</p>']],
      [
        '<div class="card"><div class="body">',
        ["b", '<p id="b">1</p>'],
        ["a", '<p id="a">1</p>'],
        "</div></div>",
        '<section data-key="s"></section>',
      ],
    ],
    [
      ["b", 0],
      ["a", 0],
      ["s", 0],
    ],
  ],
  "out of a subtree that goes, to before it": [
    [
      ['<div class="card">', ["a", '<p id="a">1</p>'], ["b", '<p id="b">1</p>'], "</div>", ["c", '<p id="c">1</p>']],
      [
        ["a", '<p id="a">1</p>'],
        ["b", '<p id="b">1</p>'],
        ["c", '<p id="c">1</p>'],
      ],
    ],
    [
      ["a", 0],
      ["b", 0],
      ["c", 0],
    ],
  ],
  "out of a subtree that goes, into a new one": [
    [
      ['<div class="card">', ["a", '<p id="a">1</p>'], "</div>", ["b", '<p id="b">1</p>']],
      ["<ul><li>", ["a", '<p id="a">1</p>'], "</li></ul>", ["b", '<p id="b">1</p>']],
    ],
    [
      ["a", 0],
      ["b", 0],
    ],
  ],
  "from the parent's next node into a child that stays": [
    [
      ['<section data-key="s"><i></i></section>', ["a", '<p id="a">1</p>'], ["b", '<p id="b">1</p>']],
      ['<section data-key="s"><i></i>', ["a", '<p id="a">1</p>'], "</section>", ["b", '<p id="b">1</p>']],
    ],
    [
      ["s", 0],
      ["a", 0],
      ["b", 0],
    ],
  ],
  "from a child into its parent, before the child": [
    [
      ['<section data-key="s">', ["a", '<p id="a">1</p>'], "<i></i></section>"],
      [["a", '<p id="a">1</p>'], '<section data-key="s"><i></i></section>'],
    ],
    [
      ["a", 0],
      ["s", 0],
    ],
  ],
  "into a new subtree and back out": [
    [
      [
        ["a", '<p id="a">1</p>'],
        ["b", '<p id="b">1</p>'],
      ],
      ['<div class="card">', ["a", '<p id="a">1</p>'], ["b", '<p id="b">1</p>'], "</div>"],
      [
        ["b", '<p id="b">1</p>'],
        ["a", '<p id="a">1</p>'],
      ],
    ],
    [
      ["b", 0],
      ["a", 0],
    ],
  ],
};

const RANDOM_RUNS = 5000;

/**
 * Runs in the page: for each seed, four random drawings of keyed sections, unkeyed blocks, text and pieces, nested,
 * drawn in turn onto one element. After each, the element must serialise as a fresh parse of the same markup does.
 * Keys come from a small set, odd ones among them, so that they come again in other places from one drawing to the
 * next. Answers the seeds that failed (at most five), with the first difference or what was thrown.
 */
async function randomRuns(firstSeed, runs) {
  const { morph, piece } = await import("/morph.js");
  const KEYS = ["a", "b", "c", "d", "e", "f", "g", "h", "i\rj", "k\0l", "\ud800", '"<&>%-->'];
  const TEXTS = ["x", "y", " "];
  const BLOCKS = ["one", "two"];
  const attribute = (text) => text.replaceAll("&", "&amp;").replaceAll('"', "&quot;").replaceAll("<", "&lt;");
  const stage = document.body.appendChild(document.createElement("div"));
  const fresh = document.createElement("template");
  const failures = [];

  for (let seed = firstSeed; seed < firstSeed + runs && failures.length < 5; seed++) {
    // xorshift32: the same seed draws the same, so that a failure can be looked at again.
    let state = (seed * 2654435761) >>> 0 || 1;
    const random = (n) => {
      state ^= state << 13;
      state ^= state >>> 17;
      state ^= state << 5;
      state >>>= 0;
      return state % n;
    };
    /** Each key once a drawing, so that keys are unique among siblings and a piece's in the page. */
    const drawing = () => {
      const free = [...KEYS];
      const freeKey = () => (free.length > 0 ? free.splice(random(free.length), 1)[0] : null);
      const children = (depth) => {
        const parts = [];
        for (let n = random(depth === 0 ? 7 : 4); n > 0; n--) parts.push(node(depth));
        return [parts.map(([marked]) => marked).join(""), parts.map(([, plain]) => plain).join("")];
      };
      const node = (depth) => {
        const choice = random(depth < 3 ? 4 : 2);
        const key = choice === 0 ? null : freeKey();
        if (choice === 1 && key !== null) {
          const text = `<p data-message="${attribute(key)}" class="m${random(2)}">${random(3)}</p>`;
          return [piece(key, text), text];
        }
        if (choice === 2 && key !== null) {
          const [marked, plain] = children(depth + 1);
          // A section's keys are not a piece's: matched by key, an element would keep its tag.
          const open = `<section data-key="§${attribute(key)}" class="s${random(2)}">`;
          return [`${open}${marked}</section>`, `${open}${plain}</section>`];
        }
        if (choice === 3) {
          const [marked, plain] = children(depth + 1);
          const open = `<div class="${BLOCKS[random(2)]}">`;
          return [`${open}${marked}</div>`, `${open}${plain}</div>`];
        }
        const text = TEXTS[random(TEXTS.length)];
        return [text, text];
      };
      return children(0);
    };

    stage.replaceChildren();
    for (let step = 0; step < 4; step++) {
      const [marked, plain] = drawing();
      fresh.innerHTML = plain;
      try {
        morph(stage, marked);
      } catch (error) {
        failures.push({ seed, step, thrown: String(error) });
        break;
      }
      if (stage.innerHTML !== fresh.innerHTML) {
        failures.push({ seed, step, shown: stage.innerHTML, wanted: fresh.innerHTML });
        break;
      }
    }
  }
  stage.remove();
  return { runs, failures };
}

/** Runs in the page: draws each in turn, and tells whether the last shows its markup, and where each node came from. */
async function drawPieces(drawings) {
  const { morph, piece } = await import("/morph.js");
  const stage = document.body.appendChild(document.createElement("div"));
  const markup = (parts, wrap) => parts.map((part) => (typeof part === "string" ? part : wrap(...part))).join("");
  const keyed = () => [...stage.querySelectorAll("[id], [data-key]")];
  // Whatever goes wrong is part of the outcome, so that a case shows which drawing it was.
  const failures = [];
  const made = new Map();
  for (const [index, drawing] of drawings.entries()) {
    try {
      morph(stage, markup(drawing, piece));
    } catch (error) {
      failures.push(`drawing ${index}: ${error}`);
    }
    for (const el of keyed()) if (!made.has(el)) made.set(el, index);
  }
  const expected = document.createElement("div");
  expected.innerHTML = markup(drawings.at(-1), (_, text) => text);
  const shown = failures.length === 0 && stage.isEqualNode(expected);
  const born = keyed().map((el) => [el.id || el.dataset.key, made.get(el)]);
  stage.remove();
  return { shown, born, failures };
}

test("the morpher, in the web view", async (t) => {
  const { main } = await startApp(t, { account: "new" });
  await main.evaluate(async () => {
    const { morph } = await import("/morph.js");
    // The page would otherwise take the focus for its own field.
    document.getElementById("app").inert = true;
    window.stage = document.body.appendChild(document.createElement("div"));
    window.stage.id = "stage";
    window.stage.style = "position: fixed; inset: 100px; z-index: 1000";
    window.draw = (html) => morph(window.stage, html);
  });
  const draw = (html) => main.evaluate((markup) => window.draw(markup), html);

  for (const [name, [before, after, count, places, moved]] of Object.entries(CASES)) {
    await t.test(name, async () => {
      const outcome = await main.evaluate(
        (from, to) => {
          window.stage.innerHTML = from;
          const old = [...window.stage.querySelectorAll("*")];
          const watch = new MutationObserver(() => {});
          watch.observe(window.stage, { childList: true, subtree: true });
          const count = window.draw(to);
          const taken = watch.takeRecords().flatMap((record) => [...record.removedNodes]);
          watch.disconnect();
          const places = [...window.stage.querySelectorAll("*")].map((el) =>
            old.includes(el) ? old.indexOf(el) : "new",
          );
          const moved = old.flatMap((el, i) => (taken.includes(el) && el.isConnected ? [i] : []));
          return { count, places, moved, html: window.stage.innerHTML };
        },
        before,
        after,
      );
      assert.deepEqual(outcome, { count, places, moved, html: after });
    });
  }

  for (const [tag, field] of Object.entries({
    textarea: (value) => `<textarea>${value}</textarea>`,
    input: (value) => `<input value="${value}">`,
  })) {
    await t.test(`a focused ${tag} keeps its text and cursor, and follows the markup once it is left`, async () => {
      const selector = `#stage ${tag}`;
      const value = () => main.evaluate((s) => document.querySelector(s).value, selector);
      await draw(`<div class="row" id="one">${field("")}</div>`);
      await main.click(selector);
      await main.type("helo");
      await main.keys("Left");
      await main.waitFor(() => document.activeElement.value === "helo" && document.activeElement.selectionStart === 3);

      await draw(`<p id="new"></p><div class="row on" id="one">${field("stale")}</div>`);
      await main.type("l");
      await main.waitFor(() => document.activeElement.value.length === 5);
      assert.equal(await value(), "hello");

      await main.evaluate(() => document.activeElement.blur());
      await draw(`<div class="row" id="one">${field("fresh")}</div>`);
      assert.equal(await value(), "fresh");
    });
  }

  for (const [name, [drawings, born]] of Object.entries(PIECE_CASES)) {
    await t.test(`pieces: ${name}`, async () => {
      assert.deepEqual(await main.evaluate(drawPieces, drawings), { shown: true, born, failures: [] });
    });
  }

  await t.test("a piece that changed is not parsed again once it stays the same, whatever its key", async () => {
    const kept = await main.evaluate(async (keys) => {
      const { morph, piece } = await import("/morph.js");
      const stage = document.body.appendChild(document.createElement("div"));
      const attribute = (key) => key.replaceAll("&", "&amp;").replaceAll('"', "&quot;");
      const page = (text) => keys.map((key) => piece(key, `<p data-key="${attribute(key)}">${text}</p>`)).join("");
      morph(stage, page(1));
      morph(stage, page(2));
      // A parsed piece would lose this mark, as the markup has none.
      for (const p of stage.children) p.setAttribute("data-seen", "");
      morph(stage, page(2));
      const seen = [...stage.children].map((p) => p.hasAttribute("data-seen"));
      stage.remove();
      return seen;
    }, KEYS_OF_EVERY_KIND);
    assert.deepEqual(
      kept,
      KEYS_OF_EVERY_KIND.map(() => true),
    );
  });

  for (const [name, [drawings, born]] of Object.entries(MOVES)) {
    await t.test(`a piece moves ${name}`, async () => {
      assert.deepEqual(await main.evaluate(drawPieces, drawings), { shown: true, born, failures: [] });
    });
  }

  await t.test("random drawings in a row each leave what a fresh parse of their markup gives", async () => {
    assert.deepEqual(await main.evaluate(randomRuns, 1, RANDOM_RUNS), { runs: RANDOM_RUNS, failures: [] });
  });

  await t.test("a height, a scroll position and an unchanged field's text stay; a focused box follows", async () => {
    const outcome = await main.evaluate(() => {
      const page = (n) =>
        `<textarea>${n}</textarea><input type="checkbox" name="n${n}"><input name="same">` +
        `<div style="height: 50px; overflow: auto"><p style="height: 500px">${n}</p></div>`;
      window.draw(page(1));
      const [area, box, same, list] = window.stage.children;
      area.style.height = "77px";
      list.scrollTop = 120;
      same.value = "typed";
      box.focus();
      box.checked = true;
      window.draw(page(2));
      return [area.style.height, list.scrollTop, same.value, box.checked, document.activeElement === box];
    });
    assert.deepEqual(outcome, ["77px", 120, "typed", false, true]);
  });
});

test("a feed drawn again after another mode shows what its markup says", async (t) => {
  const { main } = await startApp(t);
  const SECOND = '.rally[data-rally="pricing:7"]';
  /** Each message and card in the column, in order, with the card it is in. */
  const column = () =>
    main.evaluate(() =>
      [...document.querySelectorAll(".messages :is([data-message], .rally, .rally-foot)")].map((node) => {
        const inCard = node.parentElement.closest(".rally")?.dataset.rally ?? "";
        if (node.matches(".rally-foot")) return `${inCard} > ${node.textContent.trim()}`;
        if (node.matches(".rally"))
          return `${inCard} > card ${node.dataset.rally}${node.matches(".open") ? " open" : ""}`;
        return `${inCard} > ${node.dataset.message}`;
      }),
    );
  const choose = async (mode) => {
    await main.click(`[data-feed-mode="${mode}"]`);
    await main.waitForSelector(`[data-feed-mode="${mode}"].on`);
  };

  await openCurrent(main, "pricing");
  await choose("summaries");
  await main.click(`${SECOND} [data-unfold-rally]`);
  await waitForUnfolded(main, SECOND);
  const unfolded = await column();
  assert.ok(unfolded.includes("pricing:7 > Show less"));

  await choose("all");
  await main.waitForGone(".messages .rally");
  await choose("summaries");
  await main.waitForSelector(SECOND);
  assert.deepEqual(await column(), unfolded);
});

test("Currents whose ids hold any text stay in the sidebar, drawing after drawing, and open", async (t) => {
  const app = await startApp(t);
  const { main } = app;
  await main.waitForSelector('.sidebar [data-current="pricing"]');
  const list = JSON.parse(readFileSync(join(app.tovHome, "currents.json"), "utf8"));
  const [first] = list.currents;
  const odd = {
    "half a pair": "a\ud800",
    "a carriage return": "b\r1",
    "a NUL": "c\u00001",
    "a carriage return and a line feed": "d\r\n1",
  };
  list.currents.push(...Object.entries(odd).map(([name, id]) => ({ ...first, id, name: `With ${name}` })));
  const rows = () =>
    main.evaluate(() =>
      [...document.querySelectorAll(".sidebar .current-row .row-name")].map((row) => row.textContent),
    );

  // Each round changes another Current's name, so that the page is drawn again with the odd rows as they were.
  for (const round of [1, 2, 3, 4]) {
    first.name = `Round ${round}`;
    app.put("currents.json", JSON.stringify(list));
    await main.waitFor(
      (words) => document.body.textContent.includes(words) || document.body.textContent.includes("Couldn't show"),
      `Round ${round}`,
    );
    const shown = await rows();
    for (const name of Object.keys(odd)) assert.ok(shown.includes(`With ${name}`), `round ${round}: ${name}`);
    assert.deepEqual(await main.texts(".error"), []);
  }

  // A click reads the id back from the row. Markup can hold no NUL at all: the parser makes it U+FFFD.
  for (const name of Object.keys(odd).filter((name) => name !== "a NUL")) {
    await main.click(".sidebar .current-row", { text: `With ${name}` });
    await main.waitForText(`With ${name}`, ".toolbar-title");
    assert.equal(await main.text(".sidebar .picked .row-name"), `With ${name}`);
  }
});

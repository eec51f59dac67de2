// A person's text as it is laid out: code as written, long words that fill their lines, long texts that say they are
// cut, and names that turn nothing around them.
import assert from "node:assert/strict";
import { test } from "node:test";
import { misplacedCuts } from "../ui/support/cuts.js";
import { startApp } from "./support/app.js";
import { openCurrent } from "./support/reading.js";

const HASH = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08".repeat(7).slice(0, 430);
const FENCED = "Try this:\n```js\narea = width * height * 2 // `area` of https://a.io/x_y_\n```\nthen *tell* me.";
const LONG = "The log goes on.\n".repeat(3_000);
const OVERRIDDEN = "Pay at \u202e https://bank.example/x now, ask @Alex ok";

test("a person's text as it is laid out", async (t) => {
  const sessions = { "claude:pricing-model": { title: HASH, folder: `/${HASH}` } };
  const app = await startApp(t, { patch: { currents: { offsite: { name: "Plan \u202eevil" } }, sessions } });
  const { main } = app;
  const screenshot = process.env.TEXT_SHOTS;
  await openCurrent(main, "checkout");
  await app.tov("demo", "say", "checkout", "tom@example.com", FENCED);
  await app.tov("demo", "say", "checkout", "tom@example.com", HASH);
  await app.tov("demo", "say", "checkout", "tom@example.com", OVERRIDDEN);
  await app.tov("demo", "say", "checkout", "jonas@example.com", LONG, "--agent");
  await main.waitForText("The log goes on.", ".agent-msg");

  await t.test("code between fences stays as written, on lines of its own", async () => {
    const code = await main.evaluate(() => {
      const block = document.querySelector(".message-text code.fenced");
      return {
        text: block.textContent,
        inside: block.querySelectorAll("*").length,
        display: getComputedStyle(block).display,
      };
    });
    assert.deepEqual(code, {
      text: "area = width * height * 2 // `area` of https://a.io/x_y_",
      inside: 0,
      display: "block",
    });
    if (screenshot) {
      await main.evaluate(() => document.querySelector("code.fenced").scrollIntoView({ block: "center" }));
      await main.screenshot(`${screenshot}/fenced.png`);
    }
  });

  await t.test("a long word fills each line before it breaks", async () => {
    await main.resize(720, 600);
    const lines = await main.evaluate(linesOf, ".message-text", HASH);
    assert.equal(lines.taken, lines.needed, JSON.stringify(lines));
    if (screenshot) {
      await main.evaluate(() => document.querySelector(".endless").scrollIntoView({ block: "center" }));
      await main.screenshot(`${screenshot}/hash.png`);
    }
  });

  await t.test("a long message that is cut says so, and copies all of it", async () => {
    await main.click(".agent-msg.long [data-expand]");
    await main.waitForSelector(".agent-msg.long .text-rest");
    await main.evaluate(() => document.querySelector(".text-rest").scrollIntoView({ block: "end" }));
    const rest = await main.text(".agent-msg.long .text-rest");
    assert.match(rest, /^This message goes on for 31,000 more characters\.\s+Copy all of it$/);
    if (screenshot) await main.screenshot(`${screenshot}/cut.png`);
    await main.click(".text-rest [data-copy]");
    await main.waitForText("Copied", ".text-rest");
    assert.equal(await app.desktop.clipboard(), LONG);
  });

  await t.test(
    "a direction control in a name turns no letters around, neither its own nor those beside it",
    async () => {
      const order = await main.evaluate(() => {
        const [who, name] = document.querySelectorAll(".invitation strong");
        const text = name.firstChild;
        const left = (at) => {
          const range = document.createRange();
          range.setStart(text, at);
          range.setEnd(text, at + 1);
          return range.getBoundingClientRect().left;
        };
        return {
          text: name.textContent,
          inOrder: [0, 1, 2, 3, 5, 6, 7].every((at) => left(at) < left(at + 1)),
          afterTheWords: who.getBoundingClientRect().right < left(0),
        };
      });
      assert.deepEqual(order, { text: "Plan evil", inOrder: true, afterTheWords: true });
      if (screenshot) {
        await main.evaluate(() => document.querySelector(".invitation").scrollIntoView());
        await main.screenshot(`${screenshot}/direction.png`);
      }
    },
  );
  await t.test("one in a message turns none of its links and mentions around", async () => {
    const order = await main.evaluate((text) => {
      const message = [...document.querySelectorAll(".message-text")].find((one) => one.textContent === text);
      return [...message.querySelectorAll("a, .mention")].map((element) => {
        const inside = element.firstChild;
        const left = (at) => {
          const range = document.createRange();
          range.setStart(inside, at);
          range.setEnd(inside, at + 1);
          return range.getBoundingClientRect().left;
        };
        return [inside.data, [...inside.data].every((_, at) => at === 0 || left(at - 1) < left(at))];
      });
    }, OVERRIDDEN);
    assert.deepEqual(order, [
      ["https://bank.example/x", true],
      ["@Alex", true],
    ]);
    if (screenshot) {
      await main.evaluate(() => [...document.querySelectorAll(".mention")].at(-1).scrollIntoView({ block: "center" }));
      await main.screenshot(`${screenshot}/overridden.png`);
    }
  });
  await t.test("so does one in a session's title and folder", async () => {
    await main.click("[data-machine]");
    await main.click('[data-session="claude:pricing-model"]');
    await main.waitForSelector(".session-page");
    for (const [selector, text] of [
      [".session-page h1", HASH],
      [".session-page .kv *", `/${HASH}`],
    ]) {
      const lines = await main.evaluate(linesOf, selector, text);
      assert.equal(lines.taken, lines.needed, `${selector} ${JSON.stringify(lines)}`);
    }
    if (screenshot) await main.screenshot(`${screenshot}/session.png`);
  });
  await t.test("and one in the tool's words on a dialog's error line", async () => {
    await app.tov("demo", "fault", "fail", "Plan \u202eevil", "--on", "new");
    await main.keys("super+n");
    await main.fill(".dialog [name=name]", "Plan");
    await main.click(".dialog .radio", { text: "No session yet" });
    await main.click(".dialog [data-ok]");
    await main.waitForText("evil", ".dialog .error");
    if (screenshot) await main.screenshot(`${screenshot}/dialog.png`);
    assert.deepEqual(await main.evaluate(readingOrder, ".dialog .error"), { text: "Plan evil", inOrder: true });
  });
  await t.test("a cut falls where the web view sees a character end", async () => {
    const judged = `import("/lib.js").then(({ shortened }) => (${misplacedCuts})(shortened))`;
    assert.deepEqual(await main.evaluate(judged), []);
  });
  assert.deepEqual(app.pageErrors(), []);
});

/** Runs in the page: the lines a long word takes in the element that holds it, and the least it could take there. */
function linesOf(selector, hash) {
  const text = [...document.querySelectorAll(selector)].find((element) => element.textContent === hash);
  text.scrollIntoView({ block: "center" });
  const range = document.createRange();
  range.selectNodeContents(text);
  const tops = new Set([...range.getClientRects()].map(({ top }) => Math.round(top)));
  const probe = document.createElement("span");
  probe.style.whiteSpace = "nowrap";
  probe.textContent = hash;
  text.append(probe);
  const whole = probe.getBoundingClientRect().width;
  probe.remove();
  const width = text.clientWidth - Number.parseFloat(getComputedStyle(text).paddingLeft) * 2;
  return { taken: tops.size, needed: Math.ceil(whole / width), whole, width };
}

/** Runs in the page: an element's text, and whether its letters lie from left to right in the order they are written. */
function readingOrder(selector) {
  const [text] = document.querySelector(selector).childNodes;
  const left = (at) => {
    const range = document.createRange();
    range.setStart(text, at);
    range.setEnd(text, at + 1);
    return range.getBoundingClientRect().left;
  };
  const letters = [...text.data].flatMap((letter, at) => (letter === " " ? [] : [at]));
  return { text: text.data, inOrder: letters.every((at, n) => n === 0 || left(letters[n - 1]) < left(at)) };
}

// The three ways to read agents' messages: beside the column, folded under their summaries, and all in a row.
import assert from "node:assert/strict";
import { test } from "node:test";
import { startApp } from "./support/app.js";
import { settle } from "./support/in-page.js";
import { openCurrent, sayAs, scrollTo, topOf, waitForBottom, waitForUnfolded } from "./support/reading.js";

const FIRST = '.rally[data-rally="pricing:3"]';
const SECOND = '.rally[data-rally="pricing:7"]';
const LAST = '.rally[data-rally="pricing:15"]';

test("the feed", async (t) => {
  const app = await startApp(t);
  const { main } = app;
  const seqsInColumn = () =>
    main.evaluate(() =>
      [...document.querySelectorAll(".messages [data-message]")].map((m) => Number(m.dataset.message.split(":")[1])),
    );
  const waitForLit = (key) =>
    main.waitFor(
      (lit) => [...document.querySelectorAll(".pane-rally.showing")].map((b) => b.dataset.paneRally).join() === lit,
      key,
    );

  await t.test("folds each rally into a card, but not a lone message without a summary", async () => {
    await openCurrent(main, "pricing");
    assert.deepEqual(await seqsInColumn(), [1, 2, 6, 11, 12, 13]);
    assert.deepEqual(await main.texts(".rally .rally-title"), [
      "Summary · 3 messages",
      "Summary · 4 messages@ for you",
    ]);
    assert.match(await main.text(".now-strip"), /Updated by\s+Your agent.*Agreed: \$15 from the sixth seat on/s);
    assert.equal(await main.text(".now-strip li strong"), "Agreed:");
  });

  await t.test("opens the pane at a rally, and lights the one that it is scrolled to", async () => {
    await main.click(".now-strip");
    await main.waitForSelector(`${SECOND}.showing`);
    assert.equal((await topOf(main, '[data-pane-rally="pricing:7"]')) - (await topOf(main, ".pane-scroll")), 12);
    assert.deepEqual(await main.texts(".pane-rally-head"), [
      "after Mia Lindqvist: “My worry is the small teams. Last year's number…”",
      "after Jonas Weber: “Billing can do tiered seats already, so that's…”",
      "after you: “Agreed, exempt them. Let's put that in and send…”",
    ]);

    await scrollTo(main, ".pane-scroll", 1e6);
    await waitForLit("pricing:13");
    await scrollTo(main, ".pane-scroll", 0);
    await waitForLit("pricing:3");
    await main.waitForSelector(`${FIRST}.showing`);

    // Twice, because the second time the page is drawn no differently from the first.
    for (const _ of [1, 2]) {
      await main.click(`${SECOND} [data-side-rally]`);
      await waitForLit("pricing:7");
      await scrollTo(main, ".pane-scroll", 0);
      await waitForLit("pricing:3");
    }
  });

  await t.test("keeps the pane for its Current, and gives Escape to a dialog first", async () => {
    await openCurrent(main, "lisbon");
    await main.waitForGone(".agents-pane");
    await openCurrent(main, "pricing");
    await waitForLit("pricing:3");
    await main.keys("super+k");
    await main.waitForSelector(".dialog");
    await main.keys("Escape");
    await main.waitForGone(".dialog");
    assert.equal((await main.texts(".agents-pane")).length, 1);
    await main.keys("Escape");
    await main.waitForGone(".agents-pane");
  });

  await t.test("unfolds and folds a card with its summary staying put, whatever arrives", async () => {
    await main.click(`${SECOND} .summary-lines`);
    await main.waitForSelector(".agents-pane");
    await main.click('[data-feed-mode="summaries"]');
    await main.waitForGone(".agents-pane, .now-strip");
    await main.hover(`${SECOND} [data-unfold-rally]`);
    const summaryAt = () => topOf(main, `${SECOND} .rally-top`);
    const before = await summaryAt();

    await main.click(`${SECOND} [data-unfold-rally]`);
    await waitForUnfolded(main, SECOND);
    const style = await main.evaluate(
      (card) => document.querySelector(`${card} .rally-body`).getAttribute("style"),
      SECOND,
    );
    assert.equal(style, null, "the motion leaves the messages' look to the style sheet");
    assert.deepEqual(await seqsInColumn(), [1, 2, 6, 7, 8, 9, 10, 11, 12, 13]);
    assert.equal(await summaryAt(), before);
    // Tall enough that the folded feed is not near its end, where any drawing would follow the newest message.
    await sayAs(app, "pricing", "mia", "One\nmore\nthing\nto\nsay");
    assert.equal(await summaryAt(), before);

    await main.click(`${SECOND} .rally-top [data-fold-rally]`);
    await main.waitForGone(".rally-body");
    assert.equal(await summaryAt(), before);
  });

  await t.test("holds a card near the end with blank space, which then closes", async () => {
    for (const n of [1, 2, 3, 4, 5, 6])
      await app.tov("demo", "say", "pricing", "mia@example.com", `Step ${n}`, "--agent");
    await main.click(`${LAST} [data-unfold-rally]`, { text: "Show all 6 messages ›" });
    await waitForUnfolded(main, LAST);
    await scrollTo(main, ".content-scroll", 1e6);
    await main.evaluate(settle);
    const [before, after, space] = await main.evaluate((card) => {
      const top = () => Math.round(document.querySelector(`${card} .rally-top`).getBoundingClientRect().top);
      const was = top();
      document.querySelector(`${card} [data-fold-rally]`).click();
      return [was, top(), document.querySelector(".hold-space")?.offsetHeight];
    }, LAST);
    assert.equal(after, before);
    assert.ok(space > 0);
    await main.waitFor(() => !document.querySelector(".hold-space")?.offsetHeight);
  });

  await t.test("leaves the blank space of a fold to that fold, when another card unfolds meanwhile", async () => {
    await main.click(`${LAST} [data-unfold-rally]`);
    await waitForUnfolded(main, LAST);
    await scrollTo(main, ".content-scroll", 1e6);
    await main.evaluate(settle);
    const closing = await main.evaluate(
      (folding, unfolding) => {
        document.querySelector(`${folding} [data-fold-rally]`).click();
        document.querySelector(`${unfolding} [data-unfold-rally]`).click();
        return document.querySelector(".hold-space")?.getAnimations().length;
      },
      LAST,
      SECOND,
    );
    assert.equal(closing, 0);
    await waitForUnfolded(main, `${SECOND}.open`);
    await main.waitFor(() => !document.querySelector(".hold-space")?.offsetHeight);
  });

  await t.test("shows every message, a long one cut until it is asked for", async () => {
    await main.click('[data-feed-mode="all"]');
    await main.waitForGone(".rally");
    await waitForBottom(main);
    assert.equal((await seqsInColumn()).length, 20);
    await main.click('[data-message="pricing:3"] .clamped');
    await main.waitForGone(".agent-text.folded");
    await main.click("[data-expand]", { text: "Show less" });
    await main.waitForText("Show all ›", "[data-expand]");
  });

  await t.test("sets a note's time on the line that its names stand on", async () => {
    const spreads = await main.evaluate(() =>
      [...document.querySelectorAll(".agent-legend")].map((legend) => {
        // An empty inline block rests on the baseline of the text around it.
        const baseline = (element) => {
          const probe = element.appendChild(document.createElement("span"));
          probe.style.cssText = "display: inline-block; width: 0; height: 0";
          const { top } = probe.getBoundingClientRect();
          probe.remove();
          return top;
        };
        const tops = [...legend.querySelectorAll(".agent-who > *, :scope > i, time")].map(baseline);
        return Math.max(...tops) - Math.min(...tops);
      }),
    );
    assert.ok(spreads.length > 5);
    assert.deepEqual(new Set(spreads), new Set([0]));
  });

  await t.test("remembers each Current's mode across launches", async () => {
    await app.restart();
    await openCurrent(main, "pricing");
    await main.waitForSelector('[data-feed-mode="all"].on');
    await openCurrent(main, "checkout");
    await main.waitForSelector('[data-feed-mode="side"].on');
  });

  await t.test("leaves no blank space behind when a long summary shrinks on unfolding in a small window", async () => {
    await main.resize(720, 460);
    await app.tov("demo", "say", "checkout", "mia@example.com", "Done", "--agent", "--summary", "A point\n".repeat(20));
    await main.waitForText("A point", ".rally");
    await main.click('[data-feed-mode="summaries"]');
    await main.click(".rally:last-child [data-unfold-rally]");
    await waitForUnfolded(main, ".rally:last-child");
    await main.waitFor(() => !document.querySelector(".hold-space")?.offsetHeight);
  });

  await t.test("is not frozen by endless blanks or an endless word, in a message or a summary", async () => {
    const text = `Risk:${" ".repeat(70_000)}one\u2028two ${"aא".repeat(15_000)}`;
    await app.tov("demo", "say", "checkout", "mia@example.com", text);
    await main.waitForText("Risk:", ".speech");
    await app.tov("demo", "say", "checkout", "mia@example.com", "Done", "--agent", "--summary", text);
    await main.waitForText("Risk:", ".summary-lines strong");
  });

  assert.deepEqual(app.pageErrors(), []);
});

test("with reduced motion a card unfolds and folds at once", async (t) => {
  const files = { "../.config/gtk-3.0/settings.ini": "[Settings]\ngtk-enable-animations=0\n" };
  const { main } = await startApp(t, { files });
  await openCurrent(main, "pricing");
  await main.click('[data-feed-mode="summaries"]');
  await main.waitForSelector("[data-unfold-rally]");
  const afterEach = await main.evaluate(
    (card) =>
      ["unfold", "fold"].map((how) => {
        document.querySelector(`${card} [data-${how}-rally]`).click();
        return [document.querySelector(".rally-body")?.offsetHeight > 0, document.getAnimations().length];
      }),
    SECOND,
  );
  assert.deepEqual(afterEach, [
    [true, 0],
    [false, 0],
  ]);
});

// Whatever the tool calls things, it is shown as text and stays inside the window.
import assert from "node:assert/strict";
import { test } from "node:test";
import { startApp } from "./support/app.js";
import { openCurrent } from "./support/reading.js";

const TEXTS = {
  markup: `"'></textarea><img class=injected src=x onerror=alert(1)>`,
  "one long word": "W".repeat(200),
  "emoji and right-to-left text": "🎉👩‍👩‍👧 مرحبا بالعالم שלום עולם ".repeat(8).trim(),
};

/** An account in which everything that a person or a tool can name is called `text`. */
function everythingNamed(text) {
  const mia = "mia@example.com";
  const session = { session: "codex:churn-forecast", vendor: "codex", email: mia, title: text, machine_name: text };
  return {
    names: { [mia]: text, "tom@example.com": text },
    status: {
      approvals: [{ id: text, name: text, place: text }],
      unreachable: [{ why: "lost", text, error: text }],
    },
    machines: { studio: { name: text } },
    currents: {
      offsite: { name: text },
      pricing: { name: text, sessions: [session], working: [{ ...session, until: "+1h" }] },
    },
  };
}

/** What got in as markup, and the boxes whose content is wider than they are. */
function damage() {
  const boxes = ".main, .toolbar, .side-scroll, .content-scroll, .pane-scroll, .popover, .bubble, .agent-note, .rally";
  const tooWide = [...document.querySelectorAll(boxes)].filter((box) => box.scrollWidth > box.clientWidth + 1);
  return [...document.querySelectorAll(".injected"), ...tooWide].map((element) => element.className);
}

test("awkward text in the smallest window", async (t) => {
  const app = await startApp(t);
  const { main } = app;
  await main.resize(720, 460);

  for (const [name, text] of Object.entries(TEXTS)) {
    await t.test(name, async () => {
      const check = async (selector) => {
        await main.waitForSelector(selector);
        assert.deepEqual(await main.evaluate(damage), [], selector);
      };
      await app.patch(everythingNamed(text));
      await app.tov("demo", "say", "pricing", "mia@example.com", text);
      await app.tov("demo", "say", "pricing", "mia@example.com", text, "--agent", "--summary", text);
      await openCurrent(main, "pricing");
      for (const place of [".toolbar", ".approval", ".invitation", ".banner", ".bubble", ".now-strip"]) {
        await main.waitForText(text, place);
      }
      assert.equal(await main.evaluate(() => document.querySelector("[data-refuse]").dataset.refuse), text);

      for (const mode of ["all", "summaries", "side"]) {
        await main.click(`[data-feed-mode="${mode}"]`);
        await check(`[data-feed-mode="${mode}"].on`);
      }
      await main.click(".now-strip");
      await check(".agents-pane");
      await main.click(".me-card");
      await check(".popover");
      await main.click('[data-action="close-pane"]');
    });
  }

  assert.deepEqual(app.pageErrors(), []);
});

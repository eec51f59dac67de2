import assert from "node:assert/strict";
import { test } from "node:test";
import { startApp, waitUntil } from "./support/app.js";

const HOSTILE = `"'><img src=x onerror=alert(1)>${"W".repeat(200)}`;

/** The window is the card and its margin, and the list shows all it has or as much as it may. */
function fitsItsContent() {
  const list = document.querySelector(".panel-scroll");
  const card = document.querySelector(".panel-card").getBoundingClientRect();
  const listFits = Math.abs(list.clientHeight - Math.min(list.scrollHeight, 560)) <= 1;
  return listFits && Math.abs(card.height + 12 - innerHeight) <= 1;
}

/** Notes the main window's "open" events in `window.targets`. */
function noteTargets() {
  window.targets = [];
  return window.shell.listen("open", (target) => window.targets.push(target));
}

test("the panel", async (t) => {
  const app = await startApp(t, { args: ["--background"] });
  const { main, panel } = app;

  async function showWith(changes, text) {
    await app.patch(changes);
    await app.openPanel();
    await panel.click("[data-action=refresh]");
    await panel.waitForText(text);
  }

  await t.test("reads once for each opening, and counts one view of it", async () => {
    const READS = ["blocked", "currents", "machines", "people", "sessions", "status"];
    const since = (calls) =>
      app
        .calls()
        .slice(calls)
        .flatMap(([command]) => (READS.includes(command) ? command : []));
    // Both pages read everything as they load.
    await waitUntil(() => since(0).filter((command) => command === "blocked").length === 2);
    await Promise.all([main.waitForGone(".spinner"), panel.waitForGone(".spinner")]);
    const calls = app.calls().length;
    const posts = app.relay.posts().length;
    await app.openPanel();
    await waitUntil(() => since(calls).includes("blocked"));
    await panel.waitForGone(".spinner");
    assert.deepEqual(since(calls).sort(), READS);

    await panel.click("[data-action=open]");
    await main.waitUntilShown();
    await main.evaluate(async () => (await import("/lib.js")).flushLog());
    const logged = () =>
      app.relay
        .posts()
        .slice(posts)
        .flatMap(({ items = [] }) => items.map(({ what, on }) => `${what} ${on}`));
    await waitUntil(() => logged().includes("window focus"));
    const opened = logged().filter((entry) => ["view panel", "window focus"].includes(entry));
    assert.deepEqual(opened, ["view panel", "window focus"]);
  });

  await t.test("has its height before it is first shown", async () => {
    await panel.waitForText("Retry backoff");
    await panel.waitForGone(".spinner");
    const wanted = await panel.evaluate(() =>
      [...document.querySelector(".panel-card").children].reduce((sum, part) => sum + part.scrollHeight, 0),
    );
    // With the tool held up, nothing that the opening reads can put the height right.
    await app.tov("demo", "fault", "hang");
    await app.openPanel();
    assert.ok(Math.abs((await panel.state()).height - wanted) < 20);
    await panel.waitFor(fitsItsContent);
    await app.tov("demo", "fault", "clear");
    assert.equal((await panel.texts(".card-title")).length, 5);
  });

  await t.test("picks a computer's icon by the first rule that its name meets", async () => {
    const icons = {
      "Mia's iPad mini": "iphone",
      "Linux laptop": "laptopcomputer",
      "Studio Mac mini": "macmini",
      "Studio iMac": "macstudio",
      "Work PC": "pc",
      ThinkPad: "desktopcomputer",
      "Gemini iMac": "desktopcomputer",
      "Mias-MacBook-Pro": "laptopcomputer",
      "anas-macbookpro": "laptopcomputer",
      "Ana's MacBookPro": "laptopcomputer",
      "MacBook Air": "laptopcomputer",
      "Atelier-Studio2": "macstudio",
      MacMini: "macmini",
      "anas-macmini": "macmini",
      "Office Mac mini": "macmini",
      Gemini: "desktopcomputer",
      "Minimal build box": "desktopcomputer",
      iMac: "desktopcomputer",
      MyPC: "pc",
      "DESKTOP-PC": "pc",
      "NPC farm": "desktopcomputer",
    };
    const picked = await panel.evaluate(
      async (names) => names.map((await import("/ui.js")).computerIcon),
      Object.keys(icons),
    );
    assert.deepEqual(picked, Object.values(icons));
  });

  await t.test("opens the main window at the place that was clicked, and goes away", async () => {
    await main.evaluate(noteTargets);
    const cases = [
      [[".card", "Checkout timeouts"], { current: "checkout" }, ".toolbar", "Checkout timeouts"],
      [[".session-row", "Pricing model"], { machine: "macbook" }, ".content", "Open now"],
      [[".panel-row", "Tom Okafor added you to Team offsite"], {}, ".sidebar", "Team offsite"],
      [[".menu button", "Settings…"], { settings: true }, ".dialog", "Open at login"],
    ];
    for (const [[selector, text], target, place, shown] of cases) {
      await app.openPanel();
      if (target.settings) await panel.click("[data-action=more]");
      await panel.click(selector, { text });
      await Promise.all([panel.waitUntilHidden(), main.waitUntilShown(), main.waitForText(shown, place)]);
      assert.deepEqual(await main.evaluate(() => window.targets.splice(0)), [target]);
    }
  });

  await t.test("shows hostile and endless texts as text, within its width", async () => {
    const session = { title: HOSTILE, folder: HOSTILE, open: true, active_at: "-1m" };
    await showWith(
      {
        currents: { pricing: { name: HOSTILE }, offsite: { name: HOSTILE } },
        names: { "mia@example.com": HOSTILE },
        machines: { studio: { name: HOSTILE } },
        sessions: { "claude:a": session, "claude:b": session, "claude:c": session },
        status: { unreachable: [{ why: "gone", text: HOSTILE, error: HOSTILE }] },
      },
      "2 more",
    );
    for (const place of [".card-title", ".panel-row .one-line", ".session-row", ".banner-title", ".health-text"]) {
      await panel.waitForText(HOSTILE, place);
    }
    await panel.waitFor(fitsItsContent);
    const faults = await panel.evaluate(() => ({
      images: document.images.length,
      tooWide: [...document.querySelectorAll(".panel-card > *")].some((part) => part.scrollWidth > part.clientWidth),
    }));
    assert.deepEqual(faults, { images: 0, tooWide: false });
  });

  await t.test("keeps its scroll position and the keyboard's place through a drawing", async () => {
    const kept = await panel.evaluate(async () => {
      document.querySelector("[data-machine=macbook]").focus({ preventScroll: true });
      document.querySelector(".panel-scroll").scrollTop = 20;
      await (await import("/lib.js")).refresh(true);
      return [document.querySelector(".panel-scroll").scrollTop, document.activeElement.dataset.machine];
    });
    assert.deepEqual(kept, [20, "macbook"]);
  });

  await t.test("keeps a banner's details open through a drawing", async () => {
    const unreachable = [{ why: "gone", text: "Studio is out of reach", error: "no route to host" }];
    await showWith({ status: { unreachable } }, "Studio is out of reach");
    await panel.click(".banner summary");
    const open = await panel.evaluate(async () => {
      await (await import("/lib.js")).refresh(true);
      return document.querySelector(".banner details").open;
    });
    assert.equal(open, true);
  });

  await t.test("leaves Connect Claude to the main window", async () => {
    await showWith({ status: { unreachable: null, claude_signed_out: true } }, "Connect Claude");
    await panel.click("[data-action=connect-claude]");
    await Promise.all([panel.waitUntilHidden(), main.waitUntilShown(), main.waitForText("Connect Claude", ".dialog")]);
    assert.deepEqual(await panel.texts(".dialog"), []);
  });

  await t.test("shrinks when signed out, and signs in by itself", async () => {
    await showWith({ signed_in: false, moment: 600000 }, "Not signed in");
    await panel.waitFor(() => innerHeight < 300);
    await panel.waitFor(fitsItsContent);
    await panel.click("[data-action=sign-in]");
    await panel.waitForText("Finish in your browser…", "button:disabled");
    await app.patch({ moment: 0 });
    await panel.waitForSelector(".card");
  });

  await t.test("quits the application", async () => {
    assert.deepEqual(app.pageErrors(), []);
    await main.waitUntilShown();
    await app.openPanel();
    await panel.click("[data-action=more]");
    await panel.click(".menu button", { text: "Quit Tolvan" });
    assert.equal(await app.process.ended, 0);
  });
});

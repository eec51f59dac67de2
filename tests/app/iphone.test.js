import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { test } from "node:test";
import { waitUntil } from "./support/app.js";
import { journey, whileFailing } from "./support/journey.js";

test("the iPhone code can be scanned, is renewed, and gives way to the phone that signs in", (t) =>
  journey(t, { typed: ["tolvan.example"] }, async (app) => {
    const { main } = app;
    const picture = join(app.root, "code.png");
    const answer = (url, expires) =>
      app.tov("demo", "fault", "print", JSON.stringify({ url, expires }), "--on", "phone-code");
    const scans = (url) =>
      waitUntil(
        async () => {
          await main.screenshot(picture);
          return (
            execFileSync("zbarimg", ["--quiet", "--raw", "--nodbus", picture], { encoding: "utf8" }).trim() === url
          );
        },
        { what: `a code for ${url}` },
      );

    await whileFailing(app, "phone-code", "can't reach the relay", async () => {
      await main.click("[data-action=iphone]");
      await main.waitForText("Can't reach the relay", ".qr-card");
    });

    // The page's long waits are noted, and ended by the test.
    await main.evaluate(() => {
      const { setTimeout } = window;
      window.setTimeout = (run, ms) => {
        if (ms > 60000) window.renewal = { run, ms };
        return setTimeout(run, ms);
      };
    });
    await answer("https://tolvan.example/p/first-Code_1?from=mac", Date.now() + 600000);
    await main.click("[data-action=iphone-again]");
    await scans("https://tolvan.example/p/first-Code_1?from=mac");
    assert.ok((await main.evaluate("renewal.ms")) <= 585000, "renewed while the old code still works");
    await answer("https://tolvan.example/p/second", Date.now() + 2 ** 32);
    await main.evaluate("renewal.run()");
    await scans("https://tolvan.example/p/second");
    assert.ok((await main.evaluate("renewal.ms")) < 2 ** 31, "a longer wait would end at once, again and again");

    await app.patch({ machines: { phone: { name: "Pocket", kind: "phone", online: true, notifications: true } } });
    await main.evaluate(async () => {
      await (await import("/lib.js")).refresh(true);
    });
    await main.waitForText("Tolvan is on your iPhone");
    await main.waitForText("Notifications on", ".machine-page");
  }));

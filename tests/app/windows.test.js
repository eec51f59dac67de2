import assert from "node:assert/strict";
import { test } from "node:test";
import { centreOf } from "../../tools/desktop/controls.js";
import { BAR_HEIGHT } from "../../tools/desktop/start.js";
import { prepareApp, startApp, waitUntil } from "./support/app.js";
import { overlayOf, PLAIN_PAGES } from "./support/overlay.js";

test("windows, menu and desktop", async (t) => {
  const app = await startApp(t, { files: PLAIN_PAGES });
  const { main, panel, desktop } = app;
  const opened = (target) =>
    main.waitFor((wanted) => JSON.stringify(heard.splice(0)) === wanted, JSON.stringify([["open", target]]));

  await t.test("the Edit items work with Super and with Control, in both windows", async () => {
    for (const [page, command] of [
      [main, "super"],
      [panel, "ctrl"],
    ]) {
      if (page === panel) await app.openPanel();
      const press = async (key, expected) => {
        await page.keys(`${command}+${key}`);
        await page.waitFor((text) => document.querySelector("input").value === text, expected);
      };
      await page.click("input");
      await page.type(`By ${command}`);
      await press("a", `By ${command}`);
      await press("x", "");
      assert.equal(await desktop.clipboard(), `By ${command}`);
      await desktop.setClipboard("påste");
      await press("v", "påste");
      await press("z", "");
      await press("shift+z", "påste");
    }
  });

  await t.test("the panel takes the height that it is given, larger or smaller", async () => {
    for (const [asked, given] of [
      [1000, 720],
      [100, 160],
      [300, 300],
    ]) {
      await panel.invoke("panel_height", { height: asked });
      await panel.waitFor((height) => innerWidth === 420 && innerHeight === height, given);
    }
  });

  await t.test("Settings from the panel hides it, and restores a minimised main window", async () => {
    await main.keys("super+m");
    await waitUntil(async () => !(await desktop.window("main")));
    await app.openPanel();
    await panel.keys("ctrl+comma");
    await Promise.all([panel.waitUntilHidden(), main.waitUntilShown(), opened({ settings: true })]);
    assert.deepEqual(await panel.evaluate("heard"), []);
  });

  await t.test("the menu is as dark as the pages", async () => {
    await desktop.keys("F10", "Down", "Right");
    for (const menu of await desktop.menus(2)) {
      const brightness = await desktop.brightness(menu);
      assert.ok(brightness < 0.4, `${brightness} on ${JSON.stringify(menu)}`);
    }
    await desktop.keys("Escape", "Escape");
    await waitUntil(async () => !(await desktop.windows()).some(({ type }) => type === "POPUP_MENU"));
  });

  await t.test("F10 shows the menu", async () => {
    await desktop.keys("F10", "Down", "Right", "Down", "Return");
    await opened({ settings: true });
  });

  await t.test("Super is the page's Command key, and types nothing", async () => {
    await main.fill("input", "");
    await main.evaluate(() => addEventListener("keydown", ({ key, metaKey }) => heard.push([key, metaKey])));
    await main.keys("super+k", "k");
    assert.equal(await main.evaluate("document.querySelector('input').value"), "k");
    assert.deepEqual(await main.evaluate("heard.splice(0).filter(([key]) => key === 'k')"), [
      ["k", true],
      ["k", false],
    ]);
  });

  await t.test("a drag region moves the window, and an edge resizes it down to its minimum", async () => {
    const before = await main.state();
    await desktop.drag(await main.pointAt("header"), { x: -4, y: 0 }, async () => (await main.state()).x < before.x);

    const { x, y, width, height } = await main.state();
    const isLeast = () => main.evaluate("innerWidth === 720 && innerHeight === 460");
    await desktop.drag({ x: x + width - 2, y: y + height - 2 }, { x: -30, y: -20 }, isLeast);
  });

  await t.test("a double click on a drag region zooms", async () => {
    // The first press may start a drag, and the window manager then keeps a second one that follows at once.
    await waitUntil(async () => {
      await desktop.clickAt(await main.pointAt("header"), { count: 2 });
      return waitUntil(() => main.evaluate("innerWidth === screen.width"), { timeout: 5000 });
    });
  });

  await t.test("a notification shows its text as it is, and its click opens its target", async () => {
    await main.keys("super+w");
    await main.waitUntilHidden();
    const shown = { title: "Mia & Tom", body: "<b>1 < 2</b> &amp; så" };
    await main.invoke("notify", { ...shown, open: { current: "abc" } });
    await desktop.clickNotification();
    assert.deepEqual(desktop.notifications(), [shown]);
    await main.waitUntilShown();
    await main.waitFor(() => heard.some(([event, target]) => event === "open" && target.current === "abc"));
  });
});

test("on a tray bar that leaves the screen to the work area, the panel opens under the icon", async (t) => {
  const app = await startApp(t, { desktop: { reserve: false } });
  const { panel, desktop } = app;
  await app.openPanel();
  const icon = await desktop.trayIcon();
  const placed = await waitUntil(async () => {
    const now = await desktop.window("panel");
    return now && centreOf(now).x === centreOf(icon).x && now;
  });
  assert.equal(placed.y, icon.y + icon.height);
  const card = await panel.evaluate(() => document.querySelector(".panel-card").getBoundingClientRect().top);
  assert.ok(placed.y + card >= BAR_HEIGHT, `the card's top at ${placed.y + card}`);
});

// Too short for the panel both below the icon and above it.
for (const edge of ["left", "right"]) {
  test(`on a short screen, the panel opens beside an icon on the ${edge}, and a second click closes it`, async (t) => {
    const screen = { width: 1280, height: 560 };
    const app = await startApp(t, { files: PLAIN_PAGES, desktop: { edge, reserve: false, screen } });
    const { panel, desktop } = app;
    await panel.invoke("panel_height", { height: 470 });
    await app.openPanel();
    const icon = await desktop.trayIcon();
    const towardTheMiddle = edge === "left" ? icon.x + icon.width : icon.x - 420;
    await waitUntil(async () => (await desktop.window("panel"))?.x === towardTheMiddle, {
      what: `the panel at x = ${towardTheMiddle}, beside the icon at ${JSON.stringify(icon)}`,
    });
    await desktop.clickTray();
    await panel.waitUntilHidden();
  });
}

test("until its page draws, the main window shows the page's own background", async (t) => {
  // A page that keeps the engine busy never draws, so the window stays as it is at the start.
  const busy = "<!doctype html><script>for (const end = Date.now() + 60000; Date.now() < end; );</script>";
  const app = await prepareApp(t, { files: overlayOf({ "index.html": busy, "panel.html": busy }) });
  app.launch();
  const { desktop } = app;
  const middle = centreOf(await waitUntil(() => desktop.window("main")));
  const behind = await desktop.colourAt({ x: 1, y: middle.y });
  const painted = await waitUntil(async () => {
    const colour = await desktop.colourAt(middle);
    return colour !== behind && colour;
  });
  assert.equal(painted, "srgb(2,3,12)");
});

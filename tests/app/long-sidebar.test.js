// An account of hundreds of Currents lays out the sidebar's rows near what it shows. The rest come in as the person
// scrolls, or the window grows, and nothing on screen moves when they come or go. A Current shown from anywhere has
// its row in view.
import assert from "node:assert/strict";
import { test } from "node:test";
import { startApp } from "./support/app.js";
import { openCurrent } from "./support/reading.js";

const CURRENTS = 300;
/** Tall enough for a window that shows more rows than a first drawing lays out. */
const SCREEN = { width: 1440, height: 3000 };

/** Runs in the page: how many rows the sidebar holds, and whether it could scroll as if it held them all. */
function rows() {
  const all = [...document.querySelectorAll(".current-row")];
  const side = document.querySelector(".side-scroll");
  const height = all[1].getBoundingClientRect().top - all[0].getBoundingClientRect().top;
  const listed = all[0].parentElement.getBoundingClientRect().height;
  return {
    drawn: all.length,
    last: all.at(-1).dataset.current,
    room: Math.round(listed / height),
    side: side.clientHeight,
  };
}

/** Runs in the page: once the sidebar has scrolled and come to rest, how much of its view has no rows in it. */
async function blankWhenStill() {
  const side = document.querySelector(".side-scroll");
  const frame = () => new Promise(requestAnimationFrame);
  for (let frames = 0; side.scrollTop === 0 && frames < 60; frames++) await frame();
  for (let still = 0, last = -1; still < 5; still = side.scrollTop === last ? still + 1 : 0) {
    last = side.scrollTop;
    await frame();
  }
  const view = side.getBoundingClientRect();
  const rest = side.querySelector(".rows-kept-out")?.getBoundingClientRect();
  return rest ? Math.max(0, Math.min(rest.bottom, view.bottom) - Math.max(rest.top, view.top)) : 0;
}

/** Runs in the page: scrolls the sidebar by `step` until it can go no further. Each move of the row under its top. */
async function scrollSide(step) {
  const side = document.querySelector(".side-scroll");
  const moves = [];
  const canGo = () => (step > 0 ? side.scrollHeight - side.scrollTop - side.clientHeight > 1 : side.scrollTop > 0);
  for (let steps = 0; canGo() && steps < 200; steps++) {
    const top = side.getBoundingClientRect().top;
    const anchor = [...side.querySelectorAll(".current-row")].find((row) => row.getBoundingClientRect().top > top);
    const [before, from] = [anchor.getBoundingClientRect().top, side.scrollTop];
    side.scrollTop += step;
    for (let frame = 0; frame < 2; frame++) await new Promise(requestAnimationFrame);
    moves.push(Math.round(anchor.getBoundingClientRect().top - before + (side.scrollTop - from)));
  }
  return moves;
}

test("the sidebar of a large account lays out its rows as the person scrolls, with nothing on screen moving", async (t) => {
  const app = await startApp(t, {
    account: ["large", "--currents", CURRENTS, "--messages", 20],
    desktop: { screen: SCREEN },
  });
  const { main } = app;
  await main.waitForSelector(`.current-row[data-current="load-1"]`);

  const first = await main.evaluate(rows);
  assert.ok(first.drawn < CURRENTS / 2, `${first.drawn} rows drawn`);
  assert.equal(first.room, CURRENTS, "the list takes the room of every row");

  // A press held on a row while the wheel scrolls the sidebar away from it lets the rows come in.
  const held = await main.pointAt('.current-row[data-current="load-3"]');
  await app.desktop.run("xdotool", "mousemove", Math.round(held.x), Math.round(held.y), "mousedown", 1);
  await app.desktop.run("xdotool", "click", "--repeat", 40, "--delay", 5, 5);
  const blank = await main.evaluate(blankWhenStill);
  await app.desktop.run("xdotool", "mouseup", 1);
  assert.equal(blank, 0);
  await main.evaluate(() => {
    document.querySelector(".side-scroll").scrollTop = 0;
  });
  // The rows scrolled past go once the scroll is heard, in the next frame.
  await main.waitFor((drawn) => document.querySelectorAll(".current-row").length === drawn, first.drawn);

  // The keyboard goes on past the last row laid out.
  await main.evaluate(() => [...document.querySelectorAll(".current-row")].at(-1).focus());
  await main.keys("Tab");
  const next = `load-${first.drawn + 1}`;
  await main.waitFor((id) => document.activeElement.dataset.current === id, next);
  await main.evaluate(() => document.activeElement.blur());

  const down = await main.evaluate(scrollSide, 350);
  assert.deepEqual([...new Set(down)], [0]);
  assert.equal((await main.evaluate(rows)).last, `load-${CURRENTS}`);
  await openCurrent(main, `load-${CURRENTS}`);
  await main.waitForSelector(`.current-row.picked[data-current="load-${CURRENTS}"]`);

  const up = await main.evaluate(scrollSide, -350);
  assert.deepEqual([...new Set(up)], [0]);
  const back = await main.evaluate(rows);
  assert.ok(back.drawn < CURRENTS / 2, `${back.drawn} rows drawn again at the top`);
  assert.equal(back.room, CURRENTS);

  // A window as tall as the rows drawn fills itself with more.
  await main.resize(900, SCREEN.height - 100);
  await main.waitFor((drawn) => document.querySelectorAll(".current-row").length > drawn, back.drawn);
  assert.deepEqual(app.pageErrors(), []);
});

/** Runs in the page: the picked row, whether the sidebar's view holds the whole of it, and how far the view is down. */
function picked() {
  const side = document.querySelector(".side-scroll");
  const row = side.querySelector(".current-row.picked");
  const view = side.getBoundingClientRect();
  const box = row?.getBoundingClientRect();
  return {
    id: row?.dataset.current ?? null,
    inView: Boolean(box && box.top >= view.top && box.bottom <= view.bottom),
    scrollTop: side.scrollTop,
  };
}

test("whatever changes the Current brings its row into view, and leaves the sidebar alone when it is there", async (t) => {
  const app = await startApp(t, { account: ["large", "--currents", 120, "--messages", 5] });
  const { main } = app;
  /** Waits for the Current to be on screen, and answers where its row is. */
  const shown = async (id) => {
    await main.waitForSelector(`[data-field="send:${id}"]`);
    return main.evaluate(picked);
  };
  await main.waitForSelector('.current-row.picked[data-current="load-1"]');

  await t.test("each way of moving brings the row in, laid out if it was left out", async () => {
    const switchTo = async (name) => {
      await main.keys("super+k");
      await main.type(name);
      await main.waitForText(name, ".quick-row");
      await main.keys("Return");
    };
    const notification = async (current) => {
      await main.invoke("notify", { title: "Mia", body: "Over here", open: { current } });
      await app.desktop.clickNotification();
    };
    for (const [how, id, move] of [
      ["Control-Shift-Tab from the first", "load-120", () => main.keys("ctrl+shift+Tab")],
      ["Control-Tab from the last", "load-1", () => main.keys("ctrl+Tab")],
      ["fifteen Control-Tabs", "load-16", () => main.keys(...Array(15).fill("ctrl+Tab"))],
      ["the switcher", "load-90", () => switchTo("Project 90")],
      ["a notification's click", "load-40", () => notification("load-40")],
    ]) {
      await move();
      const { scrollTop, ...row } = await shown(id);
      assert.deepEqual(row, { id, inView: true }, how);
    }
  });

  await t.test("a Current whose row is in view is shown with the sidebar where it was", async () => {
    const before = await main.evaluate(picked);
    await main.keys("ctrl+Tab");
    assert.deepEqual(await shown("load-41"), { ...before, id: "load-41" });
    await main.click('.current-row[data-current="load-43"]');
    assert.deepEqual(await shown("load-43"), { ...before, id: "load-43" });
  });
  assert.deepEqual(app.pageErrors(), []);
});

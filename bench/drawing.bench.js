// What one new message costs in a large account, beside replacing the whole page.
import { setTimeout as sleep } from "node:timers/promises";
import { startApp } from "../tests/app/support/app.js";
import { countDrawings, openCurrent } from "../tests/app/support/reading.js";
import { inTurns } from "./support/sampling.js";

const CURRENTS = 500;
const MESSAGES = 1000;
const IDLE_MS = 5000;
// Half a minute after it opened, the page ends its start-up with a drawing, whatever came back by then.
const START_UP_MS = 31_000;

/** Changes the model as a read does, then times the drawing that follows: the string, the morph and the layout. */
async function drawOneMessage(round) {
  const { model, changed } = await import("/lib.js");
  const held = model.messages["load-1"];
  const message = { ...held[round], seq: held.at(-1).seq + 1, at: Date.now() };
  model.messages["load-1"] = [...held, message];
  model.currents = model.currents.map((c) => structuredClone(c));
  Object.assign(
    model.currents.find((c) => c.id === "load-1"),
    { last: message.seq, read: message.seq },
  );
  const shown = () => document.querySelector(".messages").textContent;
  const before = shown();

  // The first mutations are delivered once the drawing that made them has ended.
  const drawn = new Promise((resolve) => {
    const observer = new MutationObserver(() => {
      observer.disconnect();
      resolve(document.body.getBoundingClientRect() && performance.now());
    });
    observer.observe(document.getElementById("app"), { childList: true, subtree: true, characterData: true });
  });
  const start = performance.now();
  changed();
  const ended = await drawn;
  if (shown() === before) throw new Error("Nothing was drawn.");
  return ended - start;
}

function replaceThePage() {
  const root = document.getElementById("app");
  const markup = root.innerHTML;
  const start = performance.now();
  root.innerHTML = markup;
  document.querySelector(".content-scroll").scrollTop = 1e9;
  return performance.now() - start;
}

async function comeToRest() {
  for (let frame = 0; frame < 5; frame++) await new Promise(requestAnimationFrame);
}

export default async function (bench) {
  const app = await startApp(bench, {
    account: ["large", "--currents", CURRENTS, "--messages", MESSAGES, "--whole"],
  });
  const { main } = app;
  await main.waitFor(async (count) => Object.keys((await import("/lib.js")).model.messages).length === count, CURRENTS);
  await openCurrent(main, "load-1");
  const atRest = (work) => async (round) => {
    await main.evaluate(comeToRest);
    return main.evaluate(work, round);
  };

  for (const mode of ["side", "all"]) {
    await main.click(`[data-feed-mode="${mode}"]`);
    await main.waitForSelector(`[data-feed-mode="${mode}"].on`);
    const figure = await inTurns(13, atRest(drawOneMessage), atRest(replaceThePage));
    bench.report({ name: `drawing one new message, "${mode}" mode`, ...figure, limit: 0.5 });
  }

  await sleep(Math.max(0, START_UP_MS - (await main.evaluate("performance.now()"))));
  await main.evaluate(countDrawings);
  const runsBefore = app.calls().length;
  await sleep(IDLE_MS);
  const value = (await main.evaluate("drawings")) + app.calls().length - runsBefore;
  bench.report({ name: "drawings and tool runs of an idle window", value, floor: 0, unit: "", margin: 0 });
}

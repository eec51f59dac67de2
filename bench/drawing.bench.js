// What one new message costs in a large account, beside replacing the whole page.
import { startApp } from "../tests/app/support/app.js";
import { inTurns } from "./support/sampling.js";

const CURRENTS = 500;
const MESSAGES = 1000;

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
  const before = document.querySelector(".messages").textContent;

  // Frame callbacks run in the order asked, so these two stand on either side of the page's own.
  const started = new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now())));
  changed();
  await new Promise(requestAnimationFrame);
  document.body.getBoundingClientRect();
  const took = performance.now() - (await started);
  if (document.querySelector(".messages").textContent === before) throw new Error("Nothing was drawn.");
  return took;
}

function replaceThePage() {
  const root = document.getElementById("app");
  const markup = root.innerHTML;
  const start = performance.now();
  root.innerHTML = markup;
  document.querySelector(".content-scroll").scrollTop = 1e9;
  return performance.now() - start;
}

/** The page's own drawing must come in the frame, and not from the timer that stands in for a late one. */
async function comeToRest() {
  for (let frame = 0; frame < 5; frame++) await new Promise(requestAnimationFrame);
}

export default async function (bench) {
  const { main } = await startApp(bench, {
    account: ["large", "--currents", CURRENTS, "--messages", MESSAGES, "--whole"],
  });
  await main.waitFor(async (count) => Object.keys((await import("/lib.js")).model.messages).length === count, CURRENTS);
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
}

// The first switches between two long Currents after a launch, when nothing of theirs has been laid out yet.
import { prepareApp } from "../tests/app/support/app.js";
import { median } from "./support/sampling.js";

const LAUNCHES = 5;
const LONG = ["load-1", "load-2"];
const MESSAGES = 1000;
// A read's page of messages: what a person can look through without asking for earlier ones.
const FLOOR_MESSAGES = 50;

/** Both long Currents held in full, and shown with every message. */
async function prepare(bench, messages) {
  const account = ["large", "--currents", 4, "--long", LONG.length, "--messages", messages, "--whole"];
  const app = await prepareApp(bench, { account });
  await app.start();
  await app.main.evaluate((ids) => {
    localStorage.setItem("feedModes", JSON.stringify(Object.fromEntries(ids.map((id) => [id, "all"]))));
  }, LONG);
  return { app, messages };
}

/** Runs in the page. */
async function holdsAll(ids, count) {
  const { model } = await import("/lib.js");
  return ids.every((id) => model.messages[id]?.length === count) && document.querySelector(".messages .speech");
}

/** Runs in the page: the milliseconds from a click on the Current's row to the frame that shows it. */
async function switchTo(id) {
  const row = document.querySelector(`.sidebar [data-current="${id}"]`);
  const start = performance.now();
  row.click();
  await new Promise(requestAnimationFrame);
  await new Promise((resolve) => setTimeout(resolve));
  if (!document.querySelector(`[data-field="send:${id}"]`)) throw new Error(`${id} is not shown.`);
  return performance.now() - start;
}

/** Starts afresh, and switches to the other long Current and back. */
async function switchesAfterLaunch({ app, messages }) {
  await app.restart();
  await app.main.waitFor(holdsAll, LONG, messages);
  for (let frame = 0; frame < 5; frame++) await app.main.evaluate(() => new Promise(requestAnimationFrame));
  return [await app.main.evaluate(switchTo, LONG[1]), await app.main.evaluate(switchTo, LONG[0])];
}

export default async function (bench) {
  const long = await prepare(bench, MESSAGES);
  const short = await prepare(bench, FLOOR_MESSAGES);
  const [values, floors] = [[], []];
  for (let launch = 0; launch < LAUNCHES; launch++) {
    values.push(...(await switchesAfterLaunch(long)));
    floors.push(...(await switchesAfterLaunch(short)));
  }
  bench.report({
    name: `switching between Currents of ${MESSAGES} messages, "all" mode, just after a launch`,
    value: median(values),
    floor: median(floors),
    limit: 3,
  });
}

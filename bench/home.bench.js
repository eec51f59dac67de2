// Home as the first key on a long Current just shown, in each feed mode, beside Home on a Current of a tenth of its
// length. The figure is the longest time between two frames from the key on: how long the page stands still for it.
import { prepareApp } from "../tests/app/support/app.js";
import { comeAfreshTo, giveKeysToColumn, openCurrent } from "../tests/app/support/reading.js";
import { median } from "./support/sampling.js";

const ROUNDS = 7;
const MESSAGES = 1000;
const FLOOR_MESSAGES = 100;
const MODES = [
  { mode: "side", name: "Side" },
  { mode: "summaries", name: "Summaries" },
  { mode: "all", name: "All messages" },
];

/** Two Currents of `messages` each, both held whole from the first read. */
async function prepare(bench, messages) {
  const account = ["large", "--currents", 2, "--long", 2, "--messages", messages, "--whole"];
  const app = await prepareApp(bench, { account });
  await app.start();
  await openCurrent(app.main, "load-1");
  return app;
}

/** Shows load-1 afresh in the mode, at its newest end, with the keys left to the column by a click on a message. */
async function showAfresh(main, mode) {
  await comeAfreshTo(main, "load-1", "load-2", mode);
  await giveKeysToColumn(main);
}

/** Runs in the page: notes the time of every frame, and of the next key, in `window.noted`, from the next frame on. */
function noteFrames() {
  const noted = { frames: [], key: null };
  window.noted = noted;
  addEventListener("keydown", () => (noted.key = performance.now()), { capture: true, once: true });
  return new Promise((started) => {
    const frame = (time) => {
      noted.frames.push(time);
      started();
      if (!noted.done) requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
}

/**
 * Runs in the page: once the column has come to rest at its top, the longest gap between frames since the key. A
 * Home that stops short is given a few seconds to go on.
 */
async function longestGap() {
  const { noted } = window;
  const box = document.querySelector(".content-scroll");
  const frame = () => new Promise(requestAnimationFrame);
  const until = performance.now() + 5000;
  for (let still = 0, last = -1; still < 10 || (box.scrollTop !== 0 && performance.now() < until); ) {
    still = box.scrollTop === last ? still + 1 : 0;
    last = box.scrollTop;
    await frame();
  }
  noted.done = true;
  const since = noted.frames.findLastIndex((time) => time <= noted.key);
  const gaps = noted.frames.slice(since + 1).map((time, index) => time - noted.frames[since + index]);
  return Math.max(...gaps);
}

async function homeOn(app, mode) {
  await showAfresh(app.main, mode);
  await app.main.evaluate(noteFrames);
  await app.main.keys("Home");
  return app.main.evaluate(longestGap);
}

export default async function (bench) {
  const long = await prepare(bench, MESSAGES);
  const short = await prepare(bench, FLOOR_MESSAGES);
  const samples = MODES.map(() => ({ values: [], floors: [] }));
  for (let round = 0; round < ROUNDS; round++) {
    for (const [index, { mode }] of MODES.entries()) {
      samples[index].values.push(await homeOn(long, mode));
      samples[index].floors.push(await homeOn(short, mode));
    }
  }
  for (const [index, { name }] of MODES.entries()) {
    bench.report({
      name: `Home as the first key on a Current of ${MESSAGES} messages, ${name}, longest time between frames`,
      value: median(samples[index].values),
      floor: median(samples[index].floors),
      limit: 2,
    });
  }
}

import { setTimeout as sleep } from "node:timers/promises";
import { prepareSubject, SUBJECTS } from "./support/subjects.js";
import { processorSecondsOfAll } from "./support/usage.js";

// The engine goes on collecting what the start left behind for most of a minute.
const SETTLING_MS = 60_000;

async function idleSeconds(bench, subject) {
  const { app, launch } = await prepareSubject(bench, subject);
  await launch();
  await sleep(SETTLING_MS);
  const before = processorSecondsOfAll(app.process.pid);
  await sleep(60_000);
  return processorSecondsOfAll(app.process.pid) - before;
}

export default async function (bench) {
  const [value, floor] = await Promise.all([SUBJECTS.TOLVAN, SUBJECTS.FLOOR].map((one) => idleSeconds(bench, one)));
  bench.report({ name: "idle processor time over a minute", value, floor, unit: "s", margin: 0.1 });
}

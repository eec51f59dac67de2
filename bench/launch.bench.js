import { setTimeout as sleep } from "node:timers/promises";
import { median } from "./support/sampling.js";
import { prepareSubject, SUBJECTS } from "./support/subjects.js";
import { memoryOfAll } from "./support/usage.js";

const ROUNDS = 11;
const SETTLING_MS = 2000;

async function sample({ app, launch }) {
  const time = await launch();
  await sleep(SETTLING_MS);
  const memory = memoryOfAll(app.process.pid);
  process.kill(-app.process.pid, "SIGKILL");
  await app.process.ended;
  return { time, memory };
}

export default async function (bench) {
  const subjects = await Promise.all(Object.values(SUBJECTS).map((subject) => prepareSubject(bench, subject)));
  const samples = subjects.map(() => []);
  for (let round = 0; round < ROUNDS; round++) {
    for (const [index, subject] of subjects.entries()) samples[index].push(await sample(subject));
  }

  function report(key, name, unit, limit) {
    const [value, floor, plainFloor] = samples.map((taken) => median(taken.map((one) => one[key])));
    bench.report({ name, value, floor, unit, limit });
    bench.report({ name: "  beside a floor that paints plainly", value, floor: plainFloor, unit });
  }
  report("time", "launch to the first frame with messages", "ms", 1.4);
  report("memory", "memory of all processes (PSS)", "MiB", 1.25);
}

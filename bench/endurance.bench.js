import { setTimeout as sleep } from "node:timers/promises";
import { startApp } from "../tests/app/support/app.js";
import { PLAIN_PAGES } from "../tests/app/support/overlay.js";
import { holdingsOf } from "./support/usage.js";

const BATCH = 100;
// Long enough for the toolkit's spare threads to retire. The script engine's collector starts its helper threads
// some seconds after a burst of work, and lets them go ten seconds after that.
const SETTLING_MS = 30_000;

async function runTool(count) {
  const runFour = () => Promise.all([1, 2, 3, 4].map(() => shell.invoke("tov", { args: ["--version"] })));
  for (let done = 0; done < count; done += 4) await runFour();
}

async function holdingsAfter(app, count) {
  for (let done = 0; done < count; done += BATCH) {
    await app.main.evaluate(runTool, BATCH);
    await app.main.evaluate("window.sessionEvents = 0");
    for (let file = 0; file < BATCH; file++) app.put(`live/${count}-${done + file}`, "");
    await app.main.waitFor((expected) => window.sessionEvents >= expected, BATCH);
  }
  await sleep(SETTLING_MS);
  return holdingsOf(app.process.pid);
}

export default async function (bench) {
  const app = await startApp(bench, { account: "new", files: PLAIN_PAGES });
  await app.main.evaluate(() => shell.listen("sessions", () => window.sessionEvents++));
  const before = await holdingsAfter(app, BATCH);
  const after = await holdingsAfter(app, 10_000);
  for (const [what, value] of Object.entries(after)) {
    const bound = what === "native memory" ? { unit: "MiB", margin: 5 } : { unit: "", margin: 0 };
    bench.report({ name: `${what} after 10,000 runs and file events`, value, floor: before[what], ...bound });
  }
}

import { setTimeout as sleep } from "node:timers/promises";
import { prepareSubject, SUBJECTS } from "./support/subjects.js";
import { processorSecondsOfAll } from "./support/usage.js";

// The engine fades its scroll bars, and goes on collecting what the start left behind for most of a minute.
const SETTLING_MS = 60_000;

const SAMPLE = { ...SUBJECTS.TOLVAN, account: "sample" };

/** Leaves the panel hidden with a busy session's dot pulsing in it. */
async function glanceAtPanel(app) {
  await app.openPanel();
  await app.panel.waitForSelector(".session-dot.working");
  await app.desktop.clickTray();
  await app.panel.waitUntilHidden();
}

async function closeWhileAgentWorks(app) {
  await app.main.click("button", { text: "Checkout timeouts" });
  await app.main.waitForSelector("animate");
  await app.desktop.run("wmctrl", "-i", "-c", (await app.desktop.window("main")).id);
  await app.main.waitUntilHidden();
}

async function idleSeconds(bench, subject, use) {
  const { app, launch } = await prepareSubject(bench, subject);
  await launch();
  await use?.(app);
  await sleep(SETTLING_MS);
  const before = processorSecondsOfAll(app.process.pid);
  await sleep(60_000);
  return processorSecondsOfAll(app.process.pid) - before;
}

export default async function (bench) {
  const [floor, open, closed] = await Promise.all([
    idleSeconds(bench, SUBJECTS.FLOOR),
    idleSeconds(bench, SAMPLE, glanceAtPanel),
    idleSeconds(bench, SAMPLE, closeWhileAgentWorks),
  ]);
  bench.report({ name: "idle processor time over a minute", value: open, floor, unit: "s", margin: 0.1 });
  bench.report({ name: "  with the window closed on an animation", value: closed, floor, unit: "s", margin: 0.1 });
}

// Switches between two long Currents, in the feed mode a person meets first and in "all", each beside the same switch
// between Currents of fifty messages. The first switch after a launch finds nothing of the Current laid out yet; the
// later ones come back to Currents that were shown before.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { prepareApp } from "../tests/app/support/app.js";
import { median } from "./support/sampling.js";

const LAUNCHES = 7;
const LONG = ["load-1", "load-2"];
const MESSAGES = 1000;
// A read's page of messages: what a person can look through without asking for earlier ones.
const FLOOR_MESSAGES = 50;

/** The sample's pattern as it is: people's messages, and rallies of agents' with their summaries. */
const mixed = (messages) => messages;

/** Every message a person's. */
const peopleOnly = (messages) => messages.map(({ session, summary, standing, ...said }) => said);

const KINDS = [
  { name: "Side, people's messages only", mode: "side", shape: peopleOnly },
  { name: "Side, people's and agents' messages", mode: "side", shape: mixed },
  { name: "\"all\", people's and agents' messages", mode: "all", shape: mixed },
  // The pane is opened at the newest rally of the Current shown at the launch; only the switches back to it count.
  { name: "Side, people's and agents' messages, the agents pane open", mode: "side", shape: mixed, pane: true },
];

/** Both long Currents held in full, shaped, and shown in the mode. */
async function prepare(bench, { mode, shape }, messages) {
  const account = ["large", "--currents", 4, "--long", LONG.length, "--messages", messages, "--whole"];
  const app = await prepareApp(bench, { account });
  for (const id of LONG) {
    const file = join("demo", "messages", `${id}.json`);
    app.put(file, JSON.stringify(shape(JSON.parse(readFileSync(join(app.tovHome, file), "utf8")))));
  }
  await app.start();
  await app.main.evaluate(
    (ids, chosen) =>
      localStorage.setItem("feedModes", JSON.stringify(Object.fromEntries(ids.map((id) => [id, chosen])))),
    LONG,
    mode,
  );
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

/**
 * Starts afresh, and switches to the other long Current and back, twice. The newest was shown at the launch, so only
 * the very first switch comes to a Current not drawn before.
 */
async function switchesAfterLaunch({ app, messages }, pane) {
  await app.restart();
  await app.main.waitFor(holdsAll, LONG, messages);
  if (pane) {
    await app.main.click(".now-strip");
    await app.main.waitForSelector(".agents-pane");
  }
  for (let frame = 0; frame < 5; frame++) await app.main.evaluate(() => new Promise(requestAnimationFrame));
  const times = [];
  for (const id of [...LONG.slice().reverse(), ...LONG.slice().reverse()])
    times.push(await app.main.evaluate(switchTo, id));
  return pane ? { first: [], later: [times[1], times[3]] } : { first: [times[0]], later: times.slice(1) };
}

export default async function (bench) {
  const kinds = [];
  for (const kind of KINDS) {
    kinds.push({ kind, long: await prepare(bench, kind, MESSAGES), short: await prepare(bench, kind, FLOOR_MESSAGES) });
  }
  const samples = kinds.map(() => ({ first: [[], []], later: [[], []] }));
  for (let launch = 0; launch < LAUNCHES; launch++) {
    for (const [index, { kind, long, short }] of kinds.entries()) {
      const [value, floor] = [await switchesAfterLaunch(long, kind.pane), await switchesAfterLaunch(short, kind.pane)];
      for (const when of ["first", "later"]) {
        samples[index][when][0].push(...value[when]);
        samples[index][when][1].push(...floor[when]);
      }
    }
  }
  for (const [index, { kind }] of kinds.entries()) {
    for (const when of ["first", "later"]) {
      const [values, floors] = samples[index][when];
      if (values.length === 0) continue;
      bench.report({
        name: `switching between Currents of ${MESSAGES} messages, ${kind.name}, ${when === "first" ? "first switch after a launch" : "later switches"}`,
        value: median(values),
        floor: median(floors),
        limit: 2,
      });
    }
  }
}

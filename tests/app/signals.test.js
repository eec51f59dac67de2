import assert from "node:assert/strict";
import { readdirSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { prepareApp, waitUntil } from "./support/app.js";

test("being killed in the middle of a flush loses no signal", async (t) => {
  const types = ["queued_first", "queued_second", "queued_third"];
  const queue = types.map((type) => `${JSON.stringify({ at: Date.now(), data: {}, type })}\n`).join("");
  const app = await prepareApp(t, { files: { "feedback/app-pending.jsonl": queue } });
  const offered = () => app.calls().flatMap(([word, type]) => (word === "signal" && types.includes(type) ? type : []));

  await app.tov("demo", "fault", "hang", "--on", "signal");
  await app.start();
  await app.waitForCall("signal", types[0]);
  // With its whole group, so that the tool does not get to take the first one either.
  process.kill(-app.process.pid, "SIGKILL");
  await app.process.ended;

  await app.tov("demo", "fault", "clear");
  await app.start();
  await waitUntil(() => readdirSync(join(app.tovHome, "feedback")).length === 0);
  assert.deepEqual(offered(), [types[0], ...types]);
});

import { setTimeout as sleep } from "node:timers/promises";

const PATIENCE_MS = 30_000;

/** Asks until the answer is truthy, and gives it. A condition that throws is asked again. */
export async function waitUntil(condition, { what = String(condition), timeout = PATIENCE_MS } = {}) {
  const deadline = performance.now() + timeout;
  for (let pause = 4; ; pause = Math.min(pause * 1.5, 100)) {
    let last;
    try {
      last = await condition();
      if (last) return last;
    } catch (error) {
      if (error.isFinal) throw error;
      last = error.message;
    }
    if (performance.now() > deadline) throw new Error(`Waited in vain for ${what}\nLast answer: ${last}`);
    await sleep(pause);
  }
}

/** An error that no waiting will cure. */
export const finalError = (message) => Object.assign(new Error(message), { isFinal: true });

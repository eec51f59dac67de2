// Ways to keep bursts of work small.

import { ignore } from "./shell.js";

/**
 * Gives a function that runs jobs in the order asked, no more than `turns` at once.
 * @param {number} turns
 * @returns {(job: () => Promise<void>) => Promise<void>}
 */
export function takingTurns(turns) {
  let free = turns;
  /** @type {((value?: unknown) => void)[]} */
  const waiting = [];
  return async (job) => {
    if (free > 0) free--;
    else await new Promise((resolve) => waiting.push(resolve));
    try {
      await job();
    } finally {
      const next = waiting.shift();
      if (next) next();
      else free++;
    }
  };
}

/**
 * The handler never overlaps itself: any number of calls during a run make one more run. A failed run is left for the
 * next call to make good.
 * @param {() => Promise<void>} handler
 */
export function coalesce(handler) {
  let running = false;
  let again = false;
  return async () => {
    again = true;
    if (running) return;
    running = true;
    while (again) {
      again = false;
      await handler().catch(ignore);
    }
    running = false;
  };
}

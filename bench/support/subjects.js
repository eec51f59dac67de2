// The programs that the native benchmarks compare. Each gets a desktop of its own.
import { setTimeout as sleep } from "node:timers/promises";
import { prepareApp } from "../../tests/app/support/app.js";

const TOLVAN = {
  program: "driven_tolvan",
  account: ["large", "--currents", 20, "--messages", 50],
  shows: "[data-message]",
};
const FLOOR = { program: "floor_windows", account: null, shows: "body" };
// Without a graphics card Tolvan paints plainly, while a bare program lets the engine emulate one.
const PLAIN_FLOOR = { ...FLOOR, env: { WEBKIT_DISABLE_COMPOSITING_MODE: "1" } };

export const SUBJECTS = { TOLVAN, FLOOR, PLAIN_FLOOR };

/**
 * The wall-clock time of the first frame that holds a match. Nothing while the window has no page yet.
 *
 * The match is looked for once the frame is laid out, where a resize observer hears of it: a page that draws in its
 * own frame callback does so after ours, and a look from our callback would count the frame after.
 */
async function firstFrameWith(selector) {
  if (location.protocol !== "app:") return;
  const laidOut = () =>
    new Promise((resolve) => {
      const observer = new ResizeObserver(() => {
        observer.disconnect();
        resolve(document.querySelector(selector) !== null);
      });
      observer.observe(document.documentElement);
    });
  do await new Promise(requestAnimationFrame);
  while (!(await laidOut()));
  // The frame is painted before the next task.
  await new Promise((resolve) => setTimeout(resolve));
  return Date.now();
}

/** `launch` starts the subject, and gives the milliseconds until it shows what it is there for. */
export async function prepareSubject(bench, { program, shows, ...options }) {
  const app = await prepareApp(bench, options);
  async function launch() {
    const start = Date.now();
    const [shown] = await Promise.all([firstFrame(), app.start([], program)]);
    return shown - start;
  }
  // At a steady pace: the growing pauses of `waitFor` would be counted, and would make a floor look slower than it is.
  async function firstFrame() {
    for (;;) {
      await sleep(5);
      const time = await app.main.evaluate(firstFrameWith, shows).catch((error) => {
        if (error.isFinal) throw error;
      });
      if (time) return time;
    }
  }
  return { app, launch };
}

// The programs that the native benchmarks compare. Each gets a desktop of its own.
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

/** The wall-clock time of the first frame that holds a match. */
async function firstFrameWith(selector) {
  do await new Promise(requestAnimationFrame);
  while (!document.querySelector(selector));
  await new Promise((resolve) => setTimeout(resolve));
  return location.protocol === "app:" && Date.now();
}

/** `launch` starts the subject, and gives the milliseconds until it shows what it is there for. */
export async function prepareSubject(bench, { program, shows, ...options }) {
  const app = await prepareApp(bench, options);
  async function launch() {
    const start = Date.now();
    await app.start([], program);
    return (await app.main.waitFor(firstFrameWith, shows)) - start;
  }
  return { app, launch };
}

// A fresh lib.js for one test, on mock timers, over a shell whose answers the test decides.

import { joined } from "../../../tools/pages/join.js";
import { NOW, status } from "./records.js";

const SOURCE = await joined("lib.js");
const LONGEST_STEP = 250;
let loads = 0;

/** Lets everything run that is not waiting for a timer or a held answer. */
export const idle = () => new Promise(setImmediate);

/** An answer of the tool: a failure with these words. */
export const fails = (words) => () => Promise.reject(words);

/** An answer of the tool that waits. Each run joins `answer.waiting`, as `{ args, resolve, reject }`. */
export function held() {
  const answer = (args) => new Promise((resolve, reject) => answer.waiting.push({ args, resolve, reject }));
  answer.waiting = [];
  return answer;
}

/**
 * `page.tool` holds the tool's answers by first argument, and `page.native` the other commands' by name. An answer is
 * a value or a function of the arguments. The tool prints a string as it is, and anything else as JSON.
 */
export async function openPage(t, { path = "/index.html", env, tool, native, currents = [], messages = {} } = {}) {
  t.mock.timers.reset();
  t.mock.timers.enable({ apis: ["setTimeout", "setInterval", "Date"], now: NOW });
  const calls = [];
  const listeners = new Map();
  const argumentsOf = (command) => calls.filter(({ name }) => name === command).map(({ args }) => args);

  const page = {
    /** The account, which the standard answers are made from. */
    currents,
    invitations: [],
    messages,
    focused: false,
    beaconsAccepted: true,
    beacons: [],
    tool: {
      status: status(),
      currents: () => list(),
      read: ([, id, flag, seq]) => ({
        messages: messagesOf(id).filter((message) => flag !== "--after" || message.seq > Number(seq)),
      }),
      sessions: [{ id: "m1", name: "Studio", sessions: [] }],
      machines: [],
      ...tool,
    },
    native: {
      env_info: { os: "macos", home: "/Users/ada", install: "install-1", relay: null, ...env },
      symbols: {},
      currents_file: () => JSON.stringify(list()),
      tov: async ({ args }) => {
        const output = await answerTo(page.tool[args[0]] ?? {}, args);
        return typeof output === "string" ? output : JSON.stringify(output);
      },
      ...native,
    },
    argumentsOf,
    /** The tool's command lines so far, without the signals, or only those of one command. */
    runs: (command) =>
      argumentsOf("tov")
        .filter(({ args }) => (command ? args[0] === command : args[0] !== "signal"))
        .map(({ args }) => args.join(" ")),
    signals: () =>
      argumentsOf("tov")
        .filter(({ args }) => args[0] === "signal")
        .map(({ args: [, type, data] }) => ({ type, ...JSON.parse(data) })),
    forgetCalls: () => calls.splice(0),
    emit(event) {
      listeners.get(event)?.();
      return idle();
    },
    /** Moves the clock in steps, so that what one timer starts is done before the next. */
    async pass(ms) {
      await idle();
      for (let left = ms; left > 0; left -= LONGEST_STEP) {
        t.mock.timers.tick(Math.min(left, LONGEST_STEP));
        await idle();
      }
    },
  };
  const messagesOf = (id) => (Object.hasOwn(page.messages, id) ? page.messages[id] : []);
  const list = () => ({
    currents: page.currents.map((current) => ({ last: messagesOf(current.id).at(-1)?.seq, ...current })),
    invitations: page.invitations,
  });

  const shell = {
    version: async () => "1.2.3",
    listen: async (event, handler) => listeners.set(event, handler),
    async invoke(name, args) {
      calls.push({ name, args });
      return answerTo(page.native[name] ?? null, args);
    },
  };
  setGlobals({
    window: Object.assign(new EventTarget(), { shell }),
    document: Object.assign(new EventTarget(), { hasFocus: () => page.focused }),
    location: { pathname: path },
    navigator: { sendBeacon: (url, body) => page.beaconsAccepted && page.beacons.push({ url, body }) > 0 },
  });

  const source = `${SOURCE}\n//# sourceURL=lib-${++loads}.js`;
  page.lib = await import(`data:text/javascript;base64,${Buffer.from(source).toString("base64")}`);
  return page;
}

/** A page after its first read, with the calls of that read forgotten. */
export async function loadedPage(t, options) {
  const page = await openPage(t, options);
  await page.lib.refresh(true);
  await page.pass(LONGEST_STEP);
  page.forgetCalls();
  return page;
}

function answerTo(answer, args) {
  return typeof answer === "function" ? answer(args) : answer;
}

function setGlobals(globals) {
  for (const [name, value] of Object.entries(globals)) {
    Object.defineProperty(globalThis, name, { value, configurable: true });
  }
}

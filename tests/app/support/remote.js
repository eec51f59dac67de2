import { createInterface } from "node:readline";
import { finalError } from "../../../tools/desktop/wait.js";

const PATIENCE_MS = 120_000;

/** Our end of remote_control.h: gives a function that sends one request to the child and awaits its answer. */
export function connectTo(child) {
  const channel = child.stdio[3];
  const waiting = new Map();
  const ended = () => finalError(`The application has ended.\n${child.output}`);
  let lastId = 0;

  // A broken channel also closes, and that is reported.
  const lines = createInterface({ input: channel }).on("error", () => {});
  channel.on("error", () => {});
  channel.on("close", () => {
    for (const { reject } of waiting.values()) reject(ended());
  });
  lines.on("line", (line) => {
    const { id, value, error } = JSON.parse(line);
    if (error === undefined) waiting.get(id)?.resolve(value);
    else waiting.get(id)?.reject(new Error(error));
  });

  return (request) => {
    if (channel.destroyed) return Promise.reject(ended());
    const id = ++lastId;
    const timer = setTimeout(() => waiting.get(id).reject(finalError("The page gave no answer.")), PATIENCE_MS);
    channel.write(`${JSON.stringify({ id, ...request })}\n`);
    return new Promise((resolve, reject) => waiting.set(id, { resolve, reject })).finally(() => {
      clearTimeout(timer);
      waiting.delete(id);
    });
  };
}

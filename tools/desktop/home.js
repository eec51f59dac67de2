import { execFile } from "node:child_process";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { linesOf } from "./files.js";

/** A file of the build. */
export const built = (name) => fileURLToPath(new URL(`../../build/${name}`, import.meta.url));

/**
 * Makes a home in the scratch, with an account of the demo tool in it. `env` is the whole environment of a program
 * that lives there, but for its display.
 */
export async function makeHome(scratch, account, relay = "http://127.0.0.1:9") {
  const folder = (name) => {
    const path = join(scratch.root, name);
    mkdirSync(path, { recursive: true, mode: 0o700 });
    return path;
  };
  const env = {
    PATH: process.env.PATH,
    LANG: "C.UTF-8",
    HOME: folder("home"),
    TMPDIR: folder("tmp"),
    XDG_RUNTIME_DIR: folder("run"),
    TOV_HOME: folder("home/.tov"),
    TOV_BIN: built("demo/tov"),
    TOV_RELAY: relay,
    TOLVAN_BASE: relay,
  };
  const tov = async (...args) =>
    (await promisify(execFile)(built("demo/tov"), args.map(String), { env, maxBuffer: 1 << 28 })).stdout;
  if (account) await tov("demo", "seed", ...[account].flat());
  const calls = () => linesOf(join(env.TOV_HOME, "demo/calls.jsonl")).map((line) => JSON.parse(line));
  return { env, tov, calls };
}

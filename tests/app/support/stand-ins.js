import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";

/** Writes a file, with its missing parents. */
export function put(path, content, options) {
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, content, options);
}

/** The lines of a file that may not be there yet, without one that is still being written. */
export const linesOf = (path, ending = "\n") =>
  existsSync(path) ? readFileSync(path, "utf8").split(ending).slice(0, -1) : [];

/** Programs in `bin` that note their arguments. */
export function standInsIn(bin) {
  return {
    /** The stand-in goes on to run `body`, a shell script. */
    standIn: (name, body = "") =>
      put(join(bin, name), `#!/bin/bash\n(IFS=$'\\37'; printf '%s\\0' "$*") >> "$0.runs"\n${body}\n`, { mode: 0o755 }),
    /** The arguments of each of its runs. */
    runsOf: (name) => linesOf(join(bin, `${name}.runs`), "\0").map((run) => (run ? run.split("\x1f") : [])),
  };
}

import { join } from "node:path";
import { linesOf, put } from "../../../tools/desktop/files.js";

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

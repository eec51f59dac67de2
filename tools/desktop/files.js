import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname } from "node:path";

/** Writes a file, with its missing parents. */
export function put(path, content, options) {
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, content, options);
}

/** The lines of a file that may not be there yet, without one that is still being written. */
export const linesOf = (path, ending = "\n") =>
  existsSync(path) ? readFileSync(path, "utf8").split(ending).slice(0, -1) : [];

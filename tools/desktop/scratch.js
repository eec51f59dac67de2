import { spawn } from "node:child_process";
import { once } from "node:events";
import { mkdtempSync, realpathSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

// Reads lists of process groups until its input closes, which it also does when this process is killed. Then it ends
// the groups of the last list and removes the folder.
const KEEPER = `
  while read -r line; do groups=$line; done
  for signal in TERM KILL; do
    for group in $groups; do kill -s $signal -- -$group; done
    [ $signal = KILL ] || sleep 0.1
  done
  rm -rf "$1" || { sleep 1; rm -rf "$1"; }`;

/** A temporary folder, and the processes started in it. None of them outlives `remove`, or this process. */
export function makeScratch() {
  const root = realpathSync(mkdtempSync(join(tmpdir(), "tolvan-")));
  const keeper = spawn("sh", ["-c", KEEPER, "keeper", root], { detached: true, stdio: ["pipe", "ignore", "ignore"] });
  const keeperEnded = once(keeper, "exit");
  const groups = [];

  return {
    root,

    /** As `spawn`, in a process group of its own. `output` gathers what it writes to either stream. */
    start(program, args, options) {
      const child = spawn(program, args, { cwd: root, stdio: ["ignore", "pipe", "pipe"], ...options, detached: true });
      if (!child.pid) throw new Error(`${program} could not be started`);
      groups.unshift(child.pid);
      keeper.stdin.write(`${groups.join(" ")}\n`);
      child.output = "";
      for (const stream of [child.stdout, child.stderr]) {
        stream?.setEncoding("utf8").on("data", (text) => {
          child.output += text;
        });
      }
      return child;
    },

    async remove() {
      keeper.stdin.end();
      await keeperEnded;
    },
  };
}

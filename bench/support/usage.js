// What a running program takes of the machine, by its process id.
import { readdirSync, readFileSync } from "node:fs";
import { familyOf } from "../../tools/desktop/processes.js";

const sum = (numbers) => numbers.reduce((total, number) => total + number, 0);

function mebibytes(id, field) {
  try {
    return readFileSync(`/proc/${id}/smaps_rollup`, "utf8").match(new RegExp(`^${field}: +(\\d+)`, "m"))[1] / 1024;
  } catch {
    return 0; // A run of the tool that has just ended.
  }
}

export const memoryOfAll = (id) => sum(familyOf(id).map((process) => mebibytes(process.id, "Pss")));
export const processorSecondsOfAll = (id) => sum(familyOf(id).map(({ ticks }) => ticks)) / 100;

export const holdingsOf = (id) => ({
  descriptors: readdirSync(`/proc/${id}/fd`).length,
  threads: readdirSync(`/proc/${id}/task`).length,
  zombies: familyOf(id).filter(({ state }) => state === "Z").length,
  "native memory": mebibytes(id, "Anonymous"),
});

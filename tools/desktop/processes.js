import { readdirSync, readFileSync } from "node:fs";

function processOf(id) {
  try {
    const [, name, rest] = readFileSync(`/proc/${id}/stat`, "utf8").match(/\((.*)\) (.*)/s);
    const fields = rest.split(" ").map((field, index) => (index ? Number(field) : field));
    return [{ id: Number(id), name, state: fields[0], parent: fields[1], ticks: fields[11] + fields[12] }];
  } catch {
    return [];
  }
}

/** The process and its children: `{ id, name, state, parent, ticks }`, with its processor time in hundredths of a second. */
export const familyOf = (id) =>
  readdirSync("/proc")
    .filter((entry) => /^\d+$/.test(entry))
    .flatMap(processOf)
    .filter((process) => process.id === id || process.parent === id);

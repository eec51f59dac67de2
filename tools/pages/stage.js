// Usage: node stage.js FOLDER
// Fills FOLDER with exactly the files that the application serves.

import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fontFiles } from "./fonts.js";
import { joined, MODULES, UI } from "./join.js";

const AS_WRITTEN = ["index.html", "panel.html", "shell.json"];

const files = [
  ...AS_WRITTEN.map((name) => [name, readFileSync(path.join(UI, name))]),
  ...(await Promise.all([...MODULES, "style.css"].map(async (name) => [name, await joined(name)]))),
  ...fontFiles(),
];

const folder = process.argv[2];
rmSync(folder, { recursive: true, force: true });
mkdirSync(path.join(folder, "fonts"), { recursive: true });
for (const [name, content] of files) writeFileSync(path.join(folder, name), content);

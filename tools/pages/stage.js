// Usage: node stage.js FOLDER
// Fills FOLDER with exactly the files that the application serves.

import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { LOCKUP_IMAGE } from "../../ui/views/drawings.js";
import { fontFaces, fontFiles } from "./fonts.js";
import { joined, MODULES, UI } from "./join.js";

const written = (name) => readFileSync(path.join(UI, name), "utf8");

const files = [
  ["index.html", written("index.html").replace("<!-- lockup -->", LOCKUP_IMAGE)],
  ["panel.html", written("panel.html")],
  ["shell.json", written("shell.json")],
  ["style.css", fontFaces() + (await joined("style.css"))],
  ...(await Promise.all(MODULES.map(async (name) => [name, await joined(name)]))),
  ...fontFiles(),
];

const folder = process.argv[2];
rmSync(folder, { recursive: true, force: true });
mkdirSync(path.join(folder, "fonts"), { recursive: true });
for (const [name, content] of files) writeFileSync(path.join(folder, name), content);

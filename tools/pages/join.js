// Joins the small sources under ui/ into the files that the application serves.

import path from "node:path";
import { fileURLToPath } from "node:url";
import { build } from "esbuild";

export const UI = fileURLToPath(new URL("../../ui", import.meta.url));
export const MODULES = ["main.js", "panel.js", "ui.js", "lib.js", "morph.js", "qr.js"];

/** An overlay replaces the modules one by one, so the imports between them have to stay imports. */
const keepServedImports = {
  name: "keep-served-imports",
  setup(builder) {
    builder.onResolve({ filter: /\.js$/ }, ({ kind, path: wanted, resolveDir }) => {
      const name = path.relative(UI, path.resolve(resolveDir, wanted));
      return kind !== "entry-point" && MODULES.includes(name) ? { path: `./${name}`, external: true } : null;
    });
  },
};

/** The text of one served module, or of the style sheet. */
export async function joined(name) {
  const { outputFiles } = await build({
    absWorkingDir: UI,
    entryPoints: [path.join(UI, name)],
    bundle: true,
    format: "esm",
    charset: "utf8",
    plugins: [keepServedImports],
    write: false,
  });
  return outputFiles[0].text;
}

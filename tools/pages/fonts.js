// The six font files and their licence, taken from the pinned font packages.

import { readFileSync } from "node:fs";

const FAMILIES = [
  { name: "funnel-sans", from: "@fontsource-variable/funnel-sans", cut: "wght-normal", format: "woff2" },
  { name: "funnel-display", from: "@fontsource/funnel-display", cut: "600-normal", format: "woff" },
  { name: "geist-mono", from: "@fontsource/geist-mono", cut: "400-normal", format: "woff" },
];

const packaged = (family, file) => readFileSync(new URL(`../../node_modules/${family.from}/${file}`, import.meta.url));

/** Pairs of a served path and its content. */
export function fontFiles() {
  const subsets = FAMILIES.flatMap((family) =>
    ["latin", "latin-ext"].map((range) => [
      `fonts/${family.name}-${range}.${family.format}`,
      packaged(family, `files/${family.name}-${range}-${family.cut}.${family.format}`),
    ]),
  );
  const licences = FAMILIES.map(
    (family) => `==== ${family.name.replace("-", "")} ====\n${packaged(family, "LICENSE")}`,
  );
  return [...subsets, ["fonts/OFL.txt", licences.join("\n")]];
}

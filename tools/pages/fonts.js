// The six font files, their licence and their @font-face rules, all from the pinned font packages.

import { readFileSync } from "node:fs";

const FAMILIES = [
  { name: "Funnel Sans", weights: [400, 500, 600], scope: "@fontsource-variable", cut: "wght", format: "woff2" },
  { name: "Funnel Display", weights: [600], scope: "@fontsource", cut: "600", format: "woff" },
  { name: "Geist Mono", weights: [400], scope: "@fontsource", cut: "400", format: "woff" },
];

const RANGES = {
  "latin-ext":
    "U+0100-02BA, U+02BD-02C5, U+02C7-02CC, U+02CE-02D7, U+02DD-02FF, U+0304, U+0308, U+0329, U+1D00-1DBF, " +
    "U+1E00-1E9F, U+1EF2-1EFF, U+2020, U+20A0-20AB, U+20AD-20C4, U+2113, U+2C60-2C7F, U+A720-A7FF",
  latin:
    "U+0000-00FF, U+0131, U+0152-0153, U+02BB-02BC, U+02C6, U+02DA, U+02DC, U+0304, U+0308, U+0329, U+2000-206F, " +
    "U+20AC, U+2122, U+2191, U+2193, U+2212, U+2215, U+FEFF, U+FFFD",
};

const slug = (family) => family.name.toLowerCase().replace(" ", "-");
const packageName = (family) => `${family.scope}/${slug(family)}`;
const packaged = (family, file) =>
  readFileSync(new URL(`../../node_modules/${packageName(family)}/${file}`, import.meta.url));

const servedPath = (family, range) => `fonts/${slug(family)}-${range}.${family.format}`;
const packagedPath = (family, range) => `files/${slug(family)}-${range}-${family.cut}-normal.${family.format}`;

/** Pairs of a served path and its content. */
export function fontFiles() {
  const subsets = FAMILIES.flatMap((family) =>
    Object.keys(RANGES).map((range) => [servedPath(family, range), packaged(family, packagedPath(family, range))]),
  );
  const licences = FAMILIES.map(
    (family) => `==== ${slug(family).replace("-", "")} ====\n${packaged(family, "LICENSE")}`,
  );
  return [...subsets, ["fonts/OFL.txt", licences.join("\n")]];
}

/** The style rules that declare the fonts. */
export function fontFaces() {
  return FAMILIES.flatMap((family) =>
    family.weights.flatMap((weight) => Object.keys(RANGES).map((range) => fontFace(family, weight, range))),
  ).join("");
}

/** The second source serves only an application that shows these pages but is too old to carry the files. */
function fontFace(family, weight, range) {
  const { version } = JSON.parse(packaged(family, "package.json"));
  const published = `https://cdn.jsdelivr.net/npm/${packageName(family)}@${version}/${packagedPath(family, range)}`;
  const sources = [servedPath(family, range), published].map((url) => `url("${url}") format("${family.format}")`);
  return `@font-face {
  font-family: "${family.name}";
  font-style: normal;
  font-weight: ${weight};
  font-display: swap;
  src: ${sources.join(", ")};
  unicode-range: ${RANGES[range]};
}
`;
}

// Usage: node make.js
// Makes the files in config/icons from the product's mark. They are committed, so only someone who changes the mark
// needs what this runs: rsvg-convert and ImageMagick.

import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import { drawing, MARK_BOX, markPath } from "../../ui/views/drawings.js";

const mark = (color, inset, size) =>
  `<svg x="${inset}" y="${inset}" width="${size}" height="${size}" viewBox="${MARK_BOX}">${markPath(color)}</svg>`;

// The tile has the size and the margin of the system's own icons.
const APP_ICON = drawing(
  "0 0 1024 1024",
  `<linearGradient id="space" x2="0" y2="1"><stop stop-color="#1b2142"/><stop offset="1" stop-color="#02030c"/></linearGradient>
  <rect x="100" y="100" width="824" height="824" rx="185" fill="url(#space)"/>
  <rect x="103" y="103" width="818" height="818" rx="182" fill="none" stroke="#fff" stroke-opacity=".16" stroke-width="6"/>
  ${mark("#fff", 197, 630)}`,
);

// Only its alpha counts: the menu bar gives it its colour.
const TRAY_ICON = drawing("0 0 36 36", mark("#000", -0.5, 37));

const png = (svg, size) => execFileSync("rsvg-convert", ["-w", `${size}`, "-h", `${size}`], { input: svg });
const rgba = (svg, size) => execFileSync("convert", ["png:-", "-depth", "8", "rgba:-"], { input: png(svg, size) });

/** The kinds of image in an .icns file, and their sizes in pixels. */
const ICNS_SIZES = { ic11: 32, ic12: 64, ic07: 128, ic13: 256, ic08: 256, ic14: 512, ic09: 512, ic10: 1024 };

/** The whole file and each image in it have the same form: a kind, a length, the content. */
function icnsBlock(kind, content) {
  const head = Buffer.alloc(8, kind);
  head.writeUInt32BE(head.length + content.length, 4);
  return Buffer.concat([head, content]);
}

function icns(svg) {
  const images = Object.entries(ICNS_SIZES).map(([kind, size]) => icnsBlock(kind, png(svg, size)));
  return icnsBlock("icns", Buffer.concat(images));
}

function ico(svg) {
  return execFileSync("convert", ["png:-", "-define", "icon:auto-resize=64,48,32,16", "ico:-"], {
    input: png(svg, 256),
  });
}

const files = {
  "mark.svg": `${drawing(MARK_BOX, markPath("#000"))}\n`,
  "32x32.png": png(APP_ICON, 32),
  "128x128.png": png(APP_ICON, 128),
  "128x128@2x.png": png(APP_ICON, 256),
  "icon.icns": icns(APP_ICON),
  "icon.ico": ico(APP_ICON),
  "window.rgba": rgba(APP_ICON, 32),
  "tray.rgba": rgba(TRAY_ICON, 36),
};

for (const [name, content] of Object.entries(files)) {
  writeFileSync(new URL(`../../config/icons/${name}`, import.meta.url), content);
}

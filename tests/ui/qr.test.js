import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { qrModules, qrSVG } from "../../ui/qr.js";

const CAPACITIES = [14, 26, 42, 62, 84, 106, 122, 152, 180, 213];

const textOf = (length) => "https://example.com/p/7Kq2-x9_Zm?".repeat(7).slice(0, length);

/** Paints the SVG's squares into a bitmap and has zbar read it. */
function scan(svg) {
  const scale = 4;
  const n = Number(svg.match(/viewBox="0 0 (\d+) \1"/)[1]);
  const dark = new Set(Array.from(svg.matchAll(/M(\d+ \d+)h1v1h-1z/g), (square) => square[1]));
  const modules = Array.from({ length: n * scale }, (_, pixel) => Math.floor(pixel / scale));
  const rows = modules.map((y) => modules.map((x) => Number(dark.has(`${x} ${y}`))).join(" "));

  const folder = mkdtempSync(join(tmpdir(), "qr-"));
  try {
    const picture = join(folder, "code.pbm");
    writeFileSync(picture, `P1 ${n * scale} ${n * scale}\n${rows.join("\n")}\n`);
    const options = ["--quiet", "--raw", "--oneshot", "--nodbus", "-Sdisable", "-Sqrcode.enable", "-Sbinary"];
    return execFileSync("zbarimg", [...options, picture], { encoding: "utf8" });
  } finally {
    rmSync(folder, { recursive: true });
  }
}

test("the shortest and the longest text of every version are read back by another decoder", () => {
  CAPACITIES.forEach((capacity, index) => {
    for (const length of [(CAPACITIES[index - 1] ?? 0) + 1, capacity]) {
      const text = textOf(length);
      assert.equal(qrModules(text).length, 21 + 4 * index, `size for ${length} bytes`);
      assert.equal(scan(qrSVG(text)), text);
    }
  });
});

test("a text is measured and written in UTF-8", () => {
  const text = "Åsa → 東京";
  assert.equal(qrModules(text).length, 25);
  assert.equal(scan(qrSVG(text)), text);
});

test("the empty text has a code, and one that is too long has none", () => {
  assert.equal(qrModules("").length, 21);
  for (const draw of [qrModules, qrSVG]) {
    assert.throws(() => draw(textOf(214)), { message: "too long for a QR code here" });
  }
});

// A decoder gets by with either copy, or corrects a wrong one, so scanning cannot tell.
test("both copies of the version and of the format are exact", () => {
  const grid = qrModules(textOf(122));
  const read = (count, at) => Array.from({ length: count }, (_, i) => Number(at(count - 1 - i))).join("");
  const far = (i) => grid.length - 11 + (i % 3);

  const versions = [(i) => grid[Math.floor(i / 3)][far(i)], (i) => grid[far(i)][Math.floor(i / 3)]];
  for (const copy of versions) assert.equal(read(18, copy), "000111110010010100");

  const near = [0, 1, 2, 3, 4, 5, 7, 8];
  const first = read(15, (i) => (i < 8 ? grid[near[i]][8] : grid[8][near[14 - i]]));
  const second = read(15, (i) => (i < 8 ? grid[8][grid.length - 1 - i] : grid[grid.length - 15 + i][8]));
  assert.equal(first, second);
  assert.ok(grid[grid.length - 8][8]);
});

test("the picture has the asked size and a quiet zone of four modules", () => {
  assert.match(qrSVG(textOf(35), 232), /viewBox="0 0 37 37" width="232" height="232".*<path d="M4 4h1v1h-1z/);
});

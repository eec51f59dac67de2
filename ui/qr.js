// Draws a QR code (ISO/IEC 18004), as much of it as a short link needs: byte mode, error-correction level M,
// versions 1 to 10.

/** @typedef {boolean[][]} Grid By row, then column. */
/** @typedef {{ size: number, dark: Grid, fixed: Grid }} QrSymbol `fixed` marks what neither data nor mask may touch. */

const ECC_PER_BLOCK = [0, 10, 16, 26, 18, 24, 16, 18, 22, 22, 26];
const BLOCKS = [0, 1, 1, 1, 2, 2, 4, 4, 4, 5, 5];
const QUIET_ZONE = 4;

/** @type {((x: number, y: number) => boolean)[]} */
const MASKS = [
  (x, y) => (x + y) % 2 === 0,
  (_, y) => y % 2 === 0,
  (x) => x % 3 === 0,
  (x, y) => (x + y) % 3 === 0,
  (x, y) => (Math.floor(x / 3) + Math.floor(y / 2)) % 2 === 0,
  (x, y) => ((x * y) % 2) + ((x * y) % 3) === 0,
  (x, y) => (((x * y) % 2) + ((x * y) % 3)) % 2 === 0,
  (x, y) => (((x + y) % 2) + ((x * y) % 3)) % 2 === 0,
];

/**
 * The code as SVG markup, with its quiet zone. Throws as `qrModules` does.
 * @param {string} text
 */
export function qrSVG(text, px = 200) {
  const modules = qrModules(text);
  const n = modules.length + 2 * QUIET_ZONE;
  const squares = modules.flatMap((row, y) =>
    row.map((dark, x) => (dark ? `M${x + QUIET_ZONE} ${y + QUIET_ZONE}h1v1h-1z` : "")),
  );
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${n} ${n}" width="${px}" height="${px}" ` +
    `shape-rendering="crispEdges" role="img" aria-label="QR code">` +
    `<rect width="${n}" height="${n}" fill="#fff"/><path d="${squares.join("")}" fill="#000"/></svg>`
  );
}

/**
 * The code's modules, true for dark, without the quiet zone. Throws for more than 213 bytes of UTF-8.
 * @param {string} text
 * @returns {Grid}
 */
export function qrModules(text) {
  const bytes = new TextEncoder().encode(text);
  const version = smallestVersion(bytes.length);
  const symbol = functionPatterns(version);
  placeCodewords(symbol, withErrorCorrection(dataCodewords(bytes, version), version));

  const candidates = MASKS.map((_, mask) => masked(symbol, mask));
  const penalties = candidates.map(penalty);
  return candidates[penalties.indexOf(Math.min(...penalties))];
}

// ---- Sizes

/** @param {number} length in bytes */
function smallestVersion(length) {
  for (let version = 1; version < BLOCKS.length; version++) {
    if (4 + countWidth(version) + 8 * length <= 8 * dataCapacity(version)) return version;
  }
  throw new Error("too long for a QR code here");
}

/** @param {number} version */
function countWidth(version) {
  return version < 10 ? 8 : 16;
}

/** @param {number} version */
function dataCapacity(version) {
  const across = alignmentCentres(version).length;
  let modules = (16 * version + 128) * version + 64;
  if (version >= 2) modules -= (25 * across - 10) * across - 55;
  if (version >= 7) modules -= 36;
  return Math.floor(modules / 8) - ECC_PER_BLOCK[version] * BLOCKS[version];
}

/** @param {number} version */
function alignmentCentres(version) {
  if (version < 2) return [];
  const last = 4 * version + 10;
  return version < 7 ? [6, last] : [6, (6 + last) / 2, last];
}

// ---- Codewords

/**
 * @param {number} value
 * @param {number} width
 */
function bitsOf(value, width = 8) {
  return value.toString(2).padStart(width, "0");
}

/**
 * @param {Uint8Array} bytes
 * @param {number} version
 */
function dataCodewords(bytes, version) {
  // The mode and the terminator take four bits each, so the terminator always fits and ends on a byte boundary.
  const payload = Array.from(bytes, (byte) => bitsOf(byte)).join("");
  const bits = `0100${bitsOf(bytes.length, countWidth(version))}${payload}0000`;
  const codewords = (bits.match(/.{8}/g) ?? []).map((byte) => Number.parseInt(byte, 2));
  const padding = Array.from({ length: dataCapacity(version) - codewords.length }, (_, i) => (i % 2 ? 0x11 : 0xec));
  return [...codewords, ...padding];
}

/**
 * @param {number[]} data
 * @param {number} version
 */
function withErrorCorrection(data, version) {
  const blocks = [];
  // Rounding each share down leaves the longer blocks for the end, where they belong.
  for (let left = BLOCKS[version], start = 0; left > 0; left--) {
    const length = Math.floor((data.length - start) / left);
    blocks.push(data.slice(start, start + length));
    start += length;
  }
  const generator = generatorPolynomial(ECC_PER_BLOCK[version]);
  return [...interleaved(blocks), ...interleaved(blocks.map((block) => remainder(block, generator)))];
}

/** @param {number[][]} blocks the longest last */
function interleaved(blocks) {
  return blocks[blocks.length - 1].flatMap((_, i) => blocks.flatMap((block) => block.slice(i, i + 1)));
}

/**
 * Coefficients, the highest term first.
 * @param {number} degree
 */
function generatorPolynomial(degree) {
  let product = [1];
  for (let i = 0, root = 1; i < degree; i++, root = multiply(root, 2)) {
    product = [...product, 0].map((term, at, terms) => term ^ multiply(terms[at - 1] ?? 0, root));
  }
  return product;
}

/**
 * @param {number[]} block
 * @param {number[]} generator
 */
function remainder(block, generator) {
  const taps = generator.slice(1);
  let register = taps.map(() => 0);
  for (const codeword of block) {
    const factor = codeword ^ register[0];
    register = taps.map((tap, i) => (register[i + 1] ?? 0) ^ multiply(tap, factor));
  }
  return register;
}

/**
 * In GF(256).
 * @param {number} a
 * @param {number} b
 */
function multiply(a, b) {
  let product = 0;
  for (let bit = 7; bit >= 0; bit--) {
    product = (product << 1) ^ (product & 0x80 ? 0x11d : 0);
    if ((b >> bit) & 1) product ^= a;
  }
  return product;
}

/**
 * `value` followed by its BCH check bits.
 * @param {number} value
 * @param {number} generator
 */
function withCheckBits(value, generator) {
  const width = 31 - Math.clz32(generator);
  let rest = value;
  for (let i = 0; i < width; i++) rest = (rest << 1) ^ (rest >> (width - 1) ? generator : 0);
  return (value << width) | rest;
}

// ---- Drawing

/** @param {number} version */
function functionPatterns(version) {
  const size = 4 * version + 17;
  const blank = () => Array.from({ length: size }, () => Array(size).fill(false));
  const symbol = { size, dark: blank(), fixed: blank() };

  for (let i = 0; i < size; i++) {
    fix(symbol, 6, i, i % 2 === 0);
    fix(symbol, i, 6, i % 2 === 0);
  }

  const finder = [true, true, false, true, false];
  drawRings(symbol, 3, 3, finder);
  drawRings(symbol, size - 4, 3, finder);
  drawRings(symbol, 3, size - 4, finder);

  const centres = alignmentCentres(version);
  for (const y of centres) {
    for (const x of centres) {
      const onFinder = Math.min(x, y) === 6 && [6, size - 7].includes(Math.max(x, y));
      if (!onFinder) drawRings(symbol, x, y, [true, false, true]);
    }
  }

  drawFormat(symbol, 0);
  if (version >= 7) drawVersion(symbol, version);
  return symbol;
}

/**
 * @param {QrSymbol} symbol
 * @param {number} x
 * @param {number} y
 * @param {boolean} dark
 */
function fix(symbol, x, y, dark) {
  if (Math.min(x, y) < 0 || Math.max(x, y) >= symbol.size) return;
  symbol.dark[y][x] = dark;
  symbol.fixed[y][x] = true;
}

/**
 * @param {QrSymbol} symbol
 * @param {number} x
 * @param {number} y
 * @param {boolean[]} rings the colours of concentric squares, from the centre outwards
 */
function drawRings(symbol, x, y, rings) {
  const reach = rings.length - 1;
  for (let dy = -reach; dy <= reach; dy++) {
    for (let dx = -reach; dx <= reach; dx++) fix(symbol, x + dx, y + dy, rings[Math.max(Math.abs(dx), Math.abs(dy))]);
  }
}

/**
 * @param {QrSymbol} symbol
 * @param {number} mask
 */
function drawFormat(symbol, mask) {
  const { size } = symbol;
  // Level M is written as two zero bits, which leaves just the mask.
  const bits = withCheckBits(mask, 0x537) ^ 0x5412;
  const besideFinder = [0, 1, 2, 3, 4, 5, 7, 8];
  for (let i = 0; i < 15; i++) {
    const dark = ((bits >> i) & 1) === 1;
    if (i < 8) {
      fix(symbol, 8, besideFinder[i], dark);
      fix(symbol, size - 1 - i, 8, dark);
    } else {
      fix(symbol, besideFinder[14 - i], 8, dark);
      fix(symbol, 8, size - 15 + i, dark);
    }
  }
  fix(symbol, 8, size - 8, true);
}

/**
 * @param {QrSymbol} symbol
 * @param {number} version
 */
function drawVersion(symbol, version) {
  const bits = withCheckBits(version, 0x1f25);
  for (let i = 0; i < 18; i++) {
    const dark = ((bits >> i) & 1) === 1;
    const far = symbol.size - 11 + (i % 3);
    const near = Math.floor(i / 3);
    fix(symbol, far, near, dark);
    fix(symbol, near, far, dark);
  }
}

/**
 * Up and down in strips two modules wide, from the right edge.
 * @param {QrSymbol} symbol
 * @param {number[]} codewords
 */
function placeCodewords({ size, dark, fixed }, codewords) {
  const bits = codewords.map((codeword) => bitsOf(codeword)).join("");
  let placed = 0;
  for (let right = size - 1, upward = true; right > 0; right -= 2, upward = !upward) {
    if (right === 6) right--;
    for (let step = 0; step < size; step++) {
      const y = upward ? size - 1 - step : step;
      for (const x of [right, right - 1]) {
        if (!fixed[y][x]) dark[y][x] = bits[placed++] === "1";
      }
    }
  }
}

// ---- Choosing a mask

/**
 * @param {QrSymbol} symbol
 * @param {number} mask
 */
function masked({ size, dark, fixed }, mask) {
  const copy = dark.map((row, y) => row.map((module, x) => (!fixed[y][x] && MASKS[mask](x, y) ? !module : module)));
  drawFormat({ size, dark: copy, fixed }, mask);
  return copy;
}

/**
 * How hard the symbol is to scan: long runs, shapes like a finder, solid squares, and more of one colour.
 * @param {Grid} grid
 */
function penalty(grid) {
  const columns = grid.map((_, x) => grid.map((row) => row[x]));
  let score = 0;
  for (const modules of [...grid, ...columns]) {
    const line = modules.map(Number).join("");
    for (const [run] of line.matchAll(/0{5,}|1{5,}/g)) score += run.length - 2;
    score += 40 * [...line.matchAll(/(?=10111010000|00001011101)/g)].length;
  }

  for (let y = 1; y < grid.length; y++) {
    for (let x = 1; x < grid.length; x++) {
      const colour = grid[y][x];
      if (grid[y][x - 1] === colour && grid[y - 1][x] === colour && grid[y - 1][x - 1] === colour) score += 3;
    }
  }

  const area = grid.length ** 2;
  const dark = grid.flat().filter(Boolean).length;
  return score + 10 * Math.floor(Math.abs(20 * dark - 10 * area) / area);
}

const HEADINGS = ["figure", "measured", "floor", "ratio", "limit", ""];

export const isOverLimit = ({ value, floor, limit, margin }) =>
  (limit !== undefined && value > floor * limit) || (margin !== undefined && value > floor + margin);

function cellsOf(figure) {
  const { name, value, floor, unit = "ms", limit, margin } = figure;
  const amount = (number) => `${Number(number.toPrecision(3))} ${unit}`.trim();
  const bound = margin === undefined ? (limit ? `${limit} x` : "") : `+ ${amount(margin)}`;
  const ratio = floor ? `${(value / floor).toFixed(2)} x` : "";
  return [name, amount(value), amount(floor), ratio, bound, isOverLimit(figure) ? "OVER" : ""];
}

export function tableOf(figures) {
  const rows = [HEADINGS, ...figures.map(cellsOf)];
  const widths = HEADINGS.map((_, column) => Math.max(...rows.map((row) => row[column].length)));
  const pad = (cell, column) => (column === 0 ? cell.padEnd(widths[column]) : cell.padStart(widths[column]));
  return rows.map((row) => row.map(pad).join("   ").trimEnd()).join("\n");
}

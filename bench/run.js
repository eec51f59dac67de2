// `./dev bench [NAME]`: runs the benchmarks one after another, and prints their figures as one table.
import { readdirSync } from "node:fs";
import { availableParallelism, loadavg } from "node:os";
import { isOverLimit, tableOf } from "./support/table.js";

const [wanted = ""] = process.argv.slice(2);
const files = readdirSync(new URL(".", import.meta.url)).filter((f) => f.endsWith(".bench.js") && f.startsWith(wanted));
if (files.length === 0) {
  console.error(`No benchmark's name begins with "${wanted}".`);
  process.exit(2);
}

const figures = [];
for (const file of files) {
  console.error(`${file} …`);
  const cleanUps = [];
  try {
    const { default: measure } = await import(`./${file}`);
    await measure({ report: (figure) => figures.push(figure), after: (cleanUp) => cleanUps.push(cleanUp) });
  } catch (error) {
    console.error(error);
    process.exitCode = 1;
  }
  await Promise.all(cleanUps.map((cleanUp) => cleanUp()));
}

console.log(`\n${tableOf(figures)}\n\nLoad: ${loadavg()[1].toFixed(1)} on ${availableParallelism()} cores.`);
if (figures.some(isOverLimit)) process.exitCode = 1;

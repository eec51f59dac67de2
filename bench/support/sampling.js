export const median = (numbers) => [...numbers].sort((a, b) => a - b)[Math.floor(numbers.length / 2)];

/** Samples a figure and its floor in turns, so that a change in the machine's load meets both. Gives their medians. */
export async function inTurns(rounds, sampleValue, sampleFloor) {
  const values = [];
  const floors = [];
  for (let round = 0; round < rounds; round++) {
    values.push(await sampleValue(round));
    floors.push(await sampleFloor(round));
  }
  return { value: median(values), floor: median(floors) };
}

/** Milliseconds for one run of `work` in the page: the mean of several, because a page's clock is coarse. */
export const timeInPage = (page, times, work, ...args) =>
  page.evaluate(`(async (work, args) => {
    const start = performance.now();
    for (let run = 0; run < ${times}; run++) await work(...args);
    return (performance.now() - start) / ${times};
  })(${work}, ${JSON.stringify(args)})`);

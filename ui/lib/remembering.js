/**
 * Keeps what `compute` makes of a record for as long as the record lives and the other input stays the same.
 * The model replaces records rather than changing them, so this is how a drawing avoids doing work again.
 * @template {object} Subject
 * @template Value
 * @template [Input=void]
 * @param {(subject: Subject, input: Input) => Value} compute
 * @returns {(subject: Subject, input: Input) => Value}
 */
export function remembering(compute) {
  /** @type {WeakMap<Subject, {input: Input, value: Value}>} */
  const known = new WeakMap();
  return (subject, input) => {
    let entry = known.get(subject);
    if (!entry || entry.input !== input) {
      entry = { input, value: compute(subject, input) };
      known.set(subject, entry);
    }
    return entry.value;
  };
}

/**
 * Builds an argument list so that the tool cannot take an outside value, such as the name "-5% churn", for an option.
 * @param {string[]} words The command.
 * @param {string[]} [values] Its positional values.
 * @param {Record<string, string | number | boolean | null | undefined>} [options] In order, by name without the
 *   dashes. True gives the bare flag; false, null and undefined are left out.
 * @param {string} [text] Free text, which always goes last, after "--".
 * @returns {string[]}
 */
export function commandLine(words, values = [], options = {}, text = undefined) {
  const flags = Object.entries(options).flatMap(([name, value]) => {
    if (value === false || value == null) return [];
    if (value === true) return [`--${name}`];
    return looksLikeOption(value) ? [`--${name}=${value}`] : [`--${name}`, String(value)];
  });
  const last = text === undefined ? [] : [text];
  if (values.some(looksLikeOption)) return [...words, ...flags, "--", ...values, ...last];
  return [...words, ...values, ...flags, ...(last.length ? ["--", ...last] : [])];
}

/** @param {string | number} value */
function looksLikeOption(value) {
  return String(value).startsWith("-");
}

// A memory for what is cheap to make again but made often, which must not grow with everything ever made.

/**
 * Keeps what was asked for since it last turned over, and what was asked for before that. It turns over once the newer
 * part holds `room()` entries, so it holds at most twice that however much was ever made.
 * @template Value
 * @param {() => number} room Asked again only when the newer part is full.
 */
export function lately(room) {
  /** @type {Map<string, Value>} */
  let newer = new Map();
  /** @type {Map<string, Value>} */
  let older = new Map();
  let limit = 0;

  /**
   * @param {string} key
   * @param {Value} value
   */
  function set(key, value) {
    if (!newer.has(key) && newer.size >= limit) {
      limit = room();
      if (newer.size >= limit) {
        older = newer;
        newer = new Map();
      }
    }
    newer.set(key, value);
  }

  /** @param {string} key */
  function get(key) {
    const value = newer.get(key) ?? older.get(key);
    if (value !== undefined) set(key, value);
    return value;
  }

  return { get, set };
}

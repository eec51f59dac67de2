// What more than one screen of the main window reads or changes. Each screen keeps the rest to itself.

/** @typedef {"current" | "people" | "iphone" | {machine: string}} View */

/**
 * The first-run guide while it is up.
 * @typedef {object} Guide
 * @property {string | null} id Null until the tool has made the Current.
 * @property {string} name
 * @property {string | null} [link]
 * @property {boolean} [linked] The link has been asked for.
 * @property {number} [copied] When the sentence to paste was last copied.
 * @property {import("../lib/records.js").SeedChoice} [started]
 * @property {boolean} [done]
 */

/** Where the person is. */
export const nav = {
  view: /** @type {View} */ ("current"),
  /** Null stands for the newest Current. */
  currentID: /** @type {string | null} */ (null),
  /** `currentID` was taken for the newest before that could be known. */
  guessed: false,
  /** Set while one of a computer's sessions is shown in detail. */
  sessionID: /** @type {string | null} */ (null),
};

/**
 * The text of each field, under its `data-field` name.
 * @type {Record<string, string | undefined>}
 */
export const fields = {};

/**
 * What went wrong, by the place that shows it.
 * @type {Record<string, string | null | undefined>}
 */
export const problems = {};

/**
 * Neutral remarks, by the place that shows them.
 * @type {Record<string, string | null | undefined>}
 */
export const notes = {};

export const page = {
  /** The tool is at work on an action, and no button starts another meanwhile. */
  busy: false,
  /** The next drawing scrolls the Current to its newest message. */
  toBottom: true,
  accountOpen: false,
  /** Why a computer could not be let in, or turned away. */
  approveProblem: /** @type {string | null} */ (null),
  /** The Current's head shows the field for adding people. */
  adding: false,
  /** The Current that asks "Who's it with?". */
  askWho: /** @type {{id: string, guess: import("../lib/records.js").Person | null} | null} */ (null),
  guide: /** @type {Guide | null} */ (null),
  /** Keeps the home box up until its Current is ready, though the list may have it sooner. */
  makingFirst: false,
  /** The login item, as last read. */
  loginOn: false,
};

export const GUIDE_NOTE = "✓ Your agent is in. Add someone, or copy the invite link.";

// What more than one screen of the main window reads or changes. State that belongs to one screen stays in its file.

/** @typedef {"current" | "people" | "iphone" | {machine: string}} View */

/**
 * The first-run guide while it is up.
 * @typedef {object} Guide
 * @property {string | null} id The Current made in step 1; null while it is being made.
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
  /** The session opened on a computer's page. */
  sessionID: /** @type {string | null} */ (null),
};

/**
 * What is typed in the page's fields, by `data-field` name.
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
  /** An action that the person started is running; action buttons are drawn disabled. */
  busy: false,
  /** The next drawing scrolls the Current to its newest message. */
  toBottom: true,
  accountOpen: false,
  /** The words under the new-computer code field. */
  approveProblem: /** @type {string | null} */ (null),
  /** The add-someone field is open. */
  adding: false,
  /** The Current that asks "Who's it with?". */
  askWho: /** @type {{id: string, guess: import("../lib/records.js").Person | null} | null} */ (null),
  guide: /** @type {Guide | null} */ (null),
  /** The home box is making the first Current. */
  makingFirst: false,
  /** The login item, as last read. */
  loginOn: false,
};

/** How long a copy button says that it copied. */
export const COPIED_FOR = 3000;

export const GUIDE_NOTE = "✓ Your agent is in. Add someone, or copy the invite link.";

// Turns whatever JSON the tool printed into the records of records.js, so that nothing further in has to doubt a field.

/** @import { CurrentsList, Machine, Message, Opened, Person, Status } from "./records.js" */

/**
 * @template T
 * @typedef {(value: unknown) => T} Shape
 */

/** Date formats throw on times much beyond this. */
const LATEST_TIME = 8e15;

/**
 * @param {unknown} value
 * @returns {value is Record<string, any>}
 */
export function isRecord(value) {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

/** @type {Shape<string>} */
export const asText = (value) => (typeof value === "string" || typeof value === "number" ? String(value) : "");

/** @type {Shape<string[]>} */
export const asTexts = (value) => (Array.isArray(value) ? value.map(asText).filter(Boolean) : []);

/** @type {Shape<number>} */
const count = (value) => (typeof value === "number" && Number.isFinite(value) ? value : 0);

/** @type {Shape<number>} */
export const asTime = (value) => (Math.abs(count(value)) < LATEST_TIME ? count(value) : 0);

/** @type {Shape<boolean | undefined>} */
const knownFlag = (value) => (typeof value === "boolean" ? value : undefined);

/**
 * Absent in place of empty or zero.
 * @template T
 * @param {Shape<T>} shape
 * @returns {Shape<T | undefined>}
 */
const optional = (shape) => (value) => (value ? shape(value) || undefined : undefined);

/**
 * @template {Record<string, Shape<unknown>>} Fields
 * @param {Fields} fields
 * @returns {Shape<{[Name in keyof Fields]: ReturnType<Fields[Name]>}>}
 */
const record = (fields) => (value) => {
  const given = isRecord(value) ? value : {};
  const shaped = /** @type {any} */ ({});
  for (const name in fields) {
    const field = fields[name](given[name]);
    if (field !== undefined) shaped[name] = field;
  }
  return shaped;
};

/**
 * A list of records, without the entries that lack the field that identifies them.
 * @template {Record<string, Shape<unknown>>} Fields
 * @param {keyof Fields} key
 * @param {Fields} fields
 */
function listBy(key, fields) {
  const entry = record(fields);
  return (/** @type {unknown} */ value) => (Array.isArray(value) ? value.map(entry).filter((one) => one[key]) : []);
}

const maybeText = optional(asText);
const maybeTime = optional(asTime);
const named = { id: asText, name: asText };
const someone = { email: asText, name: asText };
const session = { session: asText, vendor: maybeText, title: maybeText };
const said = { text: asText, from: record(someone), session: optional(record(session)), at: asTime };

const boundSessions = listBy("session", {
  ...session,
  email: asText,
  machine: asText,
  machine_name: maybeText,
  at: asTime,
});

const invitations = listBy("current", { current: record(named), from: record(someone), at: asTime });

const machineSessions = listBy("id", {
  id: asText,
  title: asText,
  folder: asText,
  open: Boolean,
  busy: Boolean,
  active_at: asTime,
});

/** @type {Shape<Status>} */
export const asStatus = record({
  version: asText,
  relay: asText,
  email: (value) => asText(value) || null,
  daemon_pid: (value) => count(value) || null,
  connected: (value) => knownFlag(value) ?? null,
  relay_error: maybeText,
  waiting: optional(record({ code: maybeText })),
  approvals: listBy("id", { ...named, place: maybeText, at: maybeTime }),
  machine: optional(record(named)),
  agents: asTexts,
  unreachable: listBy("text", { why: asText, text: asText, error: asText }),
  claude_signed_out: Boolean,
});

/** @type {Shape<CurrentsList>} */
export const asCurrentsList = record({
  currents: listBy("id", {
    ...named,
    at: asTime,
    owner: asText,
    link: maybeText,
    last: count,
    read: count,
    people: listBy("email", { ...someone, joined: Boolean, joined_at: maybeTime }),
    sessions: boundSessions,
    past_sessions: boundSessions,
    working: listBy("session", { ...someone, session: asText, until: asTime }),
  }),
  invitations: (value) => invitations(value).filter(({ current }) => current.id),
});

/** @type {Shape<Message[]>} */
export const asMessages = listBy("seq", {
  ...said,
  seq: count,
  id: asText,
  via: maybeText,
  mentions: asTexts,
  summary: maybeText,
  standing: optional(record(said)),
  quiet: Boolean,
});

/** @type {Shape<Machine[]>} */
export const asMachines = listBy("id", {
  ...named,
  kind: maybeText,
  pending: Boolean,
  online: Boolean,
  last_seen: maybeTime,
  notifications: knownFlag,
  sessions: optional(machineSessions),
});

/** @type {Shape<Person[]>} */
export const asPeople = listBy("email", { ...someone, currents: listBy("id", named), added: Boolean });

/** @type {Shape<Opened>} */
export const asOpened = record({ opened: asText, session: asText });

/**
 * The tool names a Current by its id in some answers and by a record in others.
 * @type {Shape<string>}
 */
export const asID = (value) => asText(isRecord(value) ? value.id : value);

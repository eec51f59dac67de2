// The tool's records as the pages hold them, after shapes.js: a field that is not marked optional is always there,
// empty or zero when the tool left it out. Times are milliseconds since the epoch.

/**
 * @typedef {object} Status
 * @property {string} version
 * @property {string} relay The relay's base address.
 * @property {string | null} email
 * @property {number | null} daemon_pid Null while the background service is not running.
 * @property {boolean | null} connected Null when the tool could not find out.
 * @property {string} [relay_error] Why the relay cannot be reached right now.
 * @property {{code?: string}} [waiting] This computer waits to be let in from another one.
 * @property {Approval[]} approvals
 * @property {{id: string, name: string}} [machine] This computer, once it is signed in.
 * @property {string[]} agents The agent programs found here: a label, then where it is.
 * @property {{why: string, text: string, error: string}[]} unreachable
 * @property {boolean} claude_signed_out
 */

/** @typedef {{id: string, name: string, place?: string, at?: number}} Approval A computer asking to be let in. */

/** @typedef {{currents: Current[], invitations: Invitation[]}} CurrentsList */

/**
 * @typedef {object} Current
 * @property {string} id
 * @property {string} name
 * @property {number} at When it was made.
 * @property {string} owner
 * @property {string} [link]
 * @property {number} last The newest message's seq; 0 while nothing was said.
 * @property {number} read
 * @property {Member[]} people
 * @property {BoundSession[]} sessions
 * @property {BoundSession[]} past_sessions
 * @property {Working[]} working
 */

/** @typedef {{email: string, name?: string | null}} Someone */
/** @typedef {{email: string, name: string, joined: boolean, joined_at?: number}} Member */
/** @typedef {{session: string, email: string, name?: string, until: number}} Working */
/** @typedef {{current: {id: string, name: string}, from: Someone, at: number}} Invitation */

/**
 * @typedef {object} BoundSession
 * @property {string} session A bare id, or a session key.
 * @property {string} [vendor]
 * @property {string} email
 * @property {string} machine
 * @property {string} [machine_name]
 * @property {string} [title]
 * @property {number} at
 */

/** @typedef {BoundSession & {vendor: string, mine: boolean, here: boolean, open: boolean}} ListedSession */

/**
 * @typedef {object} Message
 * @property {number} seq
 * @property {string} id
 * @property {number} at
 * @property {string} text
 * @property {Someone} from
 * @property {AgentSession} [session] Only an agent's message has one.
 * @property {string} [via] "email", "phone" or "chat".
 * @property {string[]} mentions
 * @property {string} [summary]
 * @property {Standing} [standing]
 * @property {boolean} quiet
 */

/** @typedef {{session: string, vendor?: string, title?: string}} AgentSession */
/** @typedef {{text: string, from: Someone, session?: AgentSession, at: number}} Standing A rally's summary so far. */

/**
 * @typedef {object} Machine
 * @property {string} id
 * @property {string} name
 * @property {string} [kind] "phone" or "connector"; absent for a computer.
 * @property {boolean} pending
 * @property {boolean} online
 * @property {number} [last_seen]
 * @property {boolean} [notifications]
 * @property {MachineSession[]} [sessions] Known for this computer only.
 */

/**
 * @typedef {object} MachineSession
 * @property {string} id The session key.
 * @property {string} title
 * @property {string} folder
 * @property {boolean} open
 * @property {boolean} busy
 * @property {number} active_at
 */

/** @typedef {{email: string, name: string, currents: {id: string, name: string}[], added: boolean}} Person */

/**
 * What the tool did on being asked to open a session.
 * @typedef {object} Opened
 * @property {string} opened "already open", "app", or another way.
 * @property {string} session The session it made; empty when it made none, or none that it knows yet.
 */

// The pages' own records.

/**
 * @typedef {object} Health
 * @property {"good" | "checking" | "warning" | "problem"} level
 * @property {string} title
 * @property {string} [detail]
 * @property {string} [code] To be typed on another computer.
 * @property {{label: string, signIn?: boolean, connectClaude?: boolean, command?: string}} [fix]
 * @property {string | null} [technical] For Details.
 * @property {boolean} [mayBeStarting] It may yet pass by itself.
 * @property {boolean} [noAgent]
 */

/** @typedef {{in: "terminal" | "app", label: string}} Place Where a session can open. */
/** @typedef {Place & {vendor: string}} SeedChoice */
/** @typedef {{current?: string, settings?: boolean, machine?: string, connectClaude?: boolean}} OpenTarget */

/**
 * @typedef {object} Mention
 * @property {number} at Where its at sign is.
 * @property {number} length The at sign included.
 * @property {Someone} person
 * @property {boolean} [email] It was written as the person's address.
 */

/**
 * What an action answers. Each action says which fields it fills.
 * @typedef {object} Outcome
 * @property {string} [id]
 * @property {string} [link]
 * @property {number} [expires]
 * @property {string} [note]
 * @property {string | null} [problem]
 * @property {string} [seedProblem]
 */

export {};

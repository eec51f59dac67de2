// The command that resumes a session when it is pasted into a shell.

/** How each agent is told an id, and how it is told one that looks like an option. */
const RESUME = [
  { prefix: "claude:", command: "claude --resume ", optionLike: "claude --resume=" },
  { prefix: "codex:", command: "codex resume ", optionLike: "codex resume -- " },
];

/**
 * Null for an agent that cannot be resumed from a shell.
 * @param {string} path The session's folder, in full.
 * @param {string} sessionID
 */
export function terminalCommand(path, sessionID) {
  const resume = RESUME.find(({ prefix }) => sessionID.startsWith(prefix));
  if (!resume) return null;
  const id = sessionID.slice(sessionID.lastIndexOf(":") + 1);
  // cd reads "-" and "+" at the start as its own options, or as folders it has been in.
  const folder = /^[-+]/.test(path) ? `./${path}` : path;
  const start = id.startsWith("-") ? resume.optionLike : resume.command;
  return `cd ${quoted(folder)} && ${start}${/^[\w.-]+$/.test(id) ? id : literal(id)}`;
}

/** @param {string} text */
function quoted(text) {
  // These are the characters that a shell still acts on between double quotes.
  return /["$`!\\]/.test(text) ? literal(text) : `"${text}"`;
}

/** @param {string} text */
function literal(text) {
  return `'${text.replaceAll("'", "'\\''")}'`;
}

// The command that resumes a session when it is pasted into a shell.

const RESUME = [
  { prefix: "claude:", command: "claude --resume" },
  { prefix: "codex:", command: "codex resume" },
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
  // These are the characters that a shell still acts on between double quotes.
  const folder = /["$`!\\]/.test(path) ? literal(path) : `"${path}"`;
  return `cd ${folder} && ${resume.command} ${/^[\w.-]+$/.test(id) ? id : literal(id)}`;
}

/** @param {string} text */
function literal(text) {
  return `'${text.replaceAll("'", "'\\''")}'`;
}

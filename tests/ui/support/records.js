// Small records in the tool's own form.

export const NOW = Date.UTC(2025, 2, 12, 15, 30);

export const ME = { email: "ada@example.com", name: "Ada Lind" };
export const MIA = { email: "mia@example.com", name: "Mia Berg" };
export const LEO = { email: "leo@example.com", name: "Leo Holm" };

export const SIGNED_OUT = "this computer isn't signed in";
export const USAGE_ERROR = "For more information, try '--help'.";

export function status(fields) {
  return {
    relay: "https://relay.test/",
    email: ME.email,
    daemon_pid: 41,
    connected: true,
    machine: { id: "m1", name: "Studio" },
    agents: ["Claude Code (/usr/local/bin/claude)"],
    ...fields,
  };
}

export function current(id, fields) {
  const people = [ME, MIA].map((person) => ({ ...person, joined: true }));
  return { id, name: id, at: 1, owner: ME.email, people, ...fields };
}

export function message(seq, fields) {
  return { seq, id: `message-${seq}`, at: Date.now(), text: `Message ${seq}`, from: MIA, ...fields };
}

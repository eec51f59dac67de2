import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { test } from "node:test";
import { terminalCommand } from "../../ui/main/computers/terminal-command.js";

test("an ordinary folder and id give the plain command", () => {
  assert.equal(
    terminalCommand("/Users/mia/My work", "claude:4f-2a"),
    'cd "/Users/mia/My work" && claude --resume 4f-2a',
  );
  assert.equal(terminalCommand("/Users/mia", "codex:thread:019a"), 'cd "/Users/mia" && codex resume 019a');
  assert.equal(terminalCommand("/Users/mia", "agy:1"), null);
});

test("bash and zsh take any folder and id literally", (t) => {
  const home = mkdtempSync(path.join(tmpdir(), "tolvan-terminal-"));
  t.after(() => rmSync(home, { recursive: true }));
  for (const agent of ["claude", "codex"]) {
    writeFileSync(path.join(home, agent), '#!/bin/sh\nprintf "%s|" "$PWD" "$@"\n', { mode: 0o755 });
  }
  // Both read a pasted line as a terminal does, where "!" recalls history.
  const shells = [
    ["bash", ["--norc"], "set -o history -H\n"],
    ["zsh", ["-f", "-i"], ""],
  ];
  const texts = ['say "hi"', "it's", "it's $HOME", "$(echo x)", "`echo x`", "wow!!", "a\\\\b\\", "a; echo x", "*"];
  const optionLike = ["-", "-x", "--help", "+1", "-1"];
  for (const [shell, args, setUp] of shells) {
    for (const text of [...texts, ...optionLike]) {
      const folder = path.join(home, text);
      mkdirSync(folder, { recursive: true });
      const dashed = text.startsWith("-");
      for (const [given, vendor, ...expected] of [
        [folder, "claude", ...(dashed ? [`--resume=${text}`] : ["--resume", text])],
        [text, "codex", "resume", ...(dashed ? ["--", text] : [text])],
      ]) {
        const printed = execFileSync(shell, args, {
          input: `${setUp}true\n${terminalCommand(given, `${vendor}:${text}`)}\n`,
          cwd: home,
          env: { HOME: home, PATH: `${home}:${process.env.PATH}` },
          encoding: "utf8",
          stdio: ["pipe", "pipe", "ignore"],
        });
        assert.equal(printed, [folder, ...expected, ""].join("|"), `${shell}: ${given}`);
      }
    }
  }
});

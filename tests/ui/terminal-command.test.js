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

test("a shell takes any folder and id literally", (t) => {
  const home = mkdtempSync(path.join(tmpdir(), "tolvan-terminal-"));
  t.after(() => rmSync(home, { recursive: true }));
  writeFileSync(path.join(home, "claude"), '#!/bin/sh\nprintf "%s|" "$PWD" "$@"\n', { mode: 0o755 });

  const texts = ['say "hi"', "it's", "it's $HOME", "$(echo x)", "`echo x`", "wow!!", "a\\\\b\\", "a; echo x", "*"];
  for (const text of texts) {
    const folder = path.join(home, text);
    mkdirSync(folder);
    // History is switched on as it is in a terminal, where "!" means something.
    const printed = execFileSync("bash", ["--norc"], {
      input: `set -o history -H\ntrue\n${terminalCommand(folder, `claude:${text}`)}\n`,
      env: { HOME: home, PATH: `${home}:${process.env.PATH}` },
      encoding: "utf8",
    });
    assert.equal(printed, `${folder}|--resume|${text}|`);
  }
});

// The one script's words: a wrong one is told at once, before anything is installed or built.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { chmodSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";

const DEV = new URL("../../dev", import.meta.url).pathname;
/** Whatever ./dev installs or builds with. Each stands in by noting its name and failing. */
const WORKERS = ["apt-get", "sudo", "dpkg-query", "brew", "npm", "npx", "node", "cmake", "ctest", "clang-format-19"];

function withStandIns(t) {
  const bin = mkdtempSync(join(tmpdir(), "dev-words-"));
  t.after(() => rmSync(bin, { recursive: true, force: true }));
  const ran = join(bin, "ran");
  writeFileSync(ran, "");
  for (const name of WORKERS) {
    writeFileSync(join(bin, name), `#!/bin/sh\necho ${name} >> "${ran}"\nexit 1\n`);
    chmodSync(join(bin, name), 0o755);
  }
  return (...words) => {
    writeFileSync(ran, "");
    const { status, stdout, stderr } = spawnSync(DEV, words, {
      encoding: "utf8",
      env: { ...process.env, HOME: bin, PATH: `${bin}:${process.env.PATH}` },
    });
    return { status, stdout, stderr, ran: readFileSync(ran, "utf8").split("\n").filter(Boolean) };
  };
}

test("a wrong word gets the usage and status 2, and nothing runs", (t) => {
  const dev = withStandIns(t);
  const wrong = [
    [],
    ["bogus"],
    ["test", "page"],
    ["test", "pages", "app"],
    ["run", "bogus"],
    ["run", ""],
    ["bench", "no-such-benchmark"],
    ["build", "now"],
    ["lint", "--fix"],
    ["format", "ui"],
  ];
  for (const words of wrong) {
    const { status, stdout, stderr, ran } = dev(...words);
    const said = `./dev ${words.join(" ")}`;
    assert.equal(status, 2, said);
    assert.deepEqual(ran, [], said);
    assert.equal(stdout, "", said);
    assert.match(stderr, /^\.\/dev run +start Tolvan/, said);
    assert.match(stderr, /^\.\/dev run new /m, said);
    assert.match(stderr, /^\.\/dev run signed-out /m, said);
  }
});

test("a right word goes on to the work", (t) => {
  const dev = withStandIns(t);
  for (const words of [["run", "signed-out"], ["test", "pages"], ["test"], ["bench", "arr"], ["bench"], ["lint"]]) {
    const { status, ran } = dev(...words);
    const said = `./dev ${words.join(" ")}`;
    assert.notEqual(status, 2, said);
    assert.ok(ran.length > 0, said);
  }
});

test("asked for help, it gives the usage and status 0, and nothing runs", (t) => {
  const dev = withStandIns(t);
  for (const word of ["help", "-h", "--help"]) {
    const { status, stdout, ran } = dev(word);
    assert.equal(status, 0, word);
    assert.deepEqual(ran, [], word);
    assert.match(stdout, /^\.\/dev run +start Tolvan/, word);
  }
});

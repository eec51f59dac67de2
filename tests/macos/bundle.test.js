import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { accessSync, constants, readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { built } from "../../tools/desktop/home.js";

const config = JSON.parse(readFileSync(new URL("../../config/app.json", import.meta.url), "utf8"));
const contents = built("macos/Tolvan.app/Contents");
const executable = join(contents, "MacOS/Tolvan");

const linesFrom = (program, ...args) => execFileSync(program, args, { encoding: "utf8" }).trim().split("\n");

test("the bundle holds the executable, the icon and Info.plist, and nothing else", () => {
  const files = linesFrom("find", contents, "-type", "f", "-printf", "%P\n");
  assert.deepEqual(files.sort(), ["Info.plist", "MacOS/Tolvan", "Resources/icon.icns"]);
  accessSync(executable, constants.X_OK);
  assert.equal(readFileSync(join(contents, "Resources/icon.icns"), "latin1").slice(0, 4), "icns");
});

test("Info.plist is well formed, says what the configuration says, and why the Downloads folder is read", () => {
  const expected = {
    CFBundleExecutable: "Tolvan",
    CFBundleIconFile: "icon.icns",
    CFBundleIdentifier: config.identifier,
    CFBundleName: config.productName,
    CFBundlePackageType: "APPL",
    CFBundleShortVersionString: config.version,
    CFBundleVersion: config.version,
    LSMinimumSystemVersion: "15.0",
  };
  for (const [key, value] of Object.entries(expected)) {
    const path = `string(/plist/dict/key[. = "${key}"]/following-sibling::*[1])`;
    assert.deepEqual(linesFrom("xmllint", "--nonet", "--xpath", path, join(contents, "Info.plist")), [value], key);
  }
  // macOS 15 asks the person before the tidying after an install reads there, and shows them this.
  const reason = 'string(/plist/dict/key[. = "NSDownloadsFolderUsageDescription"]/following-sibling::string[1])';
  assert.match(linesFrom("xmllint", "--nonet", "--xpath", reason, join(contents, "Info.plist"))[0], /Trash/);
});

test("the executable needs nothing that a Mac does not bring", () => {
  // The loader names every library that it loads, and every symbol that none of them has.
  const report = linesFrom("ldd", "-r", executable);
  const missing = report.flatMap((line) => line.match(/^undefined symbol: (\S+)/)?.[1] ?? []);
  assert.ok(missing.includes("objc_msgSend"));
  const ofTheSystem = /^(objc_|object_|class_|sel_|_?dispatch_|FSEventStream|_NSConcrete|NSLog$)/;
  assert.deepEqual(
    missing.filter((symbol) => !ofTheSystem.test(symbol)),
    [],
  );
  assert.doesNotMatch(report.join("\n"), /brotli|gtk|glib|libobjc|libstdc\+\+/);
});

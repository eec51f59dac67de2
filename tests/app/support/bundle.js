import { cpSync } from "node:fs";
import { join } from "node:path";
import { put } from "../../../tools/desktop/files.js";
import { built } from "../../../tools/desktop/home.js";

export const executableIn = (bundle) => join(bundle, "Contents/MacOS/Tolvan");

/** A bundle around the driven application. Its Info.plist holds nothing but an identifier. */
export function makeBundle(app, bundle) {
  put(join(app.root, "usr/libexec/PlistBuddy"), '#!/bin/sh\ncat "$3"\n', { mode: 0o755 });
  put(join(bundle, "Contents/Info.plist"), "ours");
  cpSync(built("driven_tolvan"), executableIn(bundle));
  return bundle;
}

// Tells the UI log which screen is up. It names Currents and computers by id, never by name.

import { log, model } from "../../lib.js";
import { shownCurrent } from "../navigation.js";
import { nav, page } from "../state.js";

let screen = "";
let accountWas = false;

export function logScreen() {
  if (!model.status && !model.problem) return;
  const name = screenName();
  if (name !== screen) log("view", name);
  screen = name;
  if (page.accountOpen !== accountWas) log("menu", page.accountOpen ? "account menu" : "account menu closed");
  accountWas = page.accountOpen;
}

function screenName() {
  if (model.problem?.kind === "signedOut") return "signin";
  if (typeof nav.view === "object") return `computer ${nav.view.machine}${nav.sessionID ? " session" : ""}`;
  if (nav.view !== "current") return nav.view;
  if (page.guide) return "guide";
  if (page.makingFirst) return "first current";
  const c = shownCurrent();
  return c ? `current ${c.id}` : "home";
}

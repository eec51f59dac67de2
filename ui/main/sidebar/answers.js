// Answering what waits at the top of the sidebar: invitations, and new computers that ask to be let in.

import { act, commandLine } from "../../lib.js";
import { setField, typed } from "../fields.js";
import { go } from "../navigation.js";
import { render, whileBusy } from "../render.js";
import { page, problems } from "../state.js";

/**
 * @param {string} id
 * @param {"join" | "decline"} answer
 */
export async function answerInvitation(id, answer) {
  const problem = await whileBusy(() => act(...commandLine([answer], [id], { json: true })));
  problems[`invitation:${id}`] = problem;
  if (answer === "join" && !problem) go("current", id);
  else render();
}

export async function letIn() {
  if (page.busy) return;
  const code = typed("approve").replace(/\D/g, "");
  page.approveProblem = code.length === 6 ? await whileBusy(() => act("approve", code)) : "The code has 6 digits.";
  if (!page.approveProblem) setField("approve", "");
  render();
}

/** @param {string} id The computer that is asking. */
export async function notMine(id) {
  page.approveProblem = await whileBusy(() => act(...commandLine(["machines"], [], { "sign-out": id })));
  render();
}

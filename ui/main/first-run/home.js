// The home box: one typed sentence becomes the first Current, with the people that it names.

import { currentByID, defaultSeed, emailsIn, html, isMe, nameFrom, newCurrent } from "../../lib.js";
import { icon } from "../../ui.js";
import { problemLine, wereInvited } from "../common-markup.js";
import { notReady } from "../dependent-buttons.js";
import { setField, typed } from "../fields.js";
import { go } from "../navigation.js";
import { whileBusy } from "../render.js";
import { agentNote, agentStarting, startedNow } from "../sessions/starting.js";
import { notes, page, problems } from "../state.js";
import { askWhoItIsWith, firstField, firstNotMade, firstRunBanner, sendFirstMessage } from "./common.js";

/** @type {string | null} */
let startingLine = null;

export function homeBox() {
  return html`
    <div class="first-current">
      <span class="faint">${icon("mark", 72)}</span>
      ${firstField("What are you working on?", page.makingFirst)}
      <div class="first-below">
        ${page.makingFirst ? html`<div class="muted">${startingLine ?? "Making…"}</div>` : problemLine("first")}
        ${firstRunBanner()}
      </div>
    </div>`;
}

export async function makeFirst() {
  if (notReady("first")) return;
  const text = typed("first");
  const addresses = emailsIn(text);
  const seed = defaultSeed();

  page.makingFirst = true;
  problems.first = null;
  startingLine = seed && agentStarting(seed);
  const { id, problem, seedProblem } = await whileBusy(() => makeFrom(text, addresses, seed));
  page.makingFirst = false;
  startingLine = null;
  if (!id) return firstNotMade(problem);

  setField("first", "");
  problems[`current:${id}`] = [seedProblem, problem].filter(Boolean).join(" ");
  if (seed && !seedProblem) {
    agentNote.set(id, agentStarting(seed));
    startedNow(id);
  }
  go("current", id);
  if (!seed && addresses.length === 0) askWhoItIsWith(id, text);
}

/**
 * @param {string} text
 * @param {string[]} addresses
 * @param {import("../../lib/records.js").SeedChoice | null} seed
 */
async function makeFrom(text, addresses, seed) {
  // An agent on its own takes the name as its task. Anyone else needs a short name, and the text as a message.
  const forAgentAlone = seed !== null && addresses.length === 0;
  const name = forAgentAlone ? text : nameFrom(text) || text;
  const invited = addresses.filter((address) => !isMe(address));

  const made = await newCurrent(name, invited, seed?.vendor, seed?.in);
  if (!made.id || forAgentAlone) return made;

  noteInvited(made.id, invited);
  const notSent = await sendFirstMessage(made.id, text);
  return { ...made, problem: [made.problem, notSent].filter(Boolean).join(" ") };
}

/**
 * @param {string} id
 * @param {string[]} invited
 */
function noteInvited(id, invited) {
  const people = currentByID(id)?.people ?? [];
  const listed = invited.flatMap((address) => people.find((person) => person.email === address) ?? []);
  if (listed.length > 0) notes[`invited:${id}`] = `${wereInvited(listed)}.`;
}

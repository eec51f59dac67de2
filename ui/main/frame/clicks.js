// What a click does. Menus and dialogs lie outside the drawn page and handle their own.

import { currentByID, reveal } from "../../lib.js";
import { action, data, follow, handleCommonClick } from "../../ui.js";
import { loadPhoneCode, openIPhone } from "../computers/iphone.js";
import { backToMachine, showSession } from "../computers/page.js";
import { addGuess, addPerson, cancelAdding, openAdding, takeSuggestion } from "../current/adding.js";
import { sendIn } from "../current/composer.js";
import { copyLink } from "../current/invite.js";
import { resend } from "../current/outbox.js";
import { confirmSignOut } from "../dialogs/account.js";
import { rename } from "../dialogs/current.js";
import { newCurrentDialog } from "../dialogs/new-current.js";
import { settings } from "../dialogs/settings.js";
import { closestTo } from "../elements.js";
import { closePane } from "../feed/pane.js";
import { feedRoutes } from "../feed/routes.js";
import { guideCopy, guideMake, guideSkip, guideStart } from "../first-run/guide.js";
import { currentMenu, everyoneMenu } from "../menus/current.js";
import { personMenu } from "../menus/person.js";
import { under } from "../menus/placement.js";
import { go, openCurrent, shownCurrent } from "../navigation.js";
import { addToPeople, block, cancelNewWith, makeWith, openNewWith, openPeople } from "../people/actions.js";
import { render } from "../render.js";
import { startAgent } from "../sessions/agent-button.js";
import { removeSession, toggleSessions } from "../sessions/box.js";
import { copyBringIn, toggleBringIn } from "../sessions/bring-in.js";
import { continueSession } from "../sessions/continue.js";
import { seedMenu } from "../sessions/seed.js";
import { answerInvitation, letIn, notMine } from "../sidebar/answers.js";
import { page } from "../state.js";

/** @import { Route } from "../../views/routes.js" */

/**
 * In order: the first that matches takes the click.
 * @type {Route[]}
 */
const ROUTES = [
  action("account", () => showAccount(!page.accountOpen)),
  action("people", openPeople),
  action("iphone", openIPhone),
  action("iphone-again", loadPhoneCode),
  action("new-current", newCurrentDialog),
  action("settings", openSettings),
  action("sign-out", confirmSignOut),
  action("add-person", openAdding),
  action("cancel-new-with", cancelNewWith),
  action("close-pane", () => closePane("×")),
  action("toggle-sessions", toggleSessions),
  action("cancel-add", cancelAdding),
  action("back-to-machine", backToMachine),
  data("add-person", (id) => addPerson(id)),
  data("add-guess", (address) => addGuess(address)),
  data("suggestion", (address) => takeSuggestion(address)),
  data("copy-link", (id) => copyLink(id)),
  data("guide-make", guideMake),
  data("guide-copy", guideCopy),
  onCurrent("bring-in", toggleBringIn),
  data("start-agent", startAgent),
  onCurrent("bring-in-copy", copyBringIn),
  data("guide-start", guideStart),
  data("guide-skip", () => guideSkip()),
  data("people-add", addToPeople),
  data("new-with", openNewWith),
  data("make-with", makeWith),
  data("send", (id) => sendIn(id)),
  data("resend", (id, { dataset }) => resend(id, dataset.resendKey ?? "")),
  ...feedRoutes,
  onCurrent("continue", (c, button) =>
    continueSession(button, c, button.dataset.continueSession, button.dataset.continueIn),
  ),
  onCurrent("seed-menu", (c, button) => seedMenu(button, c)),
  data("unbind", (id, { dataset }) => removeSession(id, dataset.unbindSession ?? "")),
  onCurrent("rename", rename),
  onCurrent("current-menu", (c, button) => currentMenu(button, c)),
  onCurrent("more-people", (c, button) => everyoneMenu(button, c)),
  data("person-chip", (address, chip) => personMenu(...under(chip), address, shownCurrent())),
  data("person-menu", (address, button) => personMenu(...under(button, 140), address)),
  data("unblock", (address) => block(address, false)),
  data("current", openCurrent),
  data("machine", (id) => go({ machine: id })),
  data("session", showSession),
  data("reveal", reveal),
  data("approve", letIn),
  data("refuse", notMine),
  data("join", (id) => answerInvitation(id, "join")),
  data("decline", (id) => answerInvitation(id, "decline")),
];

/** @param {MouseEvent} event */
export function onClick(event) {
  if (handleCommonClick(event)) return;
  const onAccount = closestTo(event, ".popover, [data-action=account]");
  if (page.accountOpen && !onAccount) showAccount(false);
  follow(ROUTES, event);
}

/** @param {boolean} open */
function showAccount(open) {
  page.accountOpen = open;
  render();
}

function openSettings() {
  showAccount(false);
  settings();
}

/**
 * @param {string} name A data attribute that holds a Current's id.
 * @param {(c: import("../../lib/records.js").Current, element: HTMLElement) => unknown} run
 */
function onCurrent(name, run) {
  return data(name, (id, element) => {
    const c = currentByID(id);
    if (c) run(c, element);
  });
}

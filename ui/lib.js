// Everything the two pages share that is not drawing.

import { listenToFiles } from "./lib/file-events.js";
import { reportPageErrors } from "./lib/page-errors.js";
import { isPanel } from "./lib/shell.js";

export {
  act,
  changePeople,
  currentLink,
  isCurrentLink,
  openCurrentLink,
  openSession,
  phoneCode,
  reopenSession,
  send,
  unbind,
} from "./lib/actions.js";
export { emailsIn, peopleMatching, withAddress } from "./lib/addresses.js";
export { defaultSeed, inAppOnly, placesFor, seedChoices, usualSeed, vendorName } from "./lib/agents.js";
export { commandLine } from "./lib/command-line.js";
export { nameFrom } from "./lib/current-name.js";
export { currentByID, isOwner, lastAt, others, peopleLine, preview, sortedCurrents, unread } from "./lib/currents.js";
export { formatted } from "./lib/formatted.js";
export { health, showSettingUp } from "./lib/health.js";
export { esc, html, Markup, trusted } from "./lib/html.js";
export { refreshPeople, refreshSessions } from "./lib/lists.js";
export { flushLog, log } from "./lib/log.js";
export { startLog } from "./lib/log-events.js";
export {
  fullPath,
  isPhone,
  isThisMachine,
  machineSummary,
  offerIPhone,
  openSessions,
  prettyFolder,
  savedSessions,
  sessionState,
  sessionTitle,
  sortedMachines,
  stateExplanation,
  thisMachine,
  thisMachineName,
} from "./lib/machines.js";
export { mentionOf, mentionsIn, named } from "./lib/mentions.js";
export { firstReadsDone, readEarlier, readMessages, seen } from "./lib/messages.js";
export { changed, model, onChange } from "./lib/model.js";
export {
  byPerson,
  email,
  firstName,
  inboxName,
  initials,
  isMe,
  mentionsMe,
  nameOf,
  PERSON_COLORS,
  personColor,
  personName,
  speaker,
} from "./lib/names.js";
export { chooseFolder, copy, loginItem, openTerminal, openUrl, reveal, track } from "./lib/native.js";
export { newCurrent } from "./lib/new-current.js";
export { watch } from "./lib/notifications.js";
export { recheckAgents, refresh, start } from "./lib/refresh.js";
export {
  boundSessions,
  currentOfSession,
  messageSession,
  sessionKey,
  sessionName,
  sessionWhere,
  TITLE_MAX,
} from "./lib/sessions.js";
export {
  apps,
  Brand,
  env,
  fileManager,
  invoke,
  isMac,
  isPanel,
  listen,
  symbols,
  terminalName,
  thisComputer,
  thisComputerLower,
} from "./lib/shell.js";
export { claudeLogin, signIn } from "./lib/sign-in.js";
export { signal } from "./lib/signal.js";
export { capitalised, inLocaleOrder, plain, shortened } from "./lib/text.js";
export { dayLabel, friendlyAgo, listTime, messageTime, prepareFormats, sameDayAs } from "./lib/times.js";
export { json, problemsText, run, TOV_TIMEOUT, TovError } from "./lib/tool.js";
export { workingLine, workingNow } from "./lib/working.js";

reportPageErrors();
if (!isPanel()) listenToFiles();

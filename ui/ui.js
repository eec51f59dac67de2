// The views that both pages draw.

import "./views/escape.js";

export { formatted } from "./lib.js";
export { answerButtons, askText } from "./views/ask-text.js";
export { handleCommonClick } from "./views/clicks.js";
export { connectClaude } from "./views/connect-claude.js";
export { emptyState, toggle } from "./views/controls.js";
export { currentCard } from "./views/current-card.js";
export { closeDialog, dialogOpen, showDialog } from "./views/dialog.js";
export { disclosure, noteOpenDetails } from "./views/disclosure.js";
export { avatar, faces } from "./views/faces.js";
export { faultBanner, healthBanner, healthColor, healthIcon, healthLine } from "./views/health.js";
export { computerIcon, icon } from "./views/icons.js";
export { composing } from "./views/keys.js";
export { onLink } from "./views/links.js";
export { vendorLogo } from "./views/makers.js";
export { lockup, workingMark } from "./views/marks.js";
export { closeMenu, showMenu } from "./views/menu.js";
export { action, data, follow } from "./views/routes.js";
export { sessionDot, sessionRow } from "./views/sessions.js";

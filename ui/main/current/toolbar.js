// The row above a Current: its name, its link and its menu.

import { html } from "../../lib.js";
import { icon } from "../../ui.js";
import { shownCurrent } from "../navigation.js";
import { inviteButton } from "./invite.js";

export function toolbar() {
  const c = shownCurrent();
  if (!c) return null;
  return html`
    <h1 class="toolbar-title" data-rename="${c.id}" title="Rename" dir="auto">${c.name}</h1>
    <span class="spacer" data-drag-region></span>
    ${inviteButton(c)}
    <button type="button" class="icon-btn" data-current-menu="${c.id}" title="More">${icon("ellipsis")}</button>`;
}

// Which screen the window shows, as one string.

/** @import { Content } from "../../lib/html.js" */

import { Brand, html, model, showSettingUp, watch } from "../../lib.js";
import { emptyState } from "../../ui.js";
import { bannerIfNeeded } from "../common-markup.js";
import { iphoneView } from "../computers/iphone.js";
import { machineView } from "../computers/page.js";
import { toolbar } from "../current/toolbar.js";
import { agentsPane } from "../feed/pane-view.js";
import { guideView } from "../first-run/guide.js";
import { homeBox } from "../first-run/home.js";
import { shownCurrent, signedIn } from "../navigation.js";
import { peopleView } from "../people/page.js";
import { sidebar } from "../sidebar/sidebar.js";
import { nav, page } from "../state.js";
import { welcome } from "../welcome.js";
import { currentView } from "./current-page.js";
import { markRead, stayOn } from "./staying.js";

export function wholePage() {
  if (model.problem?.kind === "signedOut") return String(guarded(welcome));
  // Before the sidebar: showing a Current marks it read, and its row should say so in the same drawing.
  const shown = guarded(content);
  return String(html`
    <aside class="sidebar">${guarded(sidebar)}</aside>
    <section class="content">
      <div class="toolbar" data-drag-region>${guarded(toolbar)}</div>
      <div class="content-scroll" tabindex="-1">${shown}</div>
    </section>
    ${guarded(agentsPane)}
    ${showSettingUp() && html`<div class="setting-up"><span class="spinner"></span>Setting up ${Brand.name}…</div>`}`);
}

/**
 * A region that fails says so in its own place, and the rest of the page is drawn all the same.
 * @param {() => Content} region
 */
function guarded(region) {
  try {
    return html`${region()}`;
  } catch (error) {
    console.error(error);
    const why = error instanceof Error ? error.message : String(error);
    return html`<div class="column"><div class="small error selectable">Couldn't show this: ${why}</div></div>`;
  }
}

function content() {
  const c = shownCurrent();
  watch(c?.id ?? null);
  if (typeof nav.view === "object") return machineView(nav.view.machine);
  if (nav.view === "people") return peopleView();
  if (nav.view === "iphone") return iphoneView();
  if (!c) return withoutCurrent();
  stayOn(c.id);
  if (document.hasFocus()) markRead(c.id);
  return currentView(c);
}

function withoutCurrent() {
  if (!model.currents) return [bannerIfNeeded(), emptyState(model.problem ? "" : "Loading…")];
  if (!signedIn()) return [bannerIfNeeded(), emptyState("No Currents yet", "", "mark")];
  const nothingYet = model.currents.length === 0 && model.invitations.length === 0;
  return page.guide || nothingYet ? guideView() : homeBox();
}

// The Connect Claude dialog: the browser shows a code, and the person pastes it here.

import { claudeLogin, html, refresh } from "../lib.js";
import { answerButtons, onAnswer } from "./ask-text.js";
import { closeDialog, dialogPart, showDialog } from "./dialog.js";
import { followLink } from "./links.js";

const TITLE = html`<div class="dialog-title">Connect Claude</div>`;

export async function connectClaude() {
  const back = showDialog(html`${TITLE}<div class="muted">Opening Claude's sign-in…</div>`, "connect claude");
  try {
    askForCode(await claudeLogin.start());
  } catch (problem) {
    dialogPart(back, ".muted").textContent = `Couldn't start: ${problem}`;
  }
}

/** @param {string} url the sign-in page */
function askForCode(url) {
  const back = showDialog(
    html`${TITLE}
      <div class="muted">Click Authorize in your browser, then paste the code here.</div>
      <a class="small" href="#" data-url="${url}">Open the page again</a>
      <input class="field" placeholder="Paste the code" autocomplete="off" spellcheck="false">
      <div class="muted small" data-problem></div>
      ${answerButtons("Connect")}`,
    "connect claude code",
  );
  const link = dialogPart(back, "a");
  link.onclick = (event) => followLink(link, event);
  const { button } = onAnswer(back, { accept: connect, cancel });

  /** @param {string} code */
  async function connect(code) {
    if (!code.trim()) return;
    button.disabled = true;
    button.textContent = "Connecting…";
    try {
      await claudeLogin.finish(code);
      // By now the person may have left this dialog for another.
      if (back.isConnected) closeDialog();
      refresh(true);
    } catch (problem) {
      button.disabled = false;
      button.textContent = "Start again";
      button.onclick = connectClaude;
      dialogPart(back, "[data-problem]").textContent = String(problem);
    }
  }
}

function cancel() {
  claudeLogin.cancel();
  closeDialog();
}

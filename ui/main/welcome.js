// The whole window while nobody is signed in.

import { html, model, track } from "../lib.js";
import { lockup } from "../ui.js";
import { disabledIf, labMark, wordsLine } from "./common-markup.js";

let welcomed = false;

export function welcome() {
  if (!welcomed) track("signin_shown");
  welcomed = true;
  const { signingIn, signInProblem } = model;
  const offer = signInProblem ? "Try again" : "Sign in";
  return html`
    <section class="welcome" data-drag-region>
      <div class="welcome-body" data-drag-region>
        ${lockup()}
        <p class="muted">The easiest way to collaborate with AI.</p>
        <button type="button" class="btn primary" data-action="sign-in" ${disabledIf(signingIn)}>
          ${signingIn ? "Finish in your browser…" : offer}
        </button>
        ${!signingIn && signInProblem && wordsLine(signInProblem)}
      </div>
      ${labMark()}
    </section>`;
}

import { env, html } from "../../lib.js";

/** The badge that tells a lab's window from the real one. */
export function labMark() {
  return env.lab ? html`<span class="lab-mark one-line" data-drag-region>Lab · ${env.lab}</span>` : null;
}

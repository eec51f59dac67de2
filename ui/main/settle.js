// Moves on from a page whose subject has gone. Runs at the start of every drawing.

import { settleMachine } from "./computers/page.js";
import { settleGuide } from "./first-run/guide.js";
import { settleIPhone } from "./iphone.js";

export function settleView() {
  settleGuide();
  settleMachine();
  settleIPhone();
}

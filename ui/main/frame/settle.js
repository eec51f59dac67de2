// Before each drawing, the page catches up with what has come and gone in the model.

import { settleIPhone } from "../computers/iphone.js";
import { settleMachine } from "../computers/page.js";
import { settleGuide } from "../first-run/guide.js";

export function settleView() {
  settleGuide();
  settleMachine();
  settleIPhone();
}

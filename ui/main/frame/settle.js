// Before each drawing, the page catches up with what has come and gone in the model.

import { settleAccount } from "../account.js";
import { settleIPhone } from "../computers/iphone.js";
import { settleMachine } from "../computers/page.js";
import { settleGuide } from "../first-run/guide.js";
import { settleGuess } from "./staying.js";

export function settleView() {
  settleAccount();
  settleGuess();
  settleGuide();
  settleMachine();
  settleIPhone();
}

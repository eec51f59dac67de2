// Escape closes what lies over the page. In a dialog's field, the field decides.

import { closeDialog, typingInDialog } from "./dialog.js";
import { closeMenu } from "./menu.js";

document.addEventListener("keydown", (event) => {
  if (event.key !== "Escape") return;
  closeMenu();
  if (!typingInDialog()) closeDialog();
});

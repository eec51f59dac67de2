/** The element that the page is drawn into. Menus and dialogs stand beside it, out of reach of its listeners. */
export const root = /** @type {HTMLElement} */ (document.getElementById("app"));

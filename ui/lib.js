// Everything the two pages share that is not drawing.

export { esc, html, Markup, trusted } from "./lib/html.js";

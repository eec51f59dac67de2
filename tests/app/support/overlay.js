/** The `files` that put these page files in the place of the embedded ones. */
export const overlayOf = (pages) =>
  Object.fromEntries(
    Object.entries({ "shell.json": '{"needs": 5}', version: "1", ...pages }).map(([name, text]) => [
      `app/${name}`,
      text,
    ]),
  );

const PLAIN_PAGE = `<!doctype html>
  <body style="margin: 0; background: #345">
    <header data-drag-region style="height: 60px; text-align: right"><button style="margin: 20px">Inside</button></header>
    <input>
    <script>
      const heard = [];
      for (const event of ["open", "quitting"]) shell.listen(event, (payload) => heard.push([event, payload]));
    </script>`;

/** For tests of the shell alone: in both windows a drag region, a field, and a global list of the events `heard`. */
export const PLAIN_PAGES = overlayOf({ "index.html": PLAIN_PAGE, "panel.html": PLAIN_PAGE });

// What a message costs from the run of the tool that brings it to the frame that shows it, in a large account, for
// someone who reads further up.
import { startApp } from "../tests/app/support/app.js";
import { overlayOf, PLAIN_PAGES } from "../tests/app/support/overlay.js";
import { openCurrent } from "../tests/app/support/reading.js";
import { inTurns } from "./support/sampling.js";

const ACCOUNT = ["large", "--currents", 500, "--messages", 1000, "--whole"];
const CURRENT = "load-1";

/** The least a page can do: hear of the change, read the file, and add a line. */
const LISTENING_PAGE = `<!doctype html>
  <body>
    <script type="module">
      shell.listen("currents", async () => {
        const list = JSON.parse(await shell.invoke("currents_file"));
        document.body.append(Object.assign(document.createElement("p"), { textContent: list.currents.length }));
        await new Promise(requestAnimationFrame);
        await new Promise((resolve) => setTimeout(resolve));
        window.shownAt = Date.now();
      });
    </script>`;

/** Runs in the page. Settles with the wall-clock time of the frame after the one whose drawing holds the text. */
function watchFor(text) {
  window.shownAt = new Promise((resolve) => {
    const drawing = new MutationObserver(async () => {
      if (!document.querySelector(".messages").textContent.includes(text)) return;
      drawing.disconnect();
      await new Promise(requestAnimationFrame);
      await new Promise((resolve) => setTimeout(resolve));
      resolve(Date.now());
    });
    drawing.observe(document.getElementById("app"), { childList: true, subtree: true, characterData: true });
  });
}

async function comeToRest() {
  for (let frame = 0; frame < 5; frame++) await new Promise(requestAnimationFrame);
}

export default async function (bench) {
  const app = await startApp(bench, { account: ACCOUNT });
  const floorApp = await startApp(bench, {
    account: ACCOUNT,
    files: { ...PLAIN_PAGES, ...overlayOf({ "index.html": LISTENING_PAGE }) },
  });
  const { main } = app;
  await main.waitFor(async (count) => Object.keys((await import("/lib.js")).model.messages).length === count, 500);
  await openCurrent(main, CURRENT);
  await main.evaluate(() => {
    document.querySelector(".content-scroll").scrollTop = 0;
  });

  let said = 0;
  const say = (to) => to.tov("demo", "say", CURRENT, "mia@example.com", `Arrival ${++said}`);
  const figure = await inTurns(
    21,
    async () => {
      await main.evaluate(comeToRest);
      await main.evaluate(watchFor, `Arrival ${said + 1}`);
      const start = Date.now();
      await say(app);
      return (await main.evaluate("window.shownAt")) - start;
    },
    async () => {
      await floorApp.main.evaluate("window.shownAt = null");
      const start = Date.now();
      await say(floorApp);
      return (await floorApp.main.waitFor("window.shownAt")) - start;
    },
  );
  bench.report({ name: "a new message, while reading further up", ...figure, limit: 2.5 });
}

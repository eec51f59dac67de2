import { execFile } from "node:child_process";
import { promisify } from "node:util";
import { startApp } from "../tests/app/support/app.js";
import { PLAIN_PAGES } from "../tests/app/support/overlay.js";
import { built } from "../tools/desktop/home.js";
import { inTurns, timeInPage } from "./support/sampling.js";
import { prepareSubject, SUBJECTS } from "./support/subjects.js";

const RUNS = 50;

const quickCommand = () => shell.invoke("claude_login_cancel");
const bareMessage = () => webkit.messageHandlers.echo.postMessage("text");
const runTool = (count, word) =>
  Promise.all(Array.from({ length: count }, () => shell.invoke("tov", { args: [word] })));

export default async function (bench) {
  const app = await startApp(bench, { account: "new", files: PLAIN_PAGES });
  const bare = await prepareSubject(bench, SUBJECTS.FLOOR);
  await bare.launch();

  const timeQuick = () => timeInPage(app.main, 200, quickCommand);
  const quick = await inTurns(21, timeQuick, () => timeInPage(bare.app.main, 200, bareMessage));
  bench.report({ name: "a quick command's round trip", ...quick, limit: 1.5 });

  const runDirectly = () =>
    promisify(execFile)(built("floor_runs"), [RUNS, app.env.TOV_BIN, "--version"], { env: app.env });
  const tool = await inTurns(
    15,
    () => timeInPage(app.main, RUNS, runTool, 1, "--version"),
    async () => Number((await runDirectly()).stderr),
  );
  bench.report({ name: "a tov call", ...tool, margin: 2 });

  await app.tov("demo", "fault", "slow", 2000);
  const floor = await timeInPage(app.main, 1, runTool, 1, "status");
  const [value, meanwhile] = await Promise.all([timeInPage(app.main, 1, runTool, 40, "status"), timeQuick()]);
  bench.report({ name: "forty slow runs at once, beside one", value, floor, limit: 1.5 });
  bench.report({ name: "  a quick command meanwhile", value: meanwhile, floor: quick.value });
}

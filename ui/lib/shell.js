// The native side, and what it tells a page once, as the page loads.

/** @type {Shell["invoke"]} */
export const invoke = (name, args) => window.shell.invoke(name, args);

/** @type {Shell["listen"]} */
export const listen = (event, handler) => window.shell.listen(event, handler);

export const Brand = { name: "Tolvan", currents: "Currents" };

/**
 * The agents' apps that are installed.
 * @type {{claude?: boolean, chatgpt?: boolean}}
 */
export const apps = {};

// Asked for at once: the page waits for all three, and each is a round trip to the native side.
const [environment, images] = await Promise.all([invoke("env_info"), invoke("symbols"), lookForApps()]);

/** @type {{os: string, home: string, lab: string | null, install: string | null, relay: string | null, telemetry?: boolean}} */
export const env = environment;

/**
 * Symbol images as data URLs, by name.
 * @type {Record<string, string | undefined>}
 */
export const symbols = images;

export const isMac = env.os === "macos";
export const thisComputer = "This Mac";
export const thisComputerLower = "this Mac";
export const terminalName = "Terminal";
export const fileManager = "Finder";

let version = "";
window.shell.version?.().then((answer) => {
  version = answer;
}, ignore);

/** Empty until the shell has said, which it may never do. */
export function appVersion() {
  return version;
}

export function isPanel() {
  return location.pathname.endsWith("panel.html");
}

/** When the native side cannot say, what was known stays. */
export async function lookForApps() {
  Object.assign(apps, await invoke("agent_apps").catch(ignore));
}

/** For a failure that changes nothing. */
export function ignore() {}

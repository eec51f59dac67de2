// `window.shell`, given to the top frame of each page. call_codec.cpp is the other end.
(() => {
  const KEY = "%KEY%";
  const native = window.webkit.messageHandlers.shell;
  const listeners = new Map();

  // A page's string may hold half of a surrogate pair, which JSON.stringify keeps and the shell cannot read: so that
  // no such text costs the whole call, each half stands as U+FFFD, in names as in values.
  const wellFormed = (_, value) => {
    if (typeof value === "string") return value.toWellFormed();
    if (typeof value !== "object" || value === null || Array.isArray(value)) return value;
    return Object.fromEntries(Object.entries(value).map(([name, inner]) => [name.toWellFormed(), inner]));
  };

  async function invoke(command, args) {
    const call = JSON.stringify({ key: KEY, command, arguments: args }, wellFormed);
    const answer = JSON.parse(await native.postMessage(call));
    if ("error" in answer) throw answer.error;
    return answer.value;
  }

  async function listen(event, handler) {
    const listener = { handler };
    if (!listeners.has(event)) listeners.set(event, new Set());
    const all = listeners.get(event).add(listener);
    await invoke("plugin:event|listen", { event });
    return async () => {
      if (all.delete(listener) && all.size === 0) await invoke("plugin:event|unlisten", { event });
    };
  }

  window.shell = Object.freeze({ invoke, listen, version: () => invoke("plugin:app|version") });

  Object.defineProperty(window, "deliverShellEvent", {
    value(event, payload) {
      // A task for each, so that a listener that throws does not cost the others their event.
      for (const { handler } of listeners.get(event) ?? []) queueMicrotask(() => handler(JSON.parse(payload)));
    },
  });

  // For one activation of the window the engine may send two or three "focus" events, with no "blur" between them.
  // A page that reads on focus would read as often, so only a change is passed on.
  let focused = null;
  for (const [type, now] of [
    ["focus", true],
    ["blur", false],
  ]) {
    const once = (event) => {
      if (event.target !== window) return;
      if (focused === now) event.stopImmediatePropagation();
      focused = now;
    };
    window.addEventListener(type, once, true);
  }

  // Only a press on the region itself drags: whatever stands inside it keeps its clicks.
  document.addEventListener("mousedown", (event) => {
    if (event.button !== 0 || !event.target.hasAttribute?.("data-drag-region")) return;
    event.preventDefault();
    invoke(event.detail === 2 ? "plugin:window|internal_toggle_maximize" : "plugin:window|start_dragging");
  });
})();

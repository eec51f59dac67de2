/** What the window shell gives to each of the application's own pages. */
interface Shell {
  /** Calls a native command. Rejects with one error text. */
  invoke(name: string, args?: Record<string, unknown>): Promise<any>;
  /** Runs `handler` with the payload of every such event. Resolves to a function that stops listening. */
  listen(event: string, handler: (payload: any) => void): Promise<() => void>;
  /** The application's version. */
  version?(): Promise<string>;
}

interface Window {
  shell: Shell;
}

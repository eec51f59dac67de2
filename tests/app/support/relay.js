import { once } from "node:events";
import { createServer } from "node:http";
import { text } from "node:stream/consumers";

function parsedIfJson(body) {
  try {
    return JSON.parse(body);
  } catch {
    return body;
  }
}

/** A server on loopback that notes every request. It serves what is put into `files` by path, and accepts any post. */
export async function startRelay() {
  const requests = [];
  const files = new Map();
  const server = createServer(async (request, response) => {
    const { method, url: path } = request;
    requests.push({ method, path, body: parsedIfJson(await text(request).catch(() => "")) });
    response.writeHead(files.has(path) || method === "POST" ? 200 : 404).end(files.get(path));
  });
  await once(server.listen(0, "127.0.0.1").unref(), "listening");
  return {
    url: `http://127.0.0.1:${server.address().port}`,
    requests,
    files,
    /** The bodies of the posts so far. */
    posts: () => requests.filter(({ method }) => method === "POST").map(({ body }) => body),
    stop: () => server.close().closeAllConnections(),
  };
}

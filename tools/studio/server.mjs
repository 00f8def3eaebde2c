// Kinetra Studio's server, on 127.0.0.1 only:
//
//   node tools/studio/server.mjs [--assets DIR] [--build DIR] [--port N]
//
// serves the studio's page (tools/studio/page), the graph check built for WebAssembly
// (BUILD/studio/kinetra_studio_check.js, at /check/), the game's web site for the preview (BUILD/site,
// at /game/), and the graphs of the assets folder DIR (by default the checkout's assets/; BUILD is
// build/web). It prints the page's address. Port 0 (the default) takes a free one.
//
//   GET  /api/project              {"graphs": [{"name", "file"}], "interfaceGraphs": {...}, "callbackNames": "<text>"}
//   GET  /api/graph?file=FILE      {"file", "text"}
//   POST /api/save {"file", "text"} checks the graph as kinetra_graph check does and, when the check
//                                  has nothing to say, writes it as kinetra_graph format would:
//                                  {"file", "text"}; else 422 with {"error", "messages"}
//
// FILE is a graph file as "assets/graphs/NAME.json" (graph-files.mjs says which are refused). Requests
// from anywhere but the studio's own page are refused (local-only.mjs). Errors come as {"error": "..."}.
import { createServer } from "node:http";
import { access, readFile } from "node:fs/promises";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { sendSiteFile } from "../../scripts/serve-web.mjs";
import { GraphFileError, GraphFolder } from "./graph-files.mjs";
import { refusal } from "./local-only.mjs";
import { loadChecker } from "./node-checker.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const checkout = resolve(here, "../..");

// A graph is a few kilobytes; the game's reader refuses a JSON file above 4 MB.
export const LargestBody = 4 * 1024 * 1024;

class HttpError extends Error {
  constructor(status, message, details = {}) {
    super(message);
    this.status = status;
    this.details = details;
  }
}

function sendJson(response, status, body) {
  const text = JSON.stringify(body);
  response.writeHead(status, { "Content-Type": "application/json; charset=utf-8", "Cache-Control": "no-store",
    "Content-Length": Buffer.byteLength(text) });
  response.end(text);
}

async function readBody(request) {
  const chunks = [];
  let length = 0;
  for await (const chunk of request) {
    length += chunk.length;
    if (length > LargestBody) throw new HttpError(413, `a save is at most ${LargestBody} bytes`);
    chunks.push(chunk);
  }
  try {
    return JSON.parse(Buffer.concat(chunks).toString("utf8"));
  } catch {
    throw new HttpError(400, "a save's body is JSON: {\"file\": ..., \"text\": ...}");
  }
}

export async function startStudio({ assets = join(checkout, "assets"), build = join(checkout, "build/web"), port = 0 } = {}) {
  const graphs = new GraphFolder(resolve(assets));
  const checkerScript = join(resolve(build), "studio/kinetra_studio_check.js");
  const site = join(resolve(build), "site");
  for (const needed of [checkerScript, join(site, "index.html")]) {
    await access(needed).catch(() => {
      throw new Error(`${needed} is missing; scripts/studio.sh (or scripts/play-web.sh --build) builds it`);
    });
  }
  await access(join(resolve(assets), "graphs")).catch(() => {
    throw new Error(`${resolve(assets)} has no graphs/ folder; --assets names an assets folder`);
  });
  const checker = await loadChecker(checkerScript);
  const page = join(here, "page");
  const namesFile = join(resolve(assets), "interface/GraphCallbackNames.json");
  const tableFile = join(resolve(assets), "interface/InterfaceGraphs.json");

  async function project() {
    return {
      graphs: await graphs.list(),
      interfaceGraphs: JSON.parse(await readFile(tableFile, "utf8")),
      callbackNames: await readFile(namesFile, "utf8"),
    };
  }

  async function save(request) {
    const body = await readBody(request);
    const { file, text } = body !== null && typeof body === "object" ? body : {};
    if (typeof text !== "string") throw new HttpError(400, "a save names the graph's \"text\"");
    await graphs.read(file);
    const checked = checker.check(file, text, await readFile(namesFile, "utf8"));
    if (checked.messages.length > 0) {
      throw new HttpError(422, `the graph check refuses ${file}; nothing was saved`, { messages: checked.messages });
    }
    await graphs.write(file, checked.text);
    return { file, text: checked.text };
  }

  async function answer(request, response, path) {
    const writes = request.method !== "GET" && request.method !== "HEAD";
    const refused = refusal(request, server.address().port, writes);
    if (refused) throw new HttpError(403, refused);
    if (path === "/api/save") {
      if (request.method !== "POST") throw new HttpError(405, "saves are POSTed");
      return sendJson(response, 200, await save(request));
    }
    if (writes) throw new HttpError(405, `${request.method} ${path} is not something the studio does`);
    if (path === "/api/project") return sendJson(response, 200, await project());
    if (path === "/api/graph") {
      const file = new URL(request.url, "http://127.0.0.1").searchParams.get("file");
      return sendJson(response, 200, { file, text: await graphs.read(file) });
    }
    if (path.startsWith("/api/")) throw new HttpError(404, `no ${path} in the studio's API`);
    if (path === "/check/kinetra_studio_check.js") return sendSiteFile(dirname(checkerScript), "/kinetra_studio_check.js", request, response);
    if (path === "/game") {
      response.writeHead(308, { Location: "/game/" }).end();
      return;
    }
    if (path.startsWith("/game/")) return sendSiteFile(site, path.slice("/game".length), request, response);
    return sendSiteFile(page, path, request, response);
  }

  const server = createServer(async (request, response) => {
    try {
      let path;
      try {
        path = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
      } catch {
        throw new HttpError(400, "the request's path is not valid URL encoding");
      }
      await answer(request, response, path);
    } catch (error) {
      if (response.headersSent) return response.end();
      if (error instanceof HttpError) return sendJson(response, error.status, { error: error.message, ...error.details });
      if (error instanceof GraphFileError) return sendJson(response, 400, { error: error.message });
      sendJson(response, 500, { error: `the studio's server failed: ${error.message}` });
    }
  });
  await new Promise((listening) => server.listen(port, "127.0.0.1", listening));
  return server;
}

function option(name, fallback) {
  const index = process.argv.indexOf(name);
  return index >= 0 && index + 1 < process.argv.length ? process.argv[index + 1] : fallback;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const port = Number(option("--port", 0));
  try {
    if (!Number.isInteger(port) || port < 0 || port > 65535) throw new Error(`--port expects a port number, got "${option("--port")}"`);
    const server = await startStudio({ assets: option("--assets", undefined), build: option("--build", undefined), port });
    console.log(`Kinetra Studio: http://127.0.0.1:${server.address().port}/`);
  } catch (error) {
    console.error(`studio: ${error.message}`);
    process.exit(1);
  }
}

// Serves the web build's site folder on 127.0.0.1 for the browser: `node scripts/serve-web.mjs FOLDER
// [PORT]` prints the address. Port 0 (the default) takes a free one. Only files inside the folder are
// served. A file's brotli or gzip copy beside it (FILE.br, FILE.gz) is sent in its place to a browser
// that takes that encoding. Files whose names carry their content's hash never change, and browsers
// may keep them for a year without asking again; everything else (the page, its scripts, the service
// worker) is asked about on every visit and answered "not modified" while it is unchanged.
import { createServer } from "node:http";
import { createHash } from "node:crypto";
import { readFile } from "node:fs/promises";
import { basename, extname, join, normalize, resolve, sep } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".js": "text/javascript",
  ".mjs": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// Preferred first.
const encodings = [["br", ".br"], ["gzip", ".gz"]];

export const ImmutableCaching = "public, max-age=31536000, immutable";
export const RevalidatedCaching = "no-cache";

// fendra.0123456789abcdef.wasm
export function isHashedName(name) {
  return /\.[0-9a-f]{16}\.[a-z]+$/.test(name);
}

// The encodings a request's Accept-Encoding allows, by name.
function acceptedEncodings(header = "") {
  const accepted = new Set();
  for (const part of header.split(",")) {
    const [name, ...parameters] = part.trim().split(";");
    const refused = parameters.some((parameter) => /^\s*q=0(\.0*)?\s*$/.test(parameter));
    if (name && !refused) accepted.add(name.trim().toLowerCase());
  }
  return accepted;
}

async function readFirst(candidates) {
  for (const [encoding, file] of candidates) {
    try {
      return { encoding, body: await readFile(file) };
    } catch {
      // The next candidate: a copy that is absent, or the file itself.
    }
  }
  return null;
}

// Answers a request for the file at `path` (decoded, from the site's root) of the folder `root` (an
// absolute path), as serve() does; the studio's server (tools/studio) serves the game's site through it.
export async function sendSiteFile(root, path, request, response) {
  const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
  if (file !== root && !file.startsWith(root + sep)) {
    response.writeHead(403).end();
    return;
  }
  const accepted = acceptedEncodings(request.headers["accept-encoding"]);
  const candidates = encodings.filter(([name]) => accepted.has(name)).map(([name, suffix]) => [name, file + suffix]);
  const found = await readFirst([...candidates, [null, file]]);
  if (!found) {
    response.writeHead(404).end();
    return;
  }
  const hashed = isHashedName(basename(file));
  const tag = `"${createHash("sha256").update(found.body).digest("base64url").slice(0, 22)}"`;
  const headers = {
    "Content-Type": types[extname(file)] ?? "application/octet-stream",
    "Cache-Control": hashed ? ImmutableCaching : RevalidatedCaching,
    ETag: tag,
    Vary: "Accept-Encoding",
  };
  if (found.encoding) headers["Content-Encoding"] = found.encoding;
  if (request.headers["if-none-match"] === tag) {
    response.writeHead(304, headers).end();
    return;
  }
  headers["Content-Length"] = found.body.length;
  response.writeHead(200, headers);
  response.end(request.method === "HEAD" ? undefined : found.body);
}

export function serve(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    } catch {
      // A malformed escape would otherwise reject this handler's promise and stop the server.
      response.writeHead(400, { "Content-Type": "text/plain; charset=utf-8" });
      response.end("The request's path is not valid URL encoding.\n");
      return;
    }
    await sendSiteFile(root, path, request, response);
  });
  return new Promise((done) => server.listen(port, "127.0.0.1", () => done(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const server = await serve(process.argv[2] ?? ".", Number(process.argv[3] ?? 0));
  console.log(`http://127.0.0.1:${server.address().port}/`);
}

// The built sites the browser bench opens: each served by the project's own server, which also counts
// what it sends, and each site's download as files of the game's kinds, raw, gzipped and brotli, read
// from the copies the server sends.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";
import { serve } from "../../scripts/serve-web.mjs";

// Serves `folder` on 127.0.0.1, a host browsers treat as secure (service workers, brotli) and the
// page as its developer's. `sentBytes()` is every byte written to the sockets, headers included.
export async function serveSite(folder) {
  const server = await serve(folder);
  const sockets = new Set();
  server.on("connection", (socket) => sockets.add(socket));
  return {
    address: `http://127.0.0.1:${server.address().port}/`,
    sentBytes: () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0),
    close: () => new Promise((closed) => {
      server.close(closed);
      server.closeAllConnections();
    }),
  };
}

function sizeOf(file) {
  try {
    return statSync(file).size;
  } catch {
    return null;
  }
}

// The size of `name` in `site` as the server sends it: raw, and its gzip and brotli copies (the raw
// size where the packaging kept no copy, as it does for a file that does not shrink).
function servedSizes(site, name) {
  const raw = statSync(join(site, name)).size;
  return { raw, gzip: sizeOf(join(site, name + ".gz")) ?? raw, brotli: sizeOf(join(site, name + ".br")) ?? raw };
}

// The game's files by kind (js, wasm, data) and the page's own, from the page's build record.
export function siteFiles(site) {
  const html = readFileSync(join(site, "index.html"), "utf8");
  const record = JSON.parse(html.match(/window\.FendraBuild = (\{.*\});/)[1]);
  const game = Object.fromEntries(Object.entries(record.files).map(([kind, file]) => [kind, file.url]));
  const gameNames = new Set(Object.values(game));
  const page = readdirSync(site).filter((name) => !/\.(br|gz)$/.test(name) && !gameNames.has(name));
  return { game, page };
}

export function downloadSizes(site) {
  const { game, page } = siteFiles(site);
  const sizes = Object.fromEntries(Object.entries(game).map(([kind, name]) => [kind, servedSizes(site, name)]));
  sizes.page = page.map((name) => servedSizes(site, name)).reduce(
    (sum, size) => ({ raw: sum.raw + size.raw, gzip: sum.gzip + size.gzip, brotli: sum.brotli + size.brotli }),
    { raw: 0, gzip: 0, brotli: 0 });
  sizes.fonts = fontSizes(site, game);
  return sizes;
}

// The fonts inside the data package, each compressed on its own (as a share of the compressed
// package this is close, not exact): the loader in the game's script lists every packed file with its
// place in the package.
function fontSizes(site, game) {
  const loader = readFileSync(join(site, game.js), "utf8");
  const data = readFileSync(join(site, game.data));
  const sizes = { raw: 0, gzip: 0, brotli: 0 };
  for (const match of loader.matchAll(/"filename":\s*"([^"]+)",\s*"start":\s*(\d+),\s*"end":\s*(\d+)/g)) {
    const [, name, start, end] = match;
    if (!/\.(ttf|otf|woff2?)$/i.test(name)) continue;
    const bytes = data.subarray(Number(start), Number(end));
    sizes.raw += bytes.length;
    sizes.gzip += gzipSync(bytes, { level: 9 }).length;
    sizes.brotli += brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  }
  return sizes;
}

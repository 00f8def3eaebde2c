// The built site and the server that publishes it: compressed copies sent to browsers that take them,
// hashed files cached for good and the rest revalidated, nothing outside the folder, and a site that
// names no folder of the machine it was built on, the game's wasm included.
// FENDRA_WEB_BUILD names the web build's folder.
import assert from "node:assert/strict";
import { readdir, readFile } from "node:fs/promises";
import { join, resolve } from "node:path";
import { after, before, test } from "node:test";
import { brotliDecompressSync, gunzipSync } from "node:zlib";
import { ImmutableCaching, RevalidatedCaching, serve } from "../../scripts/serve-web.mjs";

const site = join(process.env.FENDRA_WEB_BUILD ?? "build/web", "site");
let server;
let address;

before(async () => {
  server = await serve(site);
  address = `http://127.0.0.1:${server.address().port}/`;
});

after(() => server?.close());

// fetch() would decode the body; the raw bytes are read instead.
async function get(path, headers = {}) {
  const { request } = await import("node:http");
  return new Promise((done, failed) => {
    request(address + path, { headers }, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on("error", failed).end();
  });
}

async function builtFiles() {
  return (await readdir(site)).filter((name) => !name.endsWith(".br") && !name.endsWith(".gz"));
}

test("every file is sent compressed as the browser allows, and decodes to the file itself", async () => {
  for (const name of await builtFiles()) {
    if (name.endsWith(".png")) continue;
    const original = await readFile(join(site, name));
    const path = name === "index.html" ? "" : name;
    const cases = [
      { accept: "gzip, deflate, br", encoding: "br", decode: brotliDecompressSync },
      { accept: "gzip;q=1, br;q=0", encoding: "gzip", decode: gunzipSync },
      { accept: "identity", encoding: undefined, decode: (body) => body },
    ];
    for (const { accept, encoding, decode } of cases) {
      const response = await get(path, { "accept-encoding": accept });
      assert.equal(response.status, 200, name);
      assert.equal(response.headers["content-encoding"], encoding, `${name} for "${accept}"`);
      assert.equal(Number(response.headers["content-length"]), response.body.length, name);
      assert.ok(decode(response.body).equals(original), `${name} for "${accept}" decodes to the file`);
    }
  }
});

test("hashed files are kept for good, the page and its scripts are revalidated, and nothing outside or malformed is served", async () => {
  const names = await builtFiles();
  const hashed = names.filter((name) => /^fendra\.[0-9a-f]{16}\.(js|wasm|data)$/.test(name));
  assert.equal(hashed.length, 3, `the game's three files carry their hash: ${names.join(" ")}`);
  for (const name of hashed) assert.equal((await get(name)).headers["cache-control"], ImmutableCaching, name);
  for (const path of ["", "index.html", "page.mjs", "service-worker.js", "manifest.webmanifest"]) {
    const first = await get(path);
    assert.equal(first.headers["cache-control"], RevalidatedCaching, path);
    const again = await get(path, { "if-none-match": first.headers.etag });
    assert.equal(again.status, 304, `${path} unchanged`);
  }
  assert.equal((await get("missing.js")).status, 404);
  assert.equal((await get("..%2f..%2fCMakeCache.txt")).status, 403);
  assert.equal((await get("%E0%A4%A")).status, 400, "a malformed escape is refused");
  assert.equal((await get("index.html")).status, 200, "and the server goes on");
});

test("the site names no folder of the checkout or the build it was made in, and its manifest's icons are there", async () => {
  const checkout = resolve(import.meta.dirname ?? new URL(".", import.meta.url).pathname, "../..");
  const build = resolve(process.env.FENDRA_WEB_BUILD ?? "build/web");
  for (const name of await builtFiles()) {
    const bytes = await readFile(join(site, name));
    for (const folder of [checkout, build]) assert.ok(!bytes.includes(folder), `${name} holds ${folder}`);
  }
  const manifest = JSON.parse(await readFile(join(site, "manifest.webmanifest"), "utf8"));
  assert.equal(manifest.display, "standalone");
  assert.equal(manifest.orientation, "portrait");
  for (const icon of manifest.icons) {
    const png = await readFile(join(site, icon.src));
    const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
    assert.equal(`${width}x${height}`, icon.sizes, icon.src);
  }
});

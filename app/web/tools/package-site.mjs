// Makes the folder a web server publishes from the linked game:
//
//     node package-site.mjs BUILD PAGE GLOVE BROTLI GZIP SITE [LICENCE...]
//
// BUILD holds fendra.js, fendra.wasm and fendra.data; PAGE is the folder of the page's sources; GLOVE
// the sprite tool's glove, drawn into the icons; BROTLI and GZIP the compressors; each LICENCE is the
// licence of something the data package carries (the fonts), published beside it. The game's files get
// the hash of their content in their names, so a server may let browsers keep them for good, and
// every file gets a brotli and a gzip copy beside it, made once here rather than on each request. The
// same inputs give the same bytes, whichever folder they were built in.
import { createHash } from "node:crypto";
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";
import { drawIcon } from "./icon.mjs";

const [build, page, glovePng, brotli, gzip, site, ...licences] = process.argv.slice(2);
if (!site) {
  console.error("usage: node package-site.mjs BUILD PAGE GLOVE BROTLI GZIP SITE [LICENCE...]");
  process.exit(2);
}

const hashOf = (bytes) => createHash("sha256").update(bytes).digest("hex").slice(0, 16);

rmSync(site, { recursive: true, force: true });
mkdirSync(site, { recursive: true });

// The data package's loader carries a random identifier; the package's own hash serves as well.
const data = readFileSync(join(build, "fendra.data"));
const loader = readFileSync(join(build, "fendra.js"), "utf8").replace(/("package_uuid":\s*")[^"]*(")/g, `$1${hashOf(data)}$2`);
const game = { js: Buffer.from(loader), wasm: readFileSync(join(build, "fendra.wasm")), data };
const files = {};
for (const [kind, bytes] of Object.entries(game)) {
  const name = `fendra.${hashOf(bytes)}.${kind}`;
  writeFileSync(join(site, name), bytes);
  files[kind] = { url: name, size: bytes.length };
}

const glove = readFileSync(glovePng);
for (const [name, size] of [["icon-192.png", 192], ["icon-512.png", 512], ["apple-touch-icon.png", 180]])
  writeFileSync(join(site, name), drawIcon(glove, size));

for (const name of ["page.mjs", "launch-options.mjs", "manifest.webmanifest"]) copyFileSync(join(page, name), join(site, name));
for (const licence of licences) copyFileSync(licence, join(site, basename(licence)));
const html = readFileSync(join(page, "index.html"), "utf8").replace("{{build}}", JSON.stringify({ files }));
writeFileSync(join(site, "index.html"), html);

// The worker's build identifier follows every file it caches, so any change installs a new one.
const cached = readdirSync(site).sort();
const id = hashOf(Buffer.concat(cached.map((name) => readFileSync(join(site, name)))));
const immutable = Object.values(files).map((file) => file.url);
const worker = readFileSync(join(page, "service-worker.js"), "utf8")
  .replace("{{build}}", JSON.stringify({ id, files: ["./", ...cached], immutable }));
writeFileSync(join(site, "service-worker.js"), worker);

// A compressed copy is kept only when it is smaller; pictures are compressed already.
for (const name of readdirSync(site)) {
  if (name.endsWith(".png")) continue;
  const file = join(site, name);
  const size = statSync(file).size;
  for (const [suffix, program, level] of [[".br", brotli, "--best"], [".gz", gzip, "-9n"]]) {
    const copy = execFileSync(program, [level, "--stdout", "--", file], { maxBuffer: 1 << 30 });
    if (copy.length < size) writeFileSync(file + suffix, copy);
  }
}

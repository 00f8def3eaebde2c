// Kinetra Studio's server, on a copy of the assets: it listens on 127.0.0.1 alone, saves a graph the
// check passes in the graph files' own form, and refuses, with an error saying why and without
// touching a file, a save to anything but a graph file directly under assets/graphs/ (another folder,
// "..", an absolute path, another extension, a symbolic link), a graph the check refuses, and every
// write that is not from its own page.
// FENDRA_WEB_BUILD names the web build's folder, which holds the graph check.
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { cp, mkdtemp, readdir, readFile, rm, symlink, writeFile } from "node:fs/promises";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, test } from "node:test";
import { startStudio } from "../../tools/studio/server.mjs";

const build = resolve(process.env.FENDRA_WEB_BUILD ?? "build/web");
const checkout = resolve(import.meta.dirname, "../..");
let folder;
let assets;
let server;
let port;

before(async () => {
  folder = await mkdtemp(join(tmpdir(), "fendra-studio-"));
  assets = join(folder, "assets");
  await cp(join(checkout, "assets"), assets, { recursive: true });
  await symlink("../interface/InterfaceGraphs.json", join(assets, "graphs/Linked.json"));
  server = await startStudio({ assets, build });
  port = server.address().port;
});

after(async () => {
  server?.close();
  await rm(folder, { recursive: true, force: true });
});

// Every file below the assets folder with a hash of what it holds.
async function snapshot() {
  const files = {};
  for (const entry of await readdir(assets, { recursive: true, withFileTypes: true })) {
    if (!entry.isFile()) continue;
    const path = join(entry.parentPath ?? entry.path, entry.name);
    files[path.slice(assets.length)] = createHash("sha256").update(await readFile(path)).digest("hex");
  }
  return files;
}

// A raw request, so that the test chooses the Host and Origin headers.
function send(path, { method = "GET", headers = {}, body } = {}) {
  const own = `127.0.0.1:${port}`;
  return new Promise((done, failed) => {
    const outgoing = request({ host: "127.0.0.1", port, path, method, headers: { host: own, ...headers } }, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => {
        const text = Buffer.concat(chunks).toString("utf8");
        done({ status: response.statusCode, body: text.startsWith("{") ? JSON.parse(text) : text });
      });
    });
    outgoing.on("error", failed);
    outgoing.end(body);
  });
}

function save(file, text, headers = {}) {
  return send("/api/save", {
    method: "POST",
    headers: { origin: `http://127.0.0.1:${port}`, "content-type": "application/json", ...headers },
    body: JSON.stringify({ file, text }),
  });
}

const menuFade = () => readFile(join(assets, "graphs/MenuFade.json"), "utf8");

test("the server listens on 127.0.0.1 only", () => {
  assert.equal(server.address().address, "127.0.0.1");
});

test("a save the check passes is written as graph files are kept, with nothing else changed", async () => {
  const before = await snapshot();
  const original = await menuFade();
  const graph = JSON.parse(original);
  graph.nodes[2].duration = 0.45;
  const sent = JSON.stringify(graph);
  const answer = await save("assets/graphs/MenuFade.json", sent);
  assert.equal(answer.status, 200, JSON.stringify(answer.body));
  const saved = await menuFade();
  assert.equal(answer.body.text, saved);
  const changed = original.split("\n").map((line, i) => [line, saved.split("\n")[i]]).filter(([a, b]) => a !== b);
  assert.deepEqual(changed, [['      "duration": 0.3,', '      "duration": 0.45,']], "the same indentation, key order and end of file");
  const after = await snapshot();
  assert.deepEqual(Object.keys(after), Object.keys(before), "no temporary file is left beside it");
  for (const file of Object.keys(before)) if (file !== "/graphs/MenuFade.json") assert.equal(after[file], before[file], file);
  assert.equal(await save("assets/graphs/MenuFade.json", original).then((again) => again.status), 200);
  assert.equal(await menuFade(), original);
});

test("a save anywhere but a graph file directly under assets/graphs/ is refused and changes nothing", async () => {
  const text = await menuFade();
  const cases = [
    ["assets/enemy/EnemyTuning.json", /is not under assets\/graphs\/; only graph files can be saved/],
    ["assets/interface/GraphCallbackNames.json", /is not under assets\/graphs\//],
    ["assets/graphs/../interface/InterfaceGraphs.json", /climbs out of its folder with "\.\."/],
    ["assets/graphs/..", /climbs out of its folder/],
    [`${assets}/graphs/MenuFade.json`, /is an absolute path/],
    ["/etc/passwd", /is an absolute path/],
    ["assets/graphs/MenuFade.txt", /is not a \.json file/],
    ["assets/graphs/sub/MenuFade.json", /is not directly under assets\/graphs\//],
    ["assets/graphs/Linked.json", /is a symbolic link/],
    ["assets/graphs/NoSuchGraph.json", /is not one of the graphs \(no such file\)/],
    ["", /no file is named/],
  ];
  const before = await snapshot();
  for (const [file, error] of cases) {
    const answer = await save(file, text);
    assert.equal(answer.status, 400, file);
    assert.match(answer.body.error, error, file);
  }
  assert.deepEqual(await snapshot(), before);
  assert.match(await readFile(join(assets, "interface/InterfaceGraphs.json"), "utf8"), /"InterfaceGraphs"/, "the link's target is whole");
});

test("a graph the check refuses is not saved, and the answer holds the check's lines", async () => {
  const graph = JSON.parse(await menuFade());
  graph.nodes[4].completePort.connectedData.push(graph.nodes[3].id);
  const before = await snapshot();
  const answer = await save("assets/graphs/MenuFade.json", JSON.stringify(graph));
  assert.equal(answer.status, 422);
  assert.match(answer.body.error, /the graph check refuses assets\/graphs\/MenuFade.json; nothing was saved/);
  assert.equal(answer.body.messages.length, 1);
  assert.match(answer.body.messages[0].text, /node "d6e5e054-73c4-44ff-88c1-0c3220949ec2" \(Animation Clip\): its "Enter" output reaches a loop/);
  assert.deepEqual(answer.body.messages[0].nodes, [3, 4]);
  const broken = await save("assets/graphs/MenuFade.json", "{\"type\": \"AnimationGraph\", ");
  assert.equal(broken.status, 422);
  assert.deepEqual(await snapshot(), before);
});

test("requests that are not from the studio's own page are refused", async () => {
  const text = await menuFade();
  const before = await snapshot();
  const cases = [
    ["another site's page", { origin: "http://fendra.example" }, /requests from http:\/\/fendra.example are not the studio's own/],
    ["another port of this machine", { origin: `http://127.0.0.1:${port + 1}` }, /are not the studio's own/],
    ["a rebound host name", { host: `fendra.example:${port}` }, /the studio answers only http:\/\/127.0.0.1/],
    ["no Origin", { origin: undefined }, /a save must come from the studio's page/],
    ["a form's body", { "content-type": "text/plain" }, /a save sends application\/json, not "text\/plain"/],
  ];
  for (const [what, headers, error] of cases) {
    const sent = Object.fromEntries(Object.entries(headers).filter(([, value]) => value !== undefined));
    const answer = await send("/api/save", {
      method: "POST",
      headers: { "content-type": "application/json", ...("origin" in headers ? {} : { origin: `http://127.0.0.1:${port}` }), ...sent },
      body: JSON.stringify({ file: "assets/graphs/MenuFade.json", text }),
    });
    assert.equal(answer.status, 403, what);
    assert.match(answer.body.error, error, what);
  }
  const read = await send("/api/graph?file=assets/graphs/MenuFade.json", { headers: { host: `fendra.example:${port}` } });
  assert.equal(read.status, 403, "a rebound page cannot read the graphs either");
  assert.deepEqual(await snapshot(), before);
});

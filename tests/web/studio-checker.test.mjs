// Kinetra Studio's graph check, the WebAssembly build of the graph reader and check, says what
// `kinetra_graph check` says of the same file, line for line, and ties each line to the nodes it names;
// a graph it passes comes back as `kinetra_graph format` writes it.
// FENDRA_WEB_BUILD names the web build's folder, FENDRA_DEV_BUILD the developer build's (build/dev).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cp, mkdir, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, test } from "node:test";
import { loadChecker } from "../../tools/studio/node-checker.mjs";

const checkout = resolve(import.meta.dirname, "../..");
const web = resolve(process.env.FENDRA_WEB_BUILD ?? join(checkout, "build/web"));
const tool = join(resolve(process.env.FENDRA_DEV_BUILD ?? join(checkout, "build/dev")), "animgraph/kinetra_graph");
const namesFile = join(checkout, "assets/interface/GraphCallbackNames.json");
let checker;
let folder;

before(async () => {
  checker = await loadChecker(join(web, "studio/kinetra_studio_check.js"));
  folder = await mkdtemp(join(tmpdir(), "fendra-studio-check-"));
  await mkdir(join(folder, "assets/graphs"), { recursive: true });
});

after(() => rm(folder, { recursive: true, force: true }));

// What kinetra_graph check prints on standard error for the file, line by line.
function toolLines(file) {
  try {
    execFileSync(tool, ["check", "--names", namesFile, file], { cwd: folder, stdio: ["ignore", "ignore", "pipe"] });
    return [];
  } catch (failed) {
    return failed.stderr.toString().split("\n").filter((line) => line !== "");
  }
}

const menuFade = async () => JSON.parse(await readFile(join(checkout, "assets/graphs/MenuFade.json"), "utf8"));

test("the studio's check says what kinetra_graph check says, naming the nodes", async () => {
  const cases = [
    ["a loop of links", (graph) => graph.nodes[4].completePort.connectedData.push(graph.nodes[3].id), [[3, 4]]],
    ["an unknown kind", (graph) => { graph.nodes[2].kind = "SpinTween"; }, [[2]]],
    ["a mistyped field", (graph) => { graph.nodes[1].duration = "long"; }, [[1]]],
    ["a missing field", (graph) => { delete graph.nodes[1].ease; }, [[1]]],
    ["an unknown ease", (graph) => { graph.nodes[1].ease = "OutWobble"; }, [[1]]],
    ["a link to no node", (graph) => graph.nodes[2].completePort.connectedData.push("gone"), [[2]]],
    ["two nodes with one ID", (graph) => { graph.nodes[2].id = graph.nodes[1].id; }, [[1, 2]]],
    ["a node without an ID", (graph) => { graph.nodes[2].id = 7; }, [[2]]],
    ["a sound the game has not", (graph) => graph.nodes.push({
      kind: "EventCallbackNode", nodeName: "Ping", id: "ping", nodePosition: [0, 500],
      enterPort: { portName: "Enter", id: "ping-in", capacity: "Multi", connectedData: [] },
      onEnterEvent: [{ action: "PlaySound", sound: "Ping" }],
    }), [[5]]],
    ["text that is not JSON", () => "{\"type\": ", [[]]],
  ];
  for (const [what, damage, nodes] of cases) {
    const graph = await menuFade();
    const damaged = damage(graph);
    const text = typeof damaged === "string" ? damaged : JSON.stringify(graph, null, 2);
    const file = "assets/graphs/Damaged.json";
    await writeFile(join(folder, file), text);
    const answer = checker.check(file, text, await readFile(namesFile, "utf8"));
    assert.deepEqual(answer.messages.map((message) => message.text), toolLines(file), what);
    assert.ok(answer.messages.length > 0, what);
    assert.deepEqual(answer.messages.map((message) => message.nodes), nodes, what);
    if (answer.messages.some((message) => message.level === "error")) assert.equal(answer.text, "", what);
  }
});

test("a graph the check passes comes back in the form kinetra_graph format writes", async () => {
  const compact = JSON.stringify(await menuFade());
  const file = "assets/graphs/Compact.json";
  await writeFile(join(folder, file), compact);
  const answer = checker.check(file, compact, await readFile(namesFile, "utf8"));
  assert.deepEqual(answer.messages, []);
  execFileSync(tool, ["format", file], { cwd: folder });
  assert.equal(answer.text, await readFile(join(folder, file), "utf8"));
  assert.equal(answer.text, await readFile(join(checkout, "assets/graphs/MenuFade.json"), "utf8"));
});

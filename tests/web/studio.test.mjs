// Kinetra Studio in headless Chromium, on a copy of the assets: a designer opens MenuFade, changes a
// tween's duration and sees the game's preview replay it on the Pause page, saves and finds the file
// changed on disk, in the graph files' form, and a freshly started game playing it; a link that makes a
// loop is refused on the nodes it joins, and nothing is saved.
// FENDRA_WEB_BUILD names the web build's folder (the game's site and the graph check).
import assert from "node:assert/strict";
import { cp, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, beforeEach, test } from "node:test";
import { chromium } from "playwright-core";
import { startStudio } from "../../tools/studio/server.mjs";

const build = resolve(process.env.FENDRA_WEB_BUILD ?? "build/web");
const checkout = resolve(import.meta.dirname, "../..");
const original = await readFile(join(checkout, "assets/graphs/MenuFade.json"), "utf8");
const Damaged = '{"type": "AnimationGraph", "nodes": [\n';
let folder;
let assets;
let server;
let browser;
let address;

before(async () => {
  folder = await mkdtemp(join(tmpdir(), "fendra-studio-page-"));
  assets = join(folder, "assets");
  await cp(join(checkout, "assets"), assets, { recursive: true });
  await writeFile(join(assets, "graphs/Damaged.json"), Damaged);
  server = await startStudio({ assets, build });
  address = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath: process.env.FENDRA_CHROMIUM ?? "/usr/bin/chromium",
    args: ["--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
  await rm(folder, { recursive: true, force: true });
});

beforeEach(async () => {
  await cp(join(checkout, "assets/graphs/MenuFade.json"), join(assets, "graphs/MenuFade.json"));
});

const savedMenuFade = () => readFile(join(assets, "graphs/MenuFade.json"), "utf8");

async function openStudio() {
  const context = await browser.newContext({ viewport: { width: 1440, height: 860 } });
  const page = await context.newPage();
  const errors = [];
  const lines = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  page.on("console", (message) => lines.push(message.text()));
  await page.goto(address + "#MenuFade");
  await page.waitForSelector("body[data-ready]", { timeout: 120000 }).catch(async (error) => {
    throw new Error(`${error.message}; the preview says "${await page.locator("#preview-status").textContent()}"; the log:\n${lines.join("\n")}`);
  });
  return { context, page, errors };
}

// The preview's latest replay once it has played in and out: {run, phase, enterSeconds}.
async function replayAfter(page, run) {
  const status = page.locator("#preview-status");
  await page.waitForFunction((run) => {
    const { dataset } = document.querySelector("#preview-status");
    return Number(dataset.run) > run && dataset.phase === "done";
  }, run, { timeout: 30000 }).catch(async (error) => {
    throw new Error(`${error.message}; the preview says: ${await status.textContent()}`);
  });
  return { run: Number(await status.getAttribute("data-run")), enterSeconds: Number(await status.getAttribute("data-enter-seconds")),
    text: await status.textContent() };
}

const node = (page, index) => page.locator(`g.node[data-index="${index}"]`);

test("a changed duration replays in the preview, saves to disk and plays in a fresh game", async () => {
  const { context, page, errors } = await openStudio();
  const first = await replayAfter(page, 0);
  assert.equal(first.run, 1);
  assert.match(first.text, /on Pause, played/);
  assert.ok(first.enterSeconds < 1, `MenuFade enters in under a second: ${first.text}`);

  await node(page, 2).locator(".box").click();
  const targets = await page.locator('#field-editor [data-field="target"] datalist option').evaluateAll((options) => options.map((option) => option.value));
  assert.ok(targets.includes("Panel/Resume") && targets.includes(""), `Grow's target is offered the Pause page's objects: ${targets}`);

  await node(page, 1).locator(".box").click();
  assert.equal(await page.locator("#field-editor h2").textContent(), "Fade In");
  await page.fill('#field-editor [data-field="duration"] input', "1.5");
  assert.match(await node(page, 1).textContent(), /1\.5 s · OutQuad/);
  const replayed = await replayAfter(page, first.run);
  // Tweens sum their frames' times in single precision, so a 1.5 s tween can end a hair early
  // by the page's double-precision clock.
  assert.ok(replayed.enterSeconds >= 1.49, `the longer fade in plays: ${replayed.text}`);
  assert.equal(await savedMenuFade(), original, "nothing is written before saving");

  await page.click("#save");
  await page.waitForFunction(() => document.querySelector("#save-status").textContent.startsWith("Saved"));
  const saved = await savedMenuFade();
  const changed = original.split("\n").map((line, i) => [line, saved.split("\n")[i]]).filter(([a, b]) => a !== b);
  assert.deepEqual(changed, [['      "duration": 0.25,', '      "duration": 1.5,']]);
  assert.ok(await page.locator("#save").isDisabled());
  assert.equal(await readFile(join(checkout, "assets/graphs/MenuFade.json"), "utf8"), original, "the checkout's file is untouched");

  await page.click("#reload-game");
  const fresh = await replayAfter(page, 0);
  assert.equal(fresh.run, 1, "a new game");
  assert.ok(fresh.enterSeconds >= 1.5, `the new game plays the saved graph: ${fresh.text}`);
  assert.deepEqual(errors, []);
  await context.close();
});

test("a link that makes a loop is refused on its nodes, and nothing is saved", async () => {
  const { context, page, errors } = await openStudio();
  const first = await replayAfter(page, 0);

  // Fade Out's "Complete" back onto the Exit clip, which enters Fade Out.
  const port = node(page, 4).locator('circle.port[data-field="completePort"]');
  const from = await port.boundingBox();
  const to = await node(page, 3).locator(".box").boundingBox();
  await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
  await page.mouse.down();
  await page.mouse.move(to.x + to.width / 2, to.y + to.height / 2, { steps: 8 });
  await page.mouse.up();

  for (const index of [3, 4]) assert.match(await node(page, index).getAttribute("class"), /has-error/, `node ${index}`);
  assert.equal(await node(page, 1).getAttribute("class").then((names) => names.includes("has-error")), false);
  const callout = (await page.locator(".callout.error").first().locator("text").allTextContents()).join(" ");
  assert.match(callout, /its "Enter" output reaches a loop of main-output links: "Fade Out" -> "Exit" -> "Fade Out"/,
    "the box names the nodes of the loop by their names");
  assert.match(await page.locator("#problems li.error").textContent(), /MenuFade.json: node "d6e5e054-73c4-44ff-88c1-0c3220949ec2" \(Animation Clip\): its "Enter" output reaches a loop/);
  assert.match(await page.locator("#check-status").textContent(), /1 problem/);
  assert.ok(await page.locator("#save").isDisabled());
  assert.match(await page.locator("#save-status").textContent(), /Fix the problems in red before saving/);

  await page.keyboard.press("Control+s");
  await page.waitForTimeout(500);
  assert.equal(await savedMenuFade(), original);
  assert.equal(Number(await page.locator("#preview-status").getAttribute("data-run")), first.run, "a refused graph is not played");

  // A link is clicked on its line, halfway along it.
  const middle = await page.locator("path.link-hit[data-from='4']").evaluate((path) => {
    const point = path.getPointAtLength(path.getTotalLength() / 2);
    const screen = path.getScreenCTM();
    return { x: point.x * screen.a + screen.e, y: point.y * screen.d + screen.f };
  });
  await page.mouse.click(middle.x, middle.y);
  await page.click("#delete-link");
  assert.match(await page.locator("#check-status").textContent(), /passes/);
  assert.equal(await page.locator("g.node.has-error").count(), 0);
  assert.deepEqual(errors, []);
  await context.close();
});

test("a node added from the menu is edited with typed inputs, saved, and deleted again to the file as it was", async () => {
  const { context, page, errors } = await openStudio();
  await page.selectOption("#add-kind", "GraphicColorTween");
  const added = node(page, 5);
  assert.match(await added.textContent(), /Graphic Color/);
  assert.equal(await page.locator("#field-editor .kind-line").textContent(), "Graphic Color · GraphicColorTween");
  await page.fill('#field-editor [data-field="nodeName"] input', "Flash");
  await page.selectOption('#field-editor [data-field="ease"] select', "OutBounce");
  await page.fill('#field-editor [data-field="to"] input[type="color"]', "#ff8000");
  await page.fill('#field-editor [data-field="to"] input.alpha', "0.5");
  await page.fill('#field-editor [data-field="loopCount"] input', "2");
  assert.deepEqual(await page.locator('#field-editor [data-field="ease"] option').allTextContents().then((eases) => eases.slice(0, 3)),
    ["Linear", "InSine", "OutSine"], "the engine's eases");

  const port = node(page, 0).locator('circle.port[data-field="enterPort"]');
  const from = await port.boundingBox();
  const to = await added.locator(".box").boundingBox();
  await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
  await page.mouse.down();
  await page.mouse.move(to.x + 20, to.y + 20, { steps: 8 });
  await page.mouse.up();
  assert.equal(await page.locator("path.link-hit[data-from='0']").count(), 3);
  assert.match(await page.locator("#check-status").textContent(), /passes/);

  await page.click("#save");
  await page.waitForFunction(() => document.querySelector("#save-status").textContent.startsWith("Saved"));
  const saved = JSON.parse(await savedMenuFade());
  const flash = saved.nodes[5];
  assert.equal(flash.nodeName, "Flash");
  assert.equal(flash.ease, "OutBounce");
  assert.deepEqual(flash.to, [1, 0.502, 0, 0.5]);
  assert.equal(flash.loopCount, 2);
  assert.ok(saved.nodes[0].enterPort.connectedData.includes(flash.id));

  await added.locator(".box").click();
  await page.keyboard.press("Delete");
  assert.equal(await page.locator("g.node").count(), 5);
  await page.click("#save");
  await page.waitForFunction(() => document.querySelector("#save-status").textContent.startsWith("Saved"));
  assert.equal(await savedMenuFade(), original, "the link to the deleted node went with it");
  assert.deepEqual(errors, []);
  await context.close();
});

test("a damaged graph file opens with the check's error and nothing to draw or save", async () => {
  const { context, page, errors } = await openStudio();
  await page.click("#graphs button[data-file='assets/graphs/Damaged.json']");
  await page.waitForFunction(() => document.querySelector("#title-file").textContent.startsWith("assets/graphs/Damaged.json"));
  assert.match(await page.locator("#problems li.error").textContent(), /^assets\/graphs\/Damaged.json: .*parse error/);
  assert.equal(await page.locator("g.node").count(), 0);
  assert.ok(await page.locator("#save").isDisabled());
  assert.ok(await page.locator("#add-kind").isDisabled());
  assert.equal(await readFile(join(assets, "graphs/Damaged.json"), "utf8"), Damaged);
  assert.deepEqual(errors, []);
  await context.close();
});

// The web build in headless Chromium: the page served on 127.0.0.1 reaches its first frame without an
// error, draws the game, hears touches and keys, and keeps a won level across a reload.
// Run by scripts/test.sh; FENDRA_WEB_BUILD names the folder of the built page.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { chromium } from "playwright-core";
import { serve } from "../../scripts/serve-web.mjs";

const viewport = { width: 540, height: 960 };
let server;
let browser;
let address;

before(async () => {
  server = await serve(process.env.FENDRA_WEB_BUILD ?? "build/web");
  address = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath: process.env.FENDRA_CHROMIUM ?? "/usr/bin/chromium",
    args: ["--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A page with the game's trace in its log, one parsed JSON object per trace line.
async function openGame(context, { scaleFactor } = {}) {
  const page = await context.newPage();
  const run = { page, lines: [], trace: [], errors: [] };
  page.on("console", (message) => {
    const text = message.text();
    run.lines.push(text);
    if (message.type() === "error") run.errors.push(text);
    if (text.startsWith("{")) run.trace.push(JSON.parse(text));
  });
  page.on("pageerror", (error) => run.errors.push(String(error)));
  await page.goto(address + "?trace=/dev/stdout");
  run.firstFrame = await waitFor(run, (line) => line.startsWith("First frame "));
  return run;
}

// Waits until a log line matches; returns it.
async function waitFor(run, matches, timeout = 20000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const line = run.lines.find(matches);
    if (line) return line;
    assert.ok(Date.now() < deadline, "gave up waiting; the log so far:\n" + run.lines.join("\n"));
    await run.page.waitForTimeout(50);
  }
}

async function waitForTrace(run, matches, timeout = 20000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const index = run.trace.findIndex(matches);
    if (index >= 0) return index;
    assert.ok(Date.now() < deadline, "no such trace line; the trace so far:\n" + run.trace.map((l) => JSON.stringify(l)).join("\n"));
    await run.page.waitForTimeout(50);
  }
}

// Distinct colours in a screenshot, counted by the browser itself.
async function coloursIn(page, png) {
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 97) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen.size;
  }, png.toString("base64"));
}

// The state of the game's Web Audio context: "suspended" until a gesture lets it play.
function soundState(page) {
  return page.evaluate(() => AL.currentCtx.audioCtx.state);
}

// Makes the page hidden, as switching tabs or apps would, or visible again.
async function setHidden(page, hidden) {
  await page.evaluate((hidden) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => hidden });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (hidden ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

test("the page shows the game, hears touches and keys, starts sound on a touch, and a won level survives a reload", async () => {
  const context = await browser.newContext({ viewport, hasTouch: true });
  const run = await openGame(context);
  const { page } = run;

  console.log(`# ${run.firstFrame}`);
  const colours = await coloursIn(page, await page.screenshot());
  assert.ok(colours > 8, `the screenshot looks blank (${colours} colours)`);

  assert.notEqual(await soundState(page), "running", "sound before any gesture");
  await page.touchscreen.tap(270, 480);
  await waitForTrace(run, (line) => line.type === "input" && line.event === "pointer_down" && line.pointer >= 1);
  await waitForTrace(run, (line) => line.type === "input" && line.event === "pointer_up");
  await page.waitForFunction(() => AL.currentCtx.audioCtx.state === "running");

  await page.keyboard.down("Shift");
  await page.waitForTimeout(100);
  await page.keyboard.press("KeyS");
  await waitForTrace(run, (line) => line.type === "game_state" && line.state === "GameState_InGame");
  await page.keyboard.press("KeyW");
  await waitForTrace(run, (line) => line.type === "game_state" && line.state === "GameState_WinGame");
  await page.keyboard.up("Shift");
  const saved = await waitForTrace(run, (line) => line.type === "save" && line.written.includes("CurrentLevelIndexStoreKey"));
  await waitForTrace(run, (line, index) => index > saved && line.type === "save_flush" && line.ok);
  const level = await page.evaluate(() => Module.ccall("fendra_saved_int", "number", ["string", "number"], ["CurrentLevelIndexStoreKey", 0]));
  assert.equal(level, 2);

  await page.reload();
  run.lines.length = 0;
  await waitFor(run, (line) => line.startsWith("First frame "));
  const reloaded = await page.evaluate(() => Module.ccall("fendra_saved_int", "number", ["string", "number"], ["CurrentLevelIndexStoreKey", 0]));
  assert.equal(reloaded, 2, "the level won before the reload");
  assert.deepEqual(run.errors, []);
  await context.close();
});

test("a hidden page is focus lost: the game saves, flushes, falls silent and reports its frames", async () => {
  const context = await browser.newContext({ viewport, hasTouch: true });
  const run = await openGame(context);
  await run.page.waitForTimeout(3000);
  const flushesBefore = run.trace.filter((line) => line.type === "save_flush").length;
  await setHidden(run.page, true);
  const stats = await waitFor(run, (line) => line.startsWith("Window run: "));
  await waitForTrace(run, (line) => line.type === "save_flush" && run.trace.filter((l) => l.type === "save_flush").length > flushesBefore);
  console.log(`# ${stats}`);
  await run.page.waitForFunction(() => AL.currentCtx.audioCtx.state === "suspended");
  await setHidden(run.page, false);
  assert.deepEqual(run.errors, []);
  await context.close();
});

test("the canvas fills the page at the screen's pixel density", async () => {
  const context = await browser.newContext({ viewport: { width: 400, height: 800 }, deviceScaleFactor: 2, hasTouch: true });
  const run = await openGame(context);
  const size = () => run.page.evaluate(() => { const c = document.getElementById("canvas"); return [c.width, c.height, c.clientWidth, c.clientHeight]; });
  assert.deepEqual(await size(), [800, 1600, 400, 800]);
  await run.page.setViewportSize({ width: 360, height: 720 });
  await run.page.waitForTimeout(300);
  assert.deepEqual(await size(), [720, 1440, 360, 720]);
  assert.deepEqual(run.errors, []);
  await context.close();
});

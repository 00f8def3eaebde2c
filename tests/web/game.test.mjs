// The web build in headless Chromium: the page served on 127.0.0.1 reaches its first frame without an
// error, draws the game, hears touches and keys, keeps a won level across a reload, and is won by taps
// alone; its wasm stays small enough for a phone's download.
// Run by scripts/test.sh; FENDRA_WEB_BUILD names the folder of the built page.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { gzipSync } from "node:zlib";
import { chromium } from "playwright-core";
import { serve } from "../../scripts/serve-web.mjs";

const build = process.env.FENDRA_WEB_BUILD ?? "build/web";
const viewport = { width: 540, height: 960 };
let server;
let browser;
let address;

before(async () => {
  server = await serve(build);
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

// The level saved in the page's store.
function savedLevel(page) {
  return page.evaluate(() => Module.ccall("fendra_saved_int", "number", ["string", "number"], ["CurrentLevelIndexStoreKey", 0]));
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
  assert.equal(await savedLevel(page), 2);

  await page.reload();
  run.lines.length = 0;
  await waitFor(run, (line) => line.startsWith("First frame "));
  assert.equal(await savedLevel(page), 2, "the level won before the reload");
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

test("level 1 is won by touches alone, tapping at the enemy at a steady pace, and the next level is saved", async () => {
  const context = await browser.newContext({ viewport, hasTouch: true });
  const run = await openGame(context);
  const { page } = run;
  await waitForTrace(run, (line) => line.type === "menu" && line.name === "Start" && line.action === "open");
  // The touch screen itself, as a phone's would report a finger: down, held 50 ms, up.
  const touches = await context.newCDPSession(page);
  const enemy = { x: viewport.width / 2, y: viewport.height / 2 };
  const won = (line) => line.type === "game_state" && line.state === "GameState_WinGame";
  const lost = (line) => line.type === "game_state" && line.state === "GameState_LoseGame";
  // Taps go on until the win, whatever the fight's balance; a player who keeps tapping wins level 1 in
  // about half a minute of game time, which the browser plays in real time.
  const tapEvery = 500;
  const started = Date.now();
  let taps = 0;
  while (!run.trace.some(won)) {
    assert.ok(Date.now() - started < 120000 && !run.trace.some(lost), `no win after ${taps} taps; the trace's last lines:\n` +
      run.trace.slice(-20).map((line) => JSON.stringify(line)).join("\n"));
    await touches.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [enemy] });
    await page.waitForTimeout(50);
    await touches.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    ++taps;
    await page.waitForTimeout(Math.max(0, started + taps * tapEvery - Date.now()));
  }
  const win = run.trace[run.trace.findIndex(won)];
  console.log(`# won after ${taps} taps, ${win.time.toFixed(1)} s of game time, ${((Date.now() - started) / 1000).toFixed(1)} s of wall time`);

  // The win is switched to inside the enemy's last hit, before that hit's own line is written.
  await waitForTrace(run, (line) => line.type === "damage_taken" && line.fighter === "Enemy" && line.dead);
  await waitForTrace(run, (line) => line.type === "menu" && line.name === "Win" && line.action === "open");
  const saved = await waitForTrace(run, (line) => line.type === "save" && line.written.includes("CurrentLevelIndexStoreKey"));
  await waitForTrace(run, (line, index) => index > saved && line.type === "save_flush" && line.ok);
  assert.equal(await savedLevel(page), 2, "the won level is saved as the next one");

  // By now the game has read every touch sent before the win.
  const presses = run.trace.filter((line) => line.type === "input" && line.event === "pointer_down");
  assert.ok(presses.length >= taps, "every touch reached the game");
  assert.ok(presses.every((line) => line.pointer >= 1), "touches arrive as fingers, never also as the mouse");
  assert.equal(run.trace.filter((line) => line.type === "game_state" && line.state === "GameState_InGame").length, 1);
  assert.ok(run.trace.some((line) => line.type === "punch_impact" && line.connected), "the taps punched the enemy");
  assert.deepEqual(run.errors, []);
  await context.close();
});

test("the wasm stays under 2 MB gzipped", async () => {
  const wasm = await readFile(join(build, "fendra.wasm"));
  const gzipped = gzipSync(wasm).length;
  console.log(`# fendra.wasm: ${wasm.length} B, ${gzipped} B gzipped`);
  assert.ok(gzipped < 2 * 1024 * 1024, `fendra.wasm is ${gzipped} B gzipped`);
});

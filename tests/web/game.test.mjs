// The web build in headless Chromium: the page served on 127.0.0.1 reaches its first frame without an
// error, draws the game at no more than 2 pixels to a CSS pixel, hears touches and keys, keeps a won
// level and its coins across a reload, and is won by taps alone; links carrying any parameters open
// it, a published page honours no developer switch, errors that stop it stay on the page, writes
// refused by a full quota or a cleared site come through later, a lost WebGL context comes back drawn,
// and a second visit plays offline; its wasm stays small enough for a phone's download.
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
  server = await serve(join(build, "site"));
  address = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath: process.env.FENDRA_CHROMIUM ?? "/usr/bin/chromium",
    // fendra.example stands for the published page's host, which is not the developer's machine.
    args: ["--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
      "--host-resolver-rules=MAP fendra.example 127.0.0.1"],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A page with the game's trace in its log, one parsed JSON object per trace line.
async function openGame(context, { query = "?trace=/dev/stdout" } = {}) {
  const page = await context.newPage();
  const run = { page, lines: [], trace: [], errors: [] };
  page.on("console", (message) => {
    const text = message.text();
    run.lines.push(text);
    if (message.type() === "error") run.errors.push(text);
    if (text.startsWith("{")) run.trace.push(JSON.parse(text));
  });
  page.on("pageerror", (error) => run.errors.push(String(error)));
  await page.goto(address + query);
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

// The whole number saved under `key` in the page's store.
function savedInt(page, key) {
  return page.evaluate((key) => Module.ccall("fendra_saved_int", "number", ["string", "number"], [key, 0]), key);
}

// The level saved in the page's store.
function savedLevel(page) {
  return savedInt(page, "CurrentLevelIndexStoreKey");
}

const CoinsKey = "CurrentWalletValueMoney";

// Starts a level as a player does, by tapping at the enemy once the start page is up.
async function startByTap(run) {
  await waitForTrace(run, (line) => line.type === "splash" && line.phase === "done");
  await run.page.touchscreen.tap(viewport.width / 2, viewport.height / 2);
  await waitForTrace(run, (line) => line.type === "game_state" && line.state === "GameState_InGame");
}

// Starts a level and wins it at once, through the debug keys.
async function winByDebugKeys(run) {
  await startByTap(run);
  await run.page.keyboard.down("Shift");
  await run.page.waitForTimeout(100);
  await run.page.keyboard.press("KeyW");
  await waitForTrace(run, (line) => line.type === "game_state" && line.state === "GameState_WinGame");
  await run.page.keyboard.up("Shift");
}

// The index of the first flush that began after the trace line at `index` and ended as `ok` says.
function flushAfter(run, index, ok) {
  return waitForTrace(run, (line, at) => at > index && line.type === "save_flush" && line.ok === ok);
}

async function reloadGame(run) {
  run.lines.length = 0;
  run.trace.length = 0;
  await run.page.reload();
  await waitFor(run, (line) => line.startsWith("First frame "));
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

// The state of the game's Web Audio context: "none" until a gesture lets the game make it.
function soundState(page) {
  return page.evaluate(() => (typeof AL == "undefined" || !AL.currentCtx ? "none" : AL.currentCtx.audioCtx.state));
}

function soundRunning(page) {
  return page.waitForFunction(() => typeof AL != "undefined" && AL.currentCtx && AL.currentCtx.audioCtx.state === "running");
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
  await soundRunning(page);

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
  await run.page.touchscreen.tap(20, 480);
  await soundRunning(run.page);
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

test("a normal visit warns of no audio context before or after the first tap, and the music plays after it", async () => {
  const context = await browser.newContext({ viewport, hasTouch: true });
  const page = await context.newPage();
  // The browser's own warnings come through its log, not the page's console.
  const browserLog = await context.newCDPSession(page);
  const warnings = [];
  browserLog.on("Log.entryAdded", ({ entry }) => warnings.push(`${entry.level}: ${entry.text}`));
  await browserLog.send("Log.enable");
  const run = { page, lines: [], trace: [], errors: [] };
  page.on("console", (message) => {
    run.lines.push(message.text());
    if (message.type() === "error") run.errors.push(message.text());
  });
  await page.goto(address);
  await waitFor(run, (line) => line.startsWith("First frame "));
  await page.waitForTimeout(1000);
  const audioWarnings = () => [...warnings, ...run.lines].filter((line) => /AudioContext/i.test(line));
  assert.deepEqual(audioWarnings(), [], "before the first tap");
  assert.equal(await soundState(page), "none", "no sound is made before a gesture");

  await page.touchscreen.tap(20, 480);
  await soundRunning(page);
  await page.waitForFunction(() => Object.values(AL.currentCtx.sources).some((source) => source.state === 0x1012 /* AL_PLAYING */ && source.looping), null, { timeout: 20000 });
  await page.waitForTimeout(500);
  assert.deepEqual(audioWarnings(), [], "after the first tap");
  assert.deepEqual(run.errors, []);
  await context.close();
});

test("the canvas fills the page at the screen's pixel density", async () => {
  const context = await browser.newContext({ viewport: { width: 400, height: 800 }, deviceScaleFactor: 2, hasTouch: true });
  const run = await openGame(context);
  const size = () => run.page.evaluate(() => { const c = document.getElementById("canvas"); return [c.width, c.height, c.clientWidth, c.clientHeight]; });
  assert.deepEqual(await size(), [800, 1600, 400, 800]);
  await run.page.setViewportSize({ width: 360, height: 720 });
  // SDL sizes the canvas on the resize, the game refits it on its next frame.
  await run.page.waitForFunction(() => document.getElementById("canvas").width === 720);
  assert.deepEqual(await size(), [720, 1440, 360, 720]);
  assert.deepEqual(run.errors, []);
  await context.close();
});

test("on a screen of pixel ratio 3 the canvas draws 2 pixels to a CSS pixel, and a tap or a click presses the button under it", async () => {
  const context = await browser.newContext({ viewport, deviceScaleFactor: 3, hasTouch: true });
  const run = await openGame(context);
  const { page } = run;
  const size = () => page.evaluate(() => { const c = document.getElementById("canvas"); return [c.width, c.height, c.clientWidth, c.clientHeight]; });
  assert.deepEqual(await size(), [1080, 1920, 540, 960]);
  await waitForTrace(run, (line) => line.type === "splash" && line.phase === "done");

  // The game counts pointers in the buffer's pixels, y up from the bottom.
  const pressed = async (press, at, object) => {
    const from = run.trace.length;
    await press(at.x, at.y);
    const button = await waitForTrace(run, (line, index) => index >= from && line.type === "button");
    assert.equal(run.trace[button].object, object);
    const down = run.trace.slice(from).find((line) => line.type === "input" && line.event === "pointer_down");
    assert.ok(Math.abs(down.x - 2 * at.x) <= 2 && Math.abs(down.y - 2 * (viewport.height - at.y)) <= 2,
      `pressed at ${down.x}, ${down.y} for ${at.x}, ${at.y}`);
  };
  await pressed((x, y) => page.touchscreen.tap(x, y), { x: 487, y: 55 }, "Settings Button");
  await waitForTrace(run, (line) => line.type === "widget_state" && line.widget === "Settings" && line.state === "Active");
  // A player's click spans frames: the pointer comes over the button, goes down, comes up.
  const click = async (x, y) => {
    for (const [act, event] of [[() => page.mouse.move(x, y), "pointer_move"], [() => page.mouse.down(), "pointer_down"]]) {
      const from = run.trace.length;
      await act();
      await waitForTrace(run, (line, index) => index >= from && line.type === "input" && line.event === event);
    }
    await page.mouse.up();
  };
  await pressed(click, { x: 270, y: 680 }, "Close");

  await page.setViewportSize({ width: 360, height: 720 });
  await page.waitForFunction(() => document.getElementById("canvas").width === 720);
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

test("links with any parameters open the game, and a published page honours no developer switch and logs nothing of the game's", async () => {
  const context = await browser.newContext({ viewport, hasTouch: true });
  const run = await openGame(context, { query: "?fbclid=IwAR0x&utm_source=news&trace=/dev/stdout" });
  await waitForTrace(run, (line) => line.type === "menu" && line.name === "Start" && line.action === "open");

  const published = await context.newPage();
  const messages = [];
  published.on("console", (message) => messages.push(`${message.type()}: ${message.text()}`));
  published.on("pageerror", (error) => messages.push(`pageerror: ${error}`));
  await published.goto(`http://fendra.example:${server.address().port}/?bot&trace=/dev/stdout&fbclid=x`);
  await published.waitForFunction(() => document.getElementById("loading").hidden && typeof Module.ccall === "function");
  await published.waitForTimeout(1000);
  assert.deepEqual(messages, ["warning: Developer switches work only on a page served from this machine; left out: bot, trace"]);
  assert.deepEqual(run.errors, []);
  await context.close();
});

test("start-up faults are told on the page: a refused parameter in a message that stays, a browser without IndexedDB in a notice", async () => {
  const context = await browser.newContext({ viewport, hasTouch: true });
  const page = await context.newPage();
  await page.goto(address + "?frames=many");
  const message = page.locator("#message");
  await message.waitFor({ state: "visible" });
  assert.match(await message.innerText(), /could not start[\s\S]*--frames/);
  await page.waitForTimeout(500);
  assert.ok(await message.isVisible(), "the message stays");

  const storeless = await context.newPage();
  await storeless.addInitScript(() => Object.defineProperty(window, "indexedDB", { value: undefined }));
  await storeless.goto(address);
  await storeless.locator("#notice").waitFor({ state: "visible" });
  assert.match(await storeless.locator("#notice").innerText(), /does not let the game keep your progress/);
  assert.ok(await storeless.locator("#loading").isHidden(), "the game plays on");
  await context.close();
});

test("a won level's coins survive a reload and a new browser on the same profile", async () => {
  const context = await browser.newContext({ viewport, hasTouch: true });
  const run = await openGame(context);
  const { page } = run;
  await startByTap(run);
  // Punches that land earn coins; the debug key then ends the level as a win.
  const touches = await context.newCDPSession(page);
  for (let tap = 0; tap < 40 && !run.trace.some((line) => line.type === "punch_impact" && line.connected); ++tap) {
    await touches.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: viewport.width / 2, y: viewport.height / 2 }] });
    await page.waitForTimeout(50);
    await touches.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await page.waitForTimeout(450);
  }
  await page.keyboard.down("Shift");
  await page.waitForTimeout(100);
  await page.keyboard.press("KeyW");
  await page.waitForTimeout(100);
  await page.keyboard.up("Shift");
  await waitForTrace(run, (line) => line.type === "game_state" && line.state === "GameState_WinGame");
  const saved = await waitForTrace(run, (line) => line.type === "save" && line.written.includes(CoinsKey));
  await flushAfter(run, saved, true);
  const coins = await savedInt(page, CoinsKey);
  assert.ok(coins > 0, "the landed punches earned coins");

  await reloadGame(run);
  assert.equal(await savedInt(page, CoinsKey), coins, "coins after a reload");
  const state = await context.storageState({ indexedDB: true });
  await context.close();

  const again = await browser.newContext({ viewport, hasTouch: true, storageState: state });
  const reopened = await openGame(again);
  assert.equal(await savedInt(reopened.page, CoinsKey), coins, "coins in a new browser");
  assert.equal(await savedLevel(reopened.page), 2);
  await again.close();
});

test("writes refused as by a full quota, or lost to a cleared site, are made later, and the player is told once", async () => {
  const context = await browser.newContext({ viewport, hasTouch: true });
  const run = await openGame(context);
  const { page } = run;
  const storage = await context.newCDPSession(page);
  const origin = new URL(address).origin;
  await startByTap(run);
  // Chromium's own quota lets a save of the same size through, so the store refuses as a full one does.
  await page.evaluate(() => {
    const put = IDBObjectStore.prototype.put;
    window.fendraLiftQuota = () => { IDBObjectStore.prototype.put = put; };
    const notice = Module.fendraPage.notice;
    window.fendraNotices = 0;
    Module.fendraPage.notice = (text) => { ++window.fendraNotices; notice(text); };
    IDBObjectStore.prototype.put = function () { throw new DOMException("The quota has been exceeded.", "QuotaExceededError"); };
  });
  await page.keyboard.down("Shift");
  await page.waitForTimeout(100);
  await page.keyboard.press("KeyW");
  await page.waitForTimeout(100);
  await page.keyboard.up("Shift");
  const saved = await waitForTrace(run, (line) => line.type === "save" && line.written.includes("CurrentLevelIndexStoreKey"));
  await flushAfter(run, saved, false);
  await page.locator("#notice").waitFor({ state: "visible" });
  assert.match(await page.locator("#notice").innerText(), /cannot be saved right now/);
  await page.waitForTimeout(1000);
  const failures = run.trace.filter((line) => line.type === "save_flush" && !line.ok).length;
  await page.evaluate(() => window.fendraLiftQuota());
  const hidden = run.trace.length;
  await setHidden(page, true);
  await flushAfter(run, hidden - 1, true);
  await setHidden(page, false);
  assert.equal(await page.evaluate(() => window.fendraNotices), 1, "the player is told once");
  assert.ok(failures >= 2, `one failed write for the level, one for the coins (${failures})`);
  await reloadGame(run);
  assert.equal(await savedLevel(page), 2, "the win written once the quota was lifted");

  await storage.send("Storage.clearDataForOrigin", { origin, storageTypes: "indexeddb" });
  await winByDebugKeys(run);
  const again = await waitForTrace(run, (line) => line.type === "save" && line.written.includes("CurrentLevelIndexStoreKey"));
  await flushAfter(run, again, true);
  await reloadGame(run);
  assert.equal(await savedLevel(page), 3, "the win written after the site's data was cleared");
  assert.deepEqual(run.errors, []);
  await context.close();
});

test("a lost WebGL context comes back drawn, the fight going on", async () => {
  const context = await browser.newContext({ viewport, hasTouch: true });
  const run = await openGame(context);
  const { page } = run;
  await startByTap(run);
  await page.evaluate(() => { window.fendraLoseContext = Module.ctx.getExtension("WEBGL_lose_context"); window.fendraLoseContext.loseContext(); });
  await page.waitForTimeout(300);
  await page.evaluate(() => window.fendraLoseContext.restoreContext());
  await page.waitForFunction(() => !Module.ctx.isContextLost());
  await page.waitForTimeout(500);
  const colours = await coloursIn(page, await page.screenshot());
  assert.ok(colours > 8, `the restored canvas looks blank (${colours} colours)`);
  assert.equal(run.trace.filter((line) => line.type === "game_state").at(-1).state, "GameState_InGame");
  assert.deepEqual(run.errors, []);
  await context.close();
});

test("a second visit opens the game with the server gone, from the service worker's cache", async () => {
  const own = await serve(join(build, "site"));
  const context = await browser.newContext({ viewport, hasTouch: true });
  const page = await context.newPage();
  const lines = [];
  page.on("console", (message) => lines.push(message.text()));
  await page.goto(`http://127.0.0.1:${own.address().port}/?trace=/dev/stdout`);
  await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active !== null && navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
  await new Promise((closed) => own.close(closed));
  own.closeAllConnections?.();
  lines.length = 0;
  await page.reload();
  await page.waitForFunction(() => document.getElementById("loading").hidden, null, { timeout: 20000 });
  assert.ok(lines.some((line) => line.startsWith("First frame ")), lines.join("\n"));
  await context.close();
});

test("the wasm stays under 2 MB gzipped", async () => {
  const wasm = await readFile(join(build, "fendra.wasm"));
  const gzipped = gzipSync(wasm).length;
  console.log(`# fendra.wasm: ${wasm.length} B, ${gzipped} B gzipped`);
  assert.ok(gzipped < 2 * 1024 * 1024, `fendra.wasm is ${gzipped} B gzipped`);
});

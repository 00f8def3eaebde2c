// Frame rate and frame cost of a page's animation frames on the phone, its CPU slowed: the game in a
// fight started and fought by touches at the enemy, or the floor drawing its triangles. Every
// requestAnimationFrame callback is timed in the page; callbacks of one frame share its timestamp and
// are summed into that frame's cost on the page's main thread. The CPU the whole browser, and its GPU
// process alone, spent over the same frames is read from its processes. For the game, its own figure of work a frame (the
// window loop's, which it reports on being hidden) is read before and after the fight, and the
// fight's share worked out.
import { firstFrame, Phone } from "./phone.mjs";
import { descendantsCpuSeconds } from "./process-cpu.mjs";

function timeAnimationFrames() {
  const request = window.requestAnimationFrame.bind(window);
  const frames = new Map();
  window.fendraFrames = { recording: false, frames };
  window.requestAnimationFrame = (callback) => request((time) => {
    const start = performance.now();
    try {
      callback(time);
    } finally {
      if (window.fendraFrames.recording) frames.set(time, (frames.get(time) ?? 0) + performance.now() - start);
    }
  });
}

const quantile = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;

// Figures of the frames recorded between `start` and `stop`.
function summarise(frames) {
  const times = [...frames.keys()].sort((a, b) => a - b);
  const intervals = times.slice(1).map((time, index) => time - times[index]).sort((a, b) => a - b);
  const costs = [...frames.values()].sort((a, b) => a - b);
  return {
    frames: times.length,
    fps: (1000 * (times.length - 1)) / (times.at(-1) - times[0]),
    intervalMedianMs: quantile(intervals, 0.5),
    intervalP95Ms: quantile(intervals, 0.95),
    costMeanMs: mean(costs),
    costP95Ms: quantile(costs, 0.95),
  };
}

// The browser's CPU over the frames is that of all its processes, the GPU process's drawing included.
async function record(page, seconds, during) {
  await page.evaluate(() => { window.fendraFrames.frames.clear(); window.fendraFrames.recording = true; });
  const cpuBefore = descendantsCpuSeconds();
  await during(seconds * 1000);
  const cpuAfter = descendantsCpuSeconds();
  const frames = await page.evaluate(() => { window.fendraFrames.recording = false; return [...window.fendraFrames.frames]; });
  const figures = summarise(new Map(frames));
  figures.browserCpuMs = (1000 * (cpuAfter.all - cpuBefore.all)) / figures.frames;
  figures.gpuProcessCpuMs = (1000 * (cpuAfter.gpu - cpuBefore.gpu)) / figures.frames;
  return figures;
}

// "Window run: N frames in S s (F fps), W ms of work a frame, ..." as frames and summed work.
function windowRun(line) {
  const match = line.match(/Window run: (\d+) frames in [0-9.]+ s \([0-9.]+ fps\), ([0-9.]+) ms of work a frame/);
  const frames = Number(match[1]);
  return { frames, workMs: Number(match[2]) * Math.max(0, frames - 1) };
}

// Makes the page hidden for a moment, as switching apps would, and returns the frames and work the
// game reports on it.
async function reportedWork(page, lines) {
  const reported = () => lines.filter((line) => line.startsWith("Window run: "));
  const count = reported().length;
  for (const hidden of [true, false]) {
    await page.evaluate((hidden) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => hidden });
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (hidden ? "hidden" : "visible") });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
  }
  await waitForLine(page, lines, () => reported().length > count);
  return windowRun(reported().at(-1));
}

async function openPhonePage(browser, address, pixelRatio) {
  const context = await browser.newContext({ ...Phone, deviceScaleFactor: pixelRatio });
  await context.addInitScript(timeAnimationFrames);
  const page = await context.newPage();
  const lines = [];
  page.on("console", (message) => lines.push(message.text()));
  await page.goto(address);
  await firstFrame(page);
  const canvas = await page.evaluate(() => { const c = document.getElementById("canvas"); return `${c.width}x${c.height}`; });
  return { context, page, lines, canvas };
}

async function waitForLine(page, lines, matches, timeout = 60000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const line = lines.find(matches);
    if (line) return line;
    if (Date.now() > deadline) throw new Error(`gave up waiting; the page's last lines:\n${lines.slice(-20).join("\n")}`);
    await page.waitForTimeout(50);
  }
}

const traced = (type, key, value) => (line) => line.startsWith("{") && line.includes(`"type":"${type}"`) && line.includes(`"${key}":"${value}"`);

// The game at `address` (served from the developer's host, so that it takes a trace) in a fight of
// `seconds`, tapping at the enemy twice a second as a player does; on the phone's screen, or one of
// its size at another pixel ratio.
export async function fightFrames(browser, address, { cpuRate, seconds, pixelRatio = Phone.deviceScaleFactor }) {
  const { context, page, lines, canvas } = await openPhonePage(browser, `${address}?trace=/dev/stdout`, pixelRatio);
  try {
    const session = await context.newCDPSession(page);
    await waitForLine(page, lines, traced("splash", "phase", "done"));
    await session.send("Emulation.setCPUThrottlingRate", { rate: cpuRate });
    const enemy = { x: Phone.viewport.width / 2, y: Phone.viewport.height / 2 };
    const tap = async () => {
      await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [enemy] });
      await page.waitForTimeout(50);
      await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    };
    const before = await reportedWork(page, lines);
    // A tap while the start page is still coming up is not yet heard as a start.
    await waitForLine(page, lines, (line) => traced("menu", "name", "Start")(line) && line.includes(`"action":"open"`));
    const inGame = traced("game_state", "state", "GameState_InGame");
    for (let taps = 0; !lines.some(inGame); ++taps) {
      if (taps === 60) throw new Error(`no fight after ${taps} taps; the page's last lines:\n${lines.slice(-20).join("\n")}`);
      await tap();
      await page.waitForTimeout(1000);
    }
    const frames = await record(page, seconds, async (ms) => {
      const started = Date.now();
      for (let taps = 1; Date.now() - started < ms; ++taps) {
        await tap();
        await page.waitForTimeout(Math.max(0, started + taps * 500 - Date.now()));
      }
    });
    const after = await reportedWork(page, lines);
    frames.ownWorkMs = (after.workMs - before.workMs) / Math.max(1, after.frames - before.frames);
    frames.canvas = canvas;
    frames.multisampling = lines.find((line) => line.startsWith("Window run: "))?.match(/(\d+)x multisampling/)?.[1];
    return frames;
  } finally {
    await context.close();
  }
}

// The floor at `address` drawing for `seconds`.
export async function floorFrames(browser, address, { cpuRate, seconds }) {
  const { context, page, canvas } = await openPhonePage(browser, address, Phone.deviceScaleFactor);
  try {
    const session = await context.newCDPSession(page);
    await session.send("Emulation.setCPUThrottlingRate", { rate: cpuRate });
    await page.waitForTimeout(500);
    const frames = await record(page, seconds, (ms) => page.waitForTimeout(ms));
    frames.canvas = canvas;
    return frames;
  } finally {
    await context.close();
  }
}

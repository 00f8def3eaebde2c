// The web build on a phone in headless Chromium, against its floor (an empty SDL2 + WebGL 2 page,
// bench/web/empty_page.cpp), both served by the project's server: the time to the first frame and the
// bytes taken from the network on a first and a repeat visit over fast and slow 4G with the CPU slowed
// 4x, the download's size, and the frame rate and frame cost in a fight with the CPU slowed 1x, 4x and
// 6x. Each figure is the median of RUNS runs, the game's and the floor's taken in turn so that both
// see the same load. bench/browser_bench.sh builds both sites and runs it:
//
//     node bench/web/browser_bench.mjs GAME_SITE FLOOR_SITE [RUNS] [SECONDS]    (3 runs, fights of 5 s)
import { PhoneConditions, Networks } from "./conditions.mjs";
import { fightFrames, floorFrames } from "./frames.mjs";
import { visitTwice } from "./loading.mjs";
import { launchChromium, Phone } from "./phone.mjs";
import { downloadSizes, serveSite } from "./sites.mjs";
import { goal, printTable } from "./table.mjs";

const [gameFolder, floorFolder, runsText = "3", secondsText = "5"] = process.argv.slice(2);
if (!floorFolder) {
  console.error("usage: node bench/web/browser_bench.mjs GAME_SITE FLOOR_SITE [RUNS] [SECONDS]");
  process.exit(2);
}
const runs = Number(runsText);
const seconds = Number(secondsText);
const LoadingCpuRate = 4;
const FightCpuRates = [1, 4, 6];

const median = (values) => {
  const sorted = values.filter((value) => value !== undefined && !Number.isNaN(value)).sort((a, b) => a - b);
  if (sorted.length === 0) return undefined;
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The median of each numeric field over `samples`; other fields as the first sample has them.
function medians(samples) {
  const result = { ...samples[0] };
  for (const [key, value] of Object.entries(samples[0]))
    if (typeof value === "number") result[key] = median(samples.map((sample) => sample[key]));
  return result;
}

const kB = (bytes) => `${(bytes / 1000).toFixed(1)} kB`;
const MB = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const secondsOf = (ms) => `${(ms / 1000).toFixed(2)} s`;
const ms = (value) => (value === undefined ? "-" : `${value.toFixed(2)} ms`);

const browser = await launchChromium();
const conditions = await PhoneConditions.attach(browser);
const game = await serveSite(gameFolder);
const floor = await serveSite(floorFolder);
try {
  const visits = [];
  for (let run = 0; run < runs; ++run) {
    for (const network of ["fast 4G", "slow 4G"]) {
      const settings = { network: Networks[network], cpuRate: LoadingCpuRate };
      visits.push({ network, run, game: await visitTwice(browser, conditions, game, settings), floor: await visitTwice(browser, conditions, floor, settings) });
    }
    process.stderr.write(`browser_bench: visits, run ${run + 1} of ${runs} done\n`);
  }
  const fights = [];
  for (let run = 0; run < runs; ++run) {
    for (const cpuRate of FightCpuRates)
      fights.push({ cpuRate, game: await fightFrames(browser, game.address, { cpuRate, seconds }), floor: await floorFrames(browser, floor.address, { cpuRate, seconds }) });
    process.stderr.write(`browser_bench: fights, run ${run + 1} of ${runs} done\n`);
  }

  const phone = `${Phone.viewport.width}x${Phone.viewport.height} CSS pixels at device pixel ratio ${Phone.deviceScaleFactor}, touch`;
  console.log(`Phone: ${phone}; Chromium headless with swiftshader; medians of ${runs} runs.\n`);

  const visitRows = [];
  for (const network of ["fast 4G", "slow 4G"]) {
    for (const kind of ["first", "repeat"]) {
      const of = (site) => medians(visits.filter((visit) => visit.network === network).map((visit) => visit[site][kind]));
      const gameVisit = of("game");
      const floorVisit = of("floor");
      const timeGoal = kind === "repeat" ? 1200 : network === "fast 4G" ? 3000 : 8000;
      const bytesGoal = kind === "repeat" ? 10e3 : 1.3e6;
      visitRows.push([`${network}, ${kind} visit`, secondsOf(gameVisit.firstFrameMs), goal(`< ${timeGoal / 1000} s`, gameVisit.firstFrameMs < timeGoal),
        kind === "repeat" ? kB(gameVisit.bytes) : MB(gameVisit.bytes), goal(kind === "repeat" ? "< 10 kB" : "< 1.3 MB", gameVisit.bytes < bytesGoal),
        kind === "repeat" ? kB(gameVisit.sentBytes) : MB(gameVisit.sentBytes), secondsOf(floorVisit.firstFrameMs), kB(floorVisit.bytes)]);
    }
  }
  printTable(`Time to the first frame and bytes from the network, CPU slowed ${LoadingCpuRate}x`,
    ["visit", "first frame", "goal", "bytes (CDP)", "goal", "server sent", "floor's first frame", "floor's bytes"], visitRows);

  const gameSizes = downloadSizes(gameFolder);
  const floorSizes = downloadSizes(floorFolder);
  const total = (sizes, encoding) => sizes.wasm[encoding] + sizes.js[encoding] + sizes.data[encoding];
  const sizeRow = (name, sizes, floorSize) => [name, kB(sizes.raw), kB(sizes.gzip), kB(sizes.brotli), floorSize ? kB(floorSize.gzip) : "-", floorSize ? kB(floorSize.brotli) : "-"];
  const ratio = (encoding) => total(gameSizes, encoding) / total(floorSizes, encoding);
  printTable("The download, as the server sends it",
    ["file", "raw", "gzip", "brotli", "floor gzip", "floor brotli"],
    [sizeRow("wasm", gameSizes.wasm, floorSizes.wasm), sizeRow("js", gameSizes.js, floorSizes.js), sizeRow("data", gameSizes.data, floorSizes.data),
      sizeRow("  of it fonts", gameSizes.fonts), sizeRow("page, worker, icons", gameSizes.page, floorSizes.page),
      ["wasm + js + data", kB(total(gameSizes, "raw")), kB(total(gameSizes, "gzip")), kB(total(gameSizes, "brotli")), kB(total(floorSizes, "gzip")), kB(total(floorSizes, "brotli"))],
      ["ratio to the floor", "", goal(`${ratio("gzip").toFixed(2)}x, goal <= 4x:`, ratio("gzip") <= 4),
        goal(`${ratio("brotli").toFixed(2)}x, goal <= 4x:`, ratio("brotli") <= 4), "", ""]]);

  const frameRows = FightCpuRates.map((cpuRate) => {
    const of = (site) => medians(fights.filter((fight) => fight.cpuRate === cpuRate).map((fight) => fight[site]));
    const gameFrames = of("game");
    const floorFrames = of("floor");
    // Headless Chromium's animation frames come at 60 Hz; a frame rate within 1 of it holds every one.
    const fpsGoal = cpuRate <= 4 ? goal("60 fps", gameFrames.fps >= 59) : "";
    return [`${cpuRate}x`, gameFrames.fps.toFixed(1), fpsGoal, `${ms(gameFrames.intervalMedianMs)} / ${ms(gameFrames.intervalP95Ms)}`,
      `${ms(gameFrames.costMeanMs)} / ${ms(gameFrames.costP95Ms)}`, ms(gameFrames.ownWorkMs), ms(gameFrames.browserCpuMs),
      floorFrames.fps.toFixed(1), ms(floorFrames.costMeanMs), ms(floorFrames.browserCpuMs),
      (gameFrames.browserCpuMs / floorFrames.browserCpuMs).toFixed(2) + "x"];
  });
  const sample = fights[0].game;
  printTable(`Frames in a fight, the canvas ${sample.canvas} pixels with ${sample.multisampling ?? "?"}x multisampling (the floor's ${fights[0].floor.canvas})`,
    ["CPU slowed", "fps", "goal", "interval median / p95", "main thread mean / p95", "game's own work", "browser CPU", "floor fps", "floor main thread", "floor browser CPU", "browser CPU ratio"],
    frameRows);
} finally {
  await game.close();
  await floor.close();
  await browser.close();
}

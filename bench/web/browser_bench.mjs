// The web build on a phone in headless Chromium, against its floor (an empty SDL2 + WebGL 2 page,
// bench/web/empty_page.cpp), both served by the project's server: the time to the first frame and the
// bytes taken from the network on a first and a repeat visit over fast and slow 4G with the CPU slowed
// 4x, the download's size, and the frame rate and frame cost in a fight with the CPU slowed 1x, 4x and
// 6x. Each figure is the median of RUNS runs, the game's and the floor's taken in turn so that both
// see the same load. The download is also set beside the floor's page with the game's other libraries
// linked in (bench/web/libraries_page.cpp), which is only weighed. bench/browser_bench.sh builds the
// sites and runs it:
//
//     node bench/web/browser_bench.mjs GAME_SITE FLOOR_SITE LIBRARIES_SITE [RUNS] [SECONDS]
//                                                                   (3 runs, fights of 3 s)
import { PhoneConditions, Networks } from "./conditions.mjs";
import { fightFrames, floorFrames } from "./frames.mjs";
import { visitTwice } from "./loading.mjs";
import { launchChromium, Phone } from "./phone.mjs";
import { downloadSizes, serveSite } from "./sites.mjs";
import { goal, printTable } from "./table.mjs";

const [gameFolder, floorFolder, librariesFolder, runsText = "3", secondsText = "3"] = process.argv.slice(2);
if (!librariesFolder) {
  console.error("usage: node bench/web/browser_bench.mjs GAME_SITE FLOOR_SITE LIBRARIES_SITE [RUNS] [SECONDS]");
  process.exit(2);
}
const runs = Number(runsText);
const seconds = Number(secondsText);
const LoadingCpuRate = 4;
const FightCpuRates = [1, 4, 6];
// The game alone on screens of the phone's size and lower pixel ratios, the CPU slowed 4x: at 2 it
// draws as many pixels as on the phone, whose 3 it caps at 2; 1 shows what a lower cap would buy.
const LowerPixelRatios = [2, 1];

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

function printVisits(visits) {
  const rows = [];
  for (const network of ["fast 4G", "slow 4G"]) {
    for (const kind of ["first", "repeat"]) {
      const of = (site) => medians(visits.filter((visit) => visit.network === network).map((visit) => visit[site][kind]));
      const game = of("game");
      const floor = of("floor");
      const repeat = kind === "repeat";
      const timeGoal = repeat ? 1200 : network === "fast 4G" ? 3000 : 8000;
      const bytes = repeat ? kB : MB;
      rows.push([`${network}, ${kind} visit`, secondsOf(game.firstFrameMs), goal(`< ${timeGoal / 1000} s`, game.firstFrameMs < timeGoal),
        bytes(game.bytes), goal(repeat ? "< 10 kB" : "< 1.3 MB", game.bytes < (repeat ? 10e3 : 1.3e6)), bytes(game.sentBytes),
        secondsOf(floor.firstFrameMs), kB(floor.bytes)]);
    }
  }
  printTable(`Time to the first frame and bytes from the network, CPU slowed ${LoadingCpuRate}x`,
    ["visit", "first frame", "goal", "bytes (CDP)", "goal", "server sent", "floor's first frame", "floor's bytes"], rows);
}

function printDownload() {
  const game = downloadSizes(gameFolder);
  const floor = downloadSizes(floorFolder);
  const libraries = downloadSizes(librariesFolder);
  const total = (sizes) => Object.fromEntries(["raw", "gzip", "brotli"].map((encoding) =>
    [encoding, sizes.wasm[encoding] + sizes.js[encoding] + sizes.data[encoding]]));
  const compressed = (sizes) => (sizes ? [kB(sizes.gzip), kB(sizes.brotli)] : ["-", "-"]);
  const row = (name, kind) => [name, kB(game[kind].raw), kB(game[kind].gzip), kB(game[kind].brotli),
    ...compressed(floor[kind]), ...compressed(libraries[kind])];
  const totals = { game: total(game), floor: total(floor), libraries: total(libraries) };
  const ratio = (encoding, to, goalText) => {
    const value = totals.game[encoding] / totals[to][encoding];
    return goalText ? goal(`${value.toFixed(2)}x, ${goalText}:`, value <= 4) : `${value.toFixed(2)}x`;
  };
  printTable("The download, as the server sends it",
    ["file", "raw", "gzip", "brotli", "floor gzip", "floor brotli", "with libraries gzip", "with libraries brotli"], [
      row("wasm", "wasm"), row("js", "js"), row("data", "data"), row("  of it fonts", "fonts"), row("page, worker, icons", "page"),
      ["wasm + js + data", kB(totals.game.raw), kB(totals.game.gzip), kB(totals.game.brotli),
        ...compressed(totals.floor), ...compressed(totals.libraries)],
      ["game / floor", "", ratio("gzip", "floor", "goal <= 4x"), ratio("brotli", "floor", "goal <= 4x"), "", "", "", ""],
      ["game / with libraries", "", "", "", "", "", ratio("gzip", "libraries"), ratio("brotli", "libraries")],
      ["with libraries / floor", "", "", "", "", "", (totals.libraries.gzip / totals.floor.gzip).toFixed(2) + "x",
        (totals.libraries.brotli / totals.floor.brotli).toFixed(2) + "x"]]);
}

function printFights(fights) {
  const rows = FightCpuRates.map((cpuRate) => {
    const of = (site) => medians(fights.filter((fight) => fight.cpuRate === cpuRate).map((fight) => fight[site]));
    const game = of("game");
    const floor = of("floor");
    // Headless Chromium's animation frames come at 60 Hz; a frame rate within 1 of it holds every one.
    const fpsGoal = cpuRate <= 4 ? goal("60 fps", game.fps >= 59) : "";
    return [`${cpuRate}x`, game.fps.toFixed(1), fpsGoal, `${ms(game.intervalMedianMs)} / ${ms(game.intervalP95Ms)}`,
      `${ms(game.costMeanMs)} / ${ms(game.costP95Ms)}`, ms(game.ownWorkMs), ms(game.browserCpuMs), ms(game.gpuProcessCpuMs),
      floor.fps.toFixed(1), ms(floor.costMeanMs), ms(floor.browserCpuMs), `${(game.browserCpuMs / floor.browserCpuMs).toFixed(2)}x`];
  });
  for (const pixelRatio of LowerPixelRatios) {
    const game = medians(fights.filter((fight) => fight.pixelRatio === pixelRatio).map((fight) => fight.game));
    rows.push([`4x, pixel ratio ${pixelRatio} (${game.canvas})`, game.fps.toFixed(1), "", `${ms(game.intervalMedianMs)} / ${ms(game.intervalP95Ms)}`,
      `${ms(game.costMeanMs)} / ${ms(game.costP95Ms)}`, ms(game.ownWorkMs), ms(game.browserCpuMs), ms(game.gpuProcessCpuMs),
      "", "", "", ""]);
  }
  const { game, floor } = fights[0];
  printTable(`Frames in a fight, the canvas ${game.canvas} pixels with ${game.multisampling ?? "?"}x multisampling (the floor's ${floor.canvas})`,
    ["CPU slowed", "fps", "goal", "interval median / p95", "main thread mean / p95", "game's own work", "browser CPU",
      "of it GPU process", "floor fps", "floor main thread", "floor browser CPU", "browser CPU ratio"], rows);
}

const started = Date.now();
const progress = (text) => process.stderr.write(`browser_bench: ${text} (${((Date.now() - started) / 1000).toFixed(0)} s)\n`);
const browser = await launchChromium();
const conditions = await PhoneConditions.attach(browser);
const game = await serveSite(gameFolder);
const floor = await serveSite(floorFolder);
try {
  const visits = [];
  for (let run = 1; run <= runs; ++run) {
    for (const network of ["fast 4G", "slow 4G"]) {
      const settings = { network: Networks[network], cpuRate: LoadingCpuRate };
      const gameVisits = await visitTwice(browser, conditions, game, settings);
      visits.push({ network, game: gameVisits, floor: await visitTwice(browser, conditions, floor, settings) });
    }
    progress(`visits, run ${run} of ${runs} done`);
  }
  // The fights' pages have conditions of their own; their workers, none.
  await conditions.clear();
  const fights = [];
  for (let run = 1; run <= runs; ++run) {
    for (const cpuRate of FightCpuRates) {
      const gameFrames = await fightFrames(browser, game.address, { cpuRate, seconds });
      fights.push({ cpuRate, game: gameFrames, floor: await floorFrames(browser, floor.address, { cpuRate, seconds }) });
    }
    for (const pixelRatio of LowerPixelRatios)
      fights.push({ pixelRatio, game: await fightFrames(browser, game.address, { cpuRate: 4, seconds, pixelRatio }) });
    progress(`fights, run ${run} of ${runs} done`);
  }

  const phone = `${Phone.viewport.width}x${Phone.viewport.height} CSS pixels at device pixel ratio ${Phone.deviceScaleFactor}, touch`;
  console.log(`Phone: ${phone}; headless Chromium drawing with swiftshader; medians of ${runs} runs.\n`);
  printVisits(visits);
  printDownload();
  printFights(fights);
} finally {
  await game.close();
  await floor.close();
  await browser.close();
}

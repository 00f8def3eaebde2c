// The page around the game: downloads the game's code and data under one progress bar, hands the
// game its command line, shows an error that stopped it in words the player can act on, shows the
// game's notices, keeps a lost WebGL context restorable, offers full screen on touch screens, and
// registers the service worker that keeps the game playable offline.
import { isDeveloperHost, launchOptions } from "./launch-options.mjs";

const build = window.FendraBuild;
const developer = isDeveloperHost(location.hostname);
const canvas = document.getElementById("canvas");
const loading = document.getElementById("loading");
const bar = document.querySelector("#progress > div");
const message = document.getElementById("message");
const notice = document.getElementById("notice");
const fullscreen = document.getElementById("fullscreen");

// The share of the bar the downloads fill; the rest fills when the game draws its first frame.
const DownloadShare = 0.9;
const NoticeSeconds = 6;
let stopped = false;

function showProgress(fraction) {
  bar.style.width = `${(fraction * 100).toFixed(1)}%`;
  bar.parentElement.setAttribute("aria-valuenow", String(Math.round(fraction * 100)));
}

// Replaces everything with a message that stays: what went wrong and what the player can do.
function showFatal(title, detail) {
  if (stopped) return;
  stopped = true;
  loading.hidden = true;
  message.querySelector("h1").textContent = title;
  message.querySelector("p").textContent = detail;
  message.hidden = false;
  console.error(`${title} ${detail}`);
}
message.querySelector("button").addEventListener("click", () => location.reload());

let noticeTimer;
function showNotice(text) {
  notice.textContent = text;
  notice.hidden = false;
  clearTimeout(noticeTimer);
  noticeTimer = setTimeout(() => { notice.hidden = true; }, NoticeSeconds * 1000);
}

// Fetches `files`, counting their bytes as they arrive so that one bar shows them all. Each file comes
// back as its response, whole in memory: the wasm's is compiled straight from it, which lets the browser
// keep the compiled code with its cached copy and skip compiling on the next visit.
async function download(files, progress) {
  const total = files.reduce((sum, file) => sum + file.size, 0);
  const received = new Map();
  const report = () => progress([...received.values()].reduce((sum, bytes) => sum + bytes, 0) / total);
  return Promise.all(files.map(async (file) => {
    const response = await fetch(file.url);
    if (!response.ok) throw new Error(`${file.url}: ${response.status} ${response.statusText}`);
    const reader = response.clone().body.getReader();
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      length += value.length;
      received.set(file.url, Math.min(length, file.size));
      report();
    }
    return response;
  }));
}

function addScript(url) {
  return new Promise((loaded, failed) => {
    const script = document.createElement("script");
    script.src = url;
    script.onload = loaded;
    script.onerror = () => failed(new Error(`${url} did not load`));
    document.body.appendChild(script);
  });
}

// Losing the context is made recoverable; the game makes its pictures and shaders again on restore.
canvas.addEventListener("webglcontextlost", (event) => event.preventDefault());

function offerFullscreen() {
  const touch = matchMedia("(pointer: coarse)").matches;
  const update = () => { fullscreen.hidden = !touch || !document.fullscreenEnabled || document.fullscreenElement !== null; };
  fullscreen.addEventListener("click", async () => {
    try {
      await document.documentElement.requestFullscreen({ navigationUI: "hide" });
      await screen.orientation?.lock?.("portrait").catch(() => {});
    } catch {
      // A browser that refuses keeps the page as it is; the button stays for another try.
    }
  });
  document.addEventListener("fullscreenchange", update);
  update();
}

function registerServiceWorker() {
  if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker.register("service-worker.js").catch((error) => {
    if (developer) console.warn(`The service worker was not registered: ${error.message}`);
  });
}

async function start() {
  const options = launchOptions(new URLSearchParams(location.search), location.hostname);
  if (options.refused.length > 0)
    console.warn(`Developer switches work only on a page served from this machine; left out: ${options.refused.join(", ")}`);
  if (typeof WebAssembly !== "object") {
    showFatal("This browser cannot run the game.", "It lacks WebAssembly. Open the link in an up-to-date browser.");
    return;
  }

  const files = build.files;
  let wasm;
  let data;
  try {
    let dataResponse;
    [wasm, dataResponse] = await download([files.wasm, files.data, files.js], (fraction) => showProgress(fraction * DownloadShare));
    data = await dataResponse.arrayBuffer();
  } catch (error) {
    showFatal("The game could not be downloaded.", `Check the connection and reload the page. (${error.message})`);
    return;
  }

  window.Module = {
    canvas,
    arguments: options.arguments,
    locateFile: (path) => (path.endsWith(".wasm") ? files.wasm.url : path.endsWith(".data") ? files.data.url : path),
    instantiateWasm: (imports, receive) => {
      WebAssembly.instantiateStreaming(wasm, imports).then(
        (result) => receive(result.instance, result.module),
        (error) => showFatal("This browser cannot run the game.", `Open the link in an up-to-date browser. (${error.message})`));
      return {};
    },
    getPreloadedPackage: () => data,
    // The game's own lines are for its developers; a published page keeps the console quiet.
    print: (text) => { if (developer) console.log(text); },
    printErr: (text) => { if (developer) console.warn(text); },
    setStatus: () => {},
    onAbort: (reason) => showFatal("The game stopped.", `${reason} Reload the page to play on; your progress is kept.`),
    fendraPage: {
      started: () => {
        // The browser bench reads the time to the first frame from this mark.
        performance.mark("fendra-first-frame");
        showProgress(1);
        loading.hidden = true;
      },
      fatal: (text) => showFatal("The game could not start.", `${text}. Reload the page; if it happens again, open the game's link without anything after "?".`),
      notice: showNotice,
    },
  };
  try {
    await addScript(files.js.url);
  } catch (error) {
    showFatal("The game could not be downloaded.", `Check the connection and reload the page. (${error.message})`);
  }
}

window.addEventListener("error", (event) => {
  if (loading.hidden) return;
  showFatal("The game stopped.", `Reload the page. (${event.message})`);
});

offerFullscreen();
registerServiceWorker();
start();

// First and repeat visits of a site as a phone makes them: the time to the first frame and the bytes
// taken from the network. A first visit is a fresh profile (a new browser context: empty HTTP cache, no
// service worker); the repeat visit is a new tab of the same profile once the first visit's service
// worker controls the page and has cached the build.
import { firstFrame, Phone } from "./phone.mjs";

// The first visit and the repeat, on `network` with the CPU slowed `cpuRate` times. Bytes are counted
// until the network has been quiet for a second after the first frame, so that the first visit's
// figure holds the service worker's install and the repeat's its update check.
export async function visitTwice(browser, conditions, site, { network, cpuRate }) {
  const context = await browser.newContext(Phone);
  try {
    const first = await visit(context, conditions, site, { network, cpuRate }, async (page) => {
      await page.waitForFunction(async () => {
        const registration = await navigator.serviceWorker.ready;
        return registration.active?.state === "activated" && navigator.serviceWorker.controller !== null;
      }, null, { polling: 100, timeout: 120000 });
    });
    const repeat = await visit(context, conditions, site, { network, cpuRate }, async () => {});
    return { first, repeat };
  } finally {
    await context.close();
  }
}

async function visit(context, conditions, site, settings, afterFirstFrame) {
  const page = await context.newPage();
  try {
    await conditions.set(context, page, settings);
    const bytesBefore = conditions.bytes();
    const sentBefore = site.sentBytes();
    await page.goto(site.address, { waitUntil: "commit" });
    const firstFrameMs = await firstFrame(page);
    await afterFirstFrame(page);
    await conditions.settled();
    return { firstFrameMs, bytes: conditions.bytes() - bytesBefore, sentBytes: site.sentBytes() - sentBefore };
  } finally {
    await page.close();
  }
}

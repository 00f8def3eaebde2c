// The phone the browser bench stands for, in headless Chromium: 390x844 CSS pixels at device pixel
// ratio 3 with a touch screen, and how to wait for the page's first frame of the game.
import { chromium } from "playwright-core";

export const Phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// Swiftshader stands for the phone's GPU; it draws on this machine's CPU, in the GPU process, which the
// CPU throttling (a page's own threads) leaves at full speed.
export function launchChromium() {
  return chromium.launch({
    executablePath: process.env.FENDRA_CHROMIUM ?? "/usr/bin/chromium",
    args: ["--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
  });
}

// Milliseconds from the start of the page's navigation to the game's first frame, as the page marks it.
export async function firstFrame(page, timeout = 90000) {
  const handle = await page.waitForFunction(() => {
    const mark = performance.getEntriesByName("fendra-first-frame")[0];
    return mark ? mark.startTime : false;
  }, null, { polling: 50, timeout });
  return handle.jsonValue();
}

// A phone's conditions for the pages of a Chromium and its service workers, through the DevTools
// protocol: network emulation (latency and bandwidth) and CPU throttling, and a count of the bytes they
// take from the network (Network.loadingFinished's encodedDataLength: headers and compressed bodies).
//
// A service worker is a target of its own: requests it makes (its install's downloads, the page's
// requests it passes on) are neither slowed nor seen by the page's emulation. Each worker is attached
// to as it appears and given the same conditions; a page's requests that its worker answered are not
// counted for the page, since the worker's own requests, if any, are counted for it.

export const Networks = {
  "fast 4G": { latency: 40, downloadThroughput: (9e6 / 8), uploadThroughput: (1.5e6 / 8) },
  "slow 4G": { latency: 150, downloadThroughput: (1.6e6 / 8), uploadThroughput: (0.75e6 / 8) },
  none: { latency: 0, downloadThroughput: -1, uploadThroughput: -1 },
};

// Passes on encodedDataLength of each request of one target whose response came over the network, and
// knows which of its requests are in flight.
class ByteCounter {
  constructor(countAnsweredByWorker, received) {
    this.countAnsweredByWorker = countAnsweredByWorker;
    this.received = received;
    this.answeredByWorker = new Set();
    this.inFlight = new Set();
    this.lastActivity = Date.now();
  }

  on(method, params) {
    if (method === "Network.requestWillBeSent") {
      this.inFlight.add(params.requestId);
    } else if (method === "Network.responseReceived") {
      if (params.response.fromServiceWorker && !this.countAnsweredByWorker) this.answeredByWorker.add(params.requestId);
    } else if (method === "Network.loadingFinished") {
      if (!this.answeredByWorker.has(params.requestId)) this.received(params.encodedDataLength);
      this.inFlight.delete(params.requestId);
    } else if (method === "Network.loadingFailed") {
      this.inFlight.delete(params.requestId);
    } else {
      return;
    }
    this.lastActivity = Date.now();
  }
}

// The conditions of one browser's pages and workers, set together.
export class PhoneConditions {
  static async attach(browser) {
    const conditions = new PhoneConditions(await browser.newBrowserCDPSession());
    await conditions.start();
    return conditions;
  }

  constructor(browserSession) {
    this.browserSession = browserSession;
    this.network = Networks.none;
    this.cpuRate = 1;
    this.pages = new Map();
    this.workers = new Map();
    this.nextMessage = 0;
    this.replies = new Map();
    this.receivedBytes = 0;
    this.received = (bytes) => { this.receivedBytes += bytes; };
  }

  // Workers are reached through the browser's session with messages wrapped for their own sessions,
  // which playwright's sessions leave to their caller.
  async start() {
    this.browserSession.on("Target.receivedMessageFromTarget", ({ sessionId, message }) => {
      const parsed = JSON.parse(message);
      if (parsed.id !== undefined) {
        this.replies.get(parsed.id)?.(parsed);
        this.replies.delete(parsed.id);
      } else {
        this.workers.get(sessionId)?.counter.on(parsed.method, parsed.params);
      }
    });
    this.browserSession.on("Target.targetCreated", ({ targetInfo }) => {
      if (targetInfo.type === "service_worker") this.attachWorker(targetInfo.targetId).catch(() => {});
    });
    this.browserSession.on("Target.detachedFromTarget", ({ sessionId }) => this.workers.delete(sessionId));
    await this.browserSession.send("Target.setDiscoverTargets", { discover: true });
  }

  sendToWorker(sessionId, method, params = {}) {
    const id = ++this.nextMessage;
    return new Promise((replied) => {
      this.replies.set(id, replied);
      this.browserSession.send("Target.sendMessageToTarget", { sessionId, message: JSON.stringify({ id, method, params }) })
        .catch(() => replied({}));
    });
  }

  async attachWorker(targetId) {
    const { sessionId } = await this.browserSession.send("Target.attachToTarget", { targetId, flatten: false });
    this.workers.set(sessionId, { counter: new ByteCounter(true, this.received) });
    await this.sendToWorker(sessionId, "Network.enable");
    await this.applyToWorker(sessionId);
  }

  async applyToWorker(sessionId) {
    await this.sendToWorker(sessionId, "Network.emulateNetworkConditions", { offline: false, ...this.network });
    await this.sendToWorker(sessionId, "Emulation.setCPUThrottlingRate", { rate: this.cpuRate });
  }

  // Sets the conditions of `page` (a playwright page of `context`) and of every worker, now and to come.
  async set(context, page, { network = Networks.none, cpuRate = 1 }) {
    this.network = network;
    this.cpuRate = cpuRate;
    let watched = this.pages.get(page);
    if (!watched) {
      watched = { session: await context.newCDPSession(page), counter: new ByteCounter(false, this.received) };
      for (const method of ["Network.requestWillBeSent", "Network.responseReceived", "Network.loadingFinished", "Network.loadingFailed"])
        watched.session.on(method, (params) => watched.counter.on(method, params));
      await watched.session.send("Network.enable");
      this.pages.set(page, watched);
      page.once("close", () => this.pages.delete(page));
    }
    await watched.session.send("Network.emulateNetworkConditions", { offline: false, ...network });
    await watched.session.send("Emulation.setCPUThrottlingRate", { rate: cpuRate });
    await Promise.all([...this.workers.keys()].map((sessionId) => this.applyToWorker(sessionId)));
    return watched.session;
  }

  // No emulation for the workers to come and the running ones; pages keep what they were given.
  async clear() {
    this.network = Networks.none;
    this.cpuRate = 1;
    await Promise.all([...this.workers.keys()].map((sessionId) => this.applyToWorker(sessionId)));
  }

  counters() {
    return [...this.pages.values(), ...this.workers.values()].map((watched) => watched.counter);
  }

  // Bytes taken from the network so far by every page and worker.
  bytes() {
    return this.receivedBytes;
  }

  // Resolves once no request has been in flight, and none has started or ended, for `quietMs`.
  async settled(quietMs = 1000, timeoutMs = 30000) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const counters = this.counters();
      const busy = counters.some((counter) => counter.inFlight.size > 0);
      const last = Math.max(0, ...counters.map((counter) => counter.lastActivity));
      if (!busy && Date.now() - last >= quietMs) return;
      if (Date.now() > deadline) return;
      await new Promise((wait) => setTimeout(wait, 100));
    }
  }
}

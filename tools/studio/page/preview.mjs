// The preview pane: the game's own web build in a frame, opened with --studio so that it answers the
// studio (app/StudioPreview.h), and the graph played on a page of it after each edit. The frame is of
// this server's origin, so the page calls the game's exported functions directly.

const StatusPoll = 150;

export class Preview {
  // `onStatus(status)` hears what the game did: StudioPreview's status, {error} for a refusal, or
  // {starting} while a new game loads.
  constructor(frame, onStatus) {
    this.frame = frame;
    this.onStatus = onStatus;
    this.ready = null;
    this.pending = null;
  }

  // Loads a fresh game; resolves once it has the page `page` to play on.
  load(page) {
    clearTimeout(this.timer);
    this.onStatus({ starting: true });
    this.frame.src = "/game/?studio";
    this.ready = new Promise((resolved) => {
      const poll = () => {
        let started = false;
        try {
          started = this.#targetsOf(page).length > 0;
        } catch {
          // The game's script is in but its WebAssembly is not yet running.
        }
        if (started) resolved();
        else setTimeout(poll, 200);
      };
      this.frame.addEventListener("load", poll, { once: true });
    });
    return this.ready;
  }

  get #module() {
    return this.frame.contentWindow?.Module;
  }

  #call(name, types, args) {
    const module = this.#module;
    if (!module || typeof module[`_${name}`] !== "function") return null;
    return module.ccall(name, "string", types, args);
  }

  #targetsOf(page) {
    const answer = this.#call("fendra_studio_targets", ["string"], [page]);
    return answer ? JSON.parse(answer) : [];
  }

  // The objects of the page a tween may target: [{path, components}].
  async targets(page) {
    await this.ready;
    return this.#targetsOf(page);
  }

  // Plays the graph's text on the page, in then out; the latest call wins.
  async play(page, graphName, text) {
    this.pending = { page, graphName, text };
    await this.ready;
    if (!this.pending) return;
    const { page: onPage, graphName: graph, text: played } = this.pending;
    this.pending = null;
    const error = this.#call("fendra_studio_preview", ["string", "string", "string"], [onPage, graph, played]);
    if (error) {
      this.onStatus({ error });
      return;
    }
    this.#watch();
  }

  #watch() {
    clearTimeout(this.timer);
    const poll = () => {
      const status = JSON.parse(this.#call("fendra_studio_status", [], []) ?? "{}");
      this.onStatus(status);
      if (status.phase !== "done") this.timer = setTimeout(poll, StatusPoll);
    };
    poll();
  }
}

// Which of a link's query parameters reach the game's command line. Links pick up parameters of their
// own on the way (fbclid, utm_source, gclid, ...), and the game refuses a command line it does not
// know, so only the game's developer switches are passed, and only to a page served from the
// developer's own machine: a link to the published page can never turn on a bot, a trace or a save
// folder of its choosing. Players need no parameters.

// The switches of the game's command line that make sense in a page, and whether each takes a value.
export const DeveloperSwitches = new Map([
  ["frames", true],
  ["seconds", true],
  ["frame-time", true],
  ["seed", true],
  ["save-dir", true],
  ["trace", true],
  ["capture-pointer", false],
  ["debug-panel", false],
  ["studio", false],
  ["bot", false],
  ["bot-skill", true],
  ["levels", true],
  ["bot-no-shop", false],
  ["help", false],
]);

// A page on one of these hosts is being run by whoever sits at the machine.
export function isDeveloperHost(hostname) {
  return hostname === "localhost" || hostname === "127.0.0.1" || hostname === "[::1]" || hostname === "::1";
}

// The command line for a page at `hostname` opened with `query` (a URLSearchParams), and the names of
// the parameters left out: `refused` holds developer switches given to a published page, `ignored`
// everything else the game does not take.
export function launchOptions(query, hostname) {
  const developer = isDeveloperHost(hostname);
  const result = { arguments: [], ignored: [], refused: [] };
  for (const [name, value] of query) {
    if (!DeveloperSwitches.has(name)) {
      result.ignored.push(name);
    } else if (!developer) {
      result.refused.push(name);
    } else if (DeveloperSwitches.get(name)) {
      result.arguments.push(`--${name}=${value}`);
    } else {
      result.arguments.push(`--${name}`);
    }
  }
  return result;
}

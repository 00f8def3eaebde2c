// Which parameters of a link reach the game: none from a published page, only the game's developer
// switches from one served by the developer's own machine, and never the ones links pick up on the way.
import assert from "node:assert/strict";
import { test } from "node:test";
import { launchOptions } from "../../app/web/launch-options.mjs";

test("a link's parameters become a command line only on the developer's machine", () => {
  const cases = [
    { query: "", host: "fendra.example", arguments: [], ignored: [], refused: [] },
    { query: "fbclid=IwAR0x&utm_source=news&gclid=1", host: "fendra.example", arguments: [], ignored: ["fbclid", "utm_source", "gclid"], refused: [] },
    { query: "fbclid=IwAR0x&utm_source=news", host: "127.0.0.1", arguments: [], ignored: ["fbclid", "utm_source"], refused: [] },
    { query: "bot&frames=1&trace=/dev/stdout&save-dir=/x", host: "fendra.example", arguments: [], ignored: [], refused: ["bot", "frames", "trace", "save-dir"] },
    { query: "bot&frames=1&trace=/dev/stdout&fbclid=x", host: "localhost", arguments: ["--bot", "--frames=1", "--trace=/dev/stdout"], ignored: ["fbclid"], refused: [] },
    { query: "seed=3&bot=yes&help", host: "127.0.0.1", arguments: ["--seed=3", "--bot", "--help"], ignored: [], refused: [] },
    { query: "frames", host: "[::1]", arguments: ["--frames="], ignored: [], refused: [] },
    { query: "script=/etc/passwd&screenshot=x&headless&assets=/", host: "127.0.0.1", arguments: [], ignored: ["script", "screenshot", "headless", "assets"], refused: [] },
    { query: "studio", host: "fendra.example", arguments: [], ignored: [], refused: ["studio"] },
    { query: "studio&seed=2", host: "127.0.0.1", arguments: ["--studio", "--seed=2"], ignored: [], refused: [] },
    { query: "bot", host: "127.0.0.1.example", arguments: [], ignored: [], refused: ["bot"] },
  ];
  for (const { query, host, ...expected } of cases)
    assert.deepEqual(launchOptions(new URLSearchParams(query), host), expected, `?${query} on ${host}`);
});

#!/usr/bin/env bash
# Kinetra Studio, the designers' graph editor: builds the web version of the game and the graph check
# for WebAssembly (scripts/play-web.sh --build), then serves the studio on 127.0.0.1 and prints the
# address to open. The port is $FENDRA_STUDIO_PORT, or 8090. `--assets DIR` edits the graphs of another
# assets folder than the checkout's (a copy, for trying things out).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/play-web.sh --build
exec node tools/studio/server.mjs --build build/web --port "${FENDRA_STUDIO_PORT:-8090}" "$@"

#!/usr/bin/env bash
# The web build on a phone in headless Chromium, against an empty SDL2 + WebGL 2 page built with the
# same flags (bench/web/empty_page.cpp), both packaged as the game's site is and served by
# scripts/serve-web.mjs: time to the first frame and bytes over fast and slow 4G on a first and a
# repeat visit, the download against the floor's (and against the floor with the game's libraries
# linked in, bench/web/libraries_page.cpp), and frames in a fight with the CPU slowed 1x, 4x and 6x,
# printed as tables (bench/web/browser_bench.mjs; docs/benchmarks.md says what each row means).
# It builds the game's site (scripts/play-web.sh --build) and the floors' (build/web-floor) first.
#
#     bench/browser_bench.sh [RUNS] [SECONDS]    (medians of 3 runs, fights of 3 s; three to five minutes)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-3}
seconds=${2:-3}
scripts/play-web.sh --build >/dev/null
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/fendra/ccache}"
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
cmake -S bench/web -B build/web-floor -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DFENDRA_WEB_DEPS="$(scripts/setup-web.sh --deps)" >/dev/null
cmake --build build/web-floor >/dev/null
# The bench imports playwright-core from beside it, as the browser tests do; the link is git-ignored.
ln -sfn "$(scripts/setup-web.sh --node-modules)" bench/web/node_modules
exec node bench/web/browser_bench.mjs build/web/site build/web-floor/site build/web-floor/libraries/site "$runs" "$seconds"

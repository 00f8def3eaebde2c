#!/usr/bin/env bash
# Checks that every C++ file is formatted (scripts/check-format.sh), then builds and runs every test: the
# developer build, then the AddressSanitizer + UBSan build, then the libFuzzer targets for a bounded time
# (scripts/fuzz.sh; FENDRA_FUZZ_SECONDS each, 20 by default), then the web build, whose engine and
# framework suites run under node and the game in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
echo "== format"
scripts/check-format.sh
jobs=$(nproc)
# The compiler cache lives outside the checkout and keys sources by their path inside it, so fresh
# clones and other checkouts reuse each other's objects.
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/fendra/ccache}"
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1

for preset in dev asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done

echo "== fuzz targets"
scripts/fuzz.sh

echo "== web build"
scripts/play-web.sh --build
echo "== web tests"
ctest --preset web -j "$jobs"
(cd tests/web && FENDRA_WEB_BUILD="$PWD/../../build/web" node --test game.test.mjs launch-options.test.mjs site.test.mjs \
  studio.test.mjs studio-server.test.mjs studio-checker.test.mjs)

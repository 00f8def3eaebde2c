#!/usr/bin/env bash
# Builds the web version of the game into build/web/ (index.html is the page) and serves it on
# 127.0.0.1, printing the address to open; --build only builds. The port is $FENDRA_WEB_PORT, or 8080.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-web.sh
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/fendra/ccache}"
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
cmake --preset web -DFENDRA_WEB_DEPS="$(scripts/setup-web.sh --deps)" >/dev/null
cmake --build --preset web
[ "${1:-}" = "--build" ] && exit 0
exec node scripts/serve-web.mjs build/web/site "${FENDRA_WEB_PORT:-8080}"

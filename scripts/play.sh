#!/usr/bin/env bash
# Builds the game (release) and plays it. Arguments go to the game, e.g. --headless --seconds 30.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/app/fendra "$@"

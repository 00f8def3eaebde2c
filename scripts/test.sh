#!/usr/bin/env bash
# Builds and runs every test: the developer build, then the AddressSanitizer + UBSan build, whose part
# ends with a bounded run of each fuzz target (clang's libFuzzer, also under both sanitizers).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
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

# Each target starts from its seeds and the inputs that once failed, and writes what it finds to a scratch
# corpus; a failing input is left in build/fuzz/ as crash-* (keep it in fuzz/regressions/<target>/).
echo "== fuzz targets (about 30 s each)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fuzz_log="build/fuzz/graph_reader_fuzz.log"
if ! build/fuzz/fuzz/graph_reader_fuzz -max_total_time=30 -artifact_prefix=build/fuzz/ "$scratch" \
    assets/graphs fuzz/corpus/graph_reader fuzz/regressions/graph_reader >"$fuzz_log" 2>&1; then
  tail -n 60 "$fuzz_log"
  echo "graph_reader_fuzz failed; the input is in build/fuzz/ (log: $fuzz_log)" >&2
  exit 1
fi
tail -n 1 "$fuzz_log"

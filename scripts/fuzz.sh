#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/, clang with AddressSanitizer + UBSan) and runs each for a bounded
# time, all side by side (one per core), seeded with the game's own files: its assets, input scripts,
# command lines and a save file the game itself writes. Every input that once crashed a target
# (fuzz/regressions/<target>/) is replayed first. A crash fails the script, and its input is copied to
# fuzz/regressions/<target>/ to be committed as a regression case once fixed.
#
#   scripts/fuzz.sh                     # every target, FENDRA_FUZZ_SECONDS (default 20) each
#   scripts/fuzz.sh sound_fuzz skin_fuzz
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FENDRA_FUZZ_SECONDS:-20}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
bin=build/fuzz/fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A save file as the game writes it, and its last good copy.
game=build/dev/app/fendra
if [ ! -x "$game" ]; then
  cmake --preset dev >/dev/null
  cmake --build --preset dev --target fendra
fi
"$game" --headless --seconds 3 --save-dir "$work/save" >/dev/null

seed() {
  local target=$1
  shift
  mkdir -p "$work/seeds/$target"
  cp "$@" "$work/seeds/$target/"
}
seed settings_fuzz assets/Settings.json assets/settings/*.json
seed economy_fuzz assets/economy/*.json
seed sound_fuzz assets/sounds/*.json
seed animator_controller_fuzz assets/animation/*.json
seed action_fuzz assets/actions/*.json
seed upgrade_fuzz assets/upgrades/*.json
seed skin_fuzz assets/skins/*.json
seed graph_reader_fuzz assets/graphs/*.json fuzz/seeds/graph_reader/*
seed graph_loop_check_fuzz fuzz/seeds/graph_loop_check/*
seed input_script_fuzz fuzz/seeds/input_script/*
seed command_line_fuzz fuzz/seeds/command_line/*
seed save_store_fuzz "$work/save/save.db" "$work/save/save.db.backup"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

run_target() {
  local target=$1 regressions="fuzz/regressions/$1"
  mkdir -p "$work/corpus/$target" "$work/crashes" "$work/seeds/$target"
  if compgen -G "$regressions/*" >/dev/null; then
    if ! "$bin/$target" "$regressions"/* >"$work/$target.regressions.log" 2>&1; then
      echo "== $target: a regression case crashes again"
      tail -40 "$work/$target.regressions.log"
      return 1
    fi
  fi
  if ! "$bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/crashes/$target-" "$work/corpus/$target" "$work/seeds/$target" \
      >"$work/$target.log" 2>&1; then
    echo "== $target: crashed"
    tail -60 "$work/$target.log"
    mkdir -p "$regressions"
    cp "$work/crashes/$target-"* "$regressions/" 2>/dev/null || true
    return 1
  fi
  touch "$work/$target.passed"
  echo "$target: $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$work/$target.log" | grep -o '[0-9]*$') runs in ${seconds} s, no crash"
}
export -f run_target
export bin work seconds

echo "== fuzzing ${#targets[@]} targets for ${seconds} s each, $(nproc) at a time"
status=0
printf '%s\n' "${targets[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run_target {}' || status=1
passed=$(find "$work" -maxdepth 1 -name '*.passed' | wc -l)
echo "fuzz: $passed passed, $((${#targets[@]} - passed)) failed"
exit $status

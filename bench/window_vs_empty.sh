#!/usr/bin/env bash
# The game's window against an empty SDL2 + OpenGL ES 3 window drawing four triangles, side by side
# under Xvfb with Mesa's software renderer at 540x960: frame rate, work a frame, time to the first
# frame, peak resident memory (VmHWM, as /usr/bin/time reads it) and the CPU a frame takes across all
# the process's threads (the rasteriser's among them, read from /proc between 1 s after the start and
# half a second before the end), each the median of RUNS runs of SECONDS seconds, taken in turn so both
# see the same load. The game is tapped into a fight at 0.5 s.
# It starts as a player's game does, on the save its first start made; that first start, which
# creates the save, is reported on its own, and the empty window then asks for the multisampling the
# game's window was given, so that both pay for the same samples.
#
#     bench/window_vs_empty.sh [RUNS] [SECONDS]    (5 runs of 4 s; the release build, which
#                                                   `cmake --preset release && cmake --build --preset release` makes)
set -euo pipefail

runs=${1:-5}
seconds=${2:-4}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FENDRA_BUILD:-$root/build/release}
game=$build/app/fendra
empty=$build/bench/empty_window
for program in "$game" "$empty"; do
  [[ -x $program ]] || { echo "window_vs_empty: $program is not built" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "0.5 tap 270 480" >"$work/fight.script"

ticks_per_second=$(getconf CLK_TCK)
# The process's CPU time so far, all its threads together, in seconds, and the time it was read at.
cpu_now() { awk -v t="$ticks_per_second" -v now="$(date +%s.%N)" '{ printf "%.3f %.3f\n", ($14 + $15) / t, now }' "/proc/$1/stat"; }

# One run of SECONDS under a fresh virtual display: prints "fps work_ms first_frame_ms peak_kb cpu_ms",
# the CPU a frame left out (0) for a run too short to read it in.
measure() {
  local seconds=$1
  shift
  local out=$work/out peak=$work/peak pid=$work/pid
  rm -f "$pid"
  # The program writes its process number and becomes the measured process, under time and Xvfb.
  # shellcheck disable=SC2016 # expanded by the inner shell
  xvfb-run -a -s '-screen 0 1280x1024x24' /usr/bin/time -f '%M' -o "$peak" \
    sh -c 'echo $$ >"$0" && exec "$@"' "$pid" "$@" >"$out" 2>&1 &
  local run=$! from="" to=""
  if awk -v s="$seconds" 'BEGIN { exit !(s >= 2) }'; then
    while [[ ! -s $pid ]]; do sleep 0.01; done
    sleep 1
    from=$(cpu_now "$(cat "$pid")")
    sleep "$(awk -v s="$seconds" 'BEGIN { print s - 1.5 }')"
    to=$(cpu_now "$(cat "$pid")")
  fi
  wait "$run" || {
    echo "window_vs_empty: $* failed:" >&2
    cat "$out" >&2
    exit 1
  }
  local fps
  fps=$(sed -nE 's/.*Window run: [0-9]+ frames in [0-9.]+ s \(([0-9.]+) fps\).*/\1/p' "$out")
  sed -nE 's/.*Window run: [0-9]+ frames in [0-9.]+ s \(([0-9.]+) fps\), ([0-9.]+) ms of work a frame, first frame ([0-9]+) ms.*/\1 \2 \3/p' \
    "$out" | tr '\n' ' '
  echo "$(tail -n 1 "$peak") $(awk -v f="$from" -v t="$to" -v fps="$fps" 'BEGIN {
    split(f, a, " "); split(t, b, " ")
    printf "%.2f", (t == "" || fps <= 0) ? 0 : 1000 * (b[1] - a[1]) / (b[2] - a[2]) / fps }')"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

play() { measure "$1" "$game" --seconds "$1" --script "$work/fight.script" --save-dir "$work/save"; }
echo "first start, creating the save: $(play 1 | cut -d ' ' -f 1-4)  (fps, work ms, first frame ms, peak KB)"
samples=$(sed -nE 's/.*, ([0-9]+)x multisampling.*/\1/p' "$work/out")
samples=${samples:-0}
echo "the game's window has ${samples}x multisampling; the empty one asks for as much"
: >"$work/game"
: >"$work/empty"
for ((run = 1; run <= runs; ++run)); do
  measure "$seconds" "$empty" "$seconds" "$samples" >>"$work/empty"
  play "$seconds" >>"$work/game"
  drawn=$(sed -nE 's/.*multisampling\), (.*)$/\1/p' "$work/out")
  echo "run $run: game $(tail -n 1 "$work/game")  empty $(tail -n 1 "$work/empty")  (fps, work ms, first frame ms, peak KB, CPU ms a frame)"
done

column() { awk -v c="$1" '{ print $c }' "$2" | median; }
report() {
  local name=$1 field=$2 unit=$3
  local game_value empty_value
  game_value=$(column "$field" "$work/game")
  empty_value=$(column "$field" "$work/empty")
  awk -v n="$name" -v g="$game_value" -v e="$empty_value" -v u="$unit" \
    'BEGIN { printf "%-13s game %8.2f %s  empty %8.2f %s  ratio %5.2fx  difference %+8.2f %s\n", n, g, u, e, u, g / e, g - e, u }'
}
echo "the game's last run: ${drawn:-no figures of what it drew}"
echo "medians of $runs runs of $seconds s:"
report "frame rate" 1 fps
report "work a frame" 2 ms
report "first frame" 3 ms
awk -v g="$(column 4 "$work/game")" -v e="$(column 4 "$work/empty")" \
  'BEGIN { printf "%-13s game %8.1f MB   empty %8.1f MB   ratio %5.2fx  difference %+8.1f MB\n", "peak memory", g / 1024, e / 1024, g / e, (g - e) / 1024 }'
report "CPU a frame" 5 ms

#!/usr/bin/env bash
# Measures the game's balance with the built-in bot, headless: the figures of the balance table in
# docs/bot-and-balance.md.
# Usage: bench/balance.sh [fendra executable] [seeds...]   (default build/release/app/fendra, seeds 1 2 3)
set -euo pipefail

fendra=${1:-build/release/app/fendra}
shift || true
seeds=("${@:-1 2 3}")
[[ -x $fendra ]] || { echo "no executable at $fendra (build it first: cmake --build --preset release)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Plays one case for one seed in a fresh save folder and prints its bot lines.
play() {
    local seed=$1
    shift
    rm -rf "$work/save"
    "$fendra" --headless --seed "$seed" --save-dir "$work/save" "$@" | grep '^Bot: ' || true
}

# The level of the first loss, or "none", and the first level's result.
first_loss() {
    local level
    level=$(grep -m1 ' lost in ' | sed -E 's/^Bot: level ([0-9]+).*/\1/' || true)
    echo "${level:-none}"
}
first_level() { head -1 | sed -E 's/^Bot: level 1 stage 1 (won|lost) in ([0-9.]+) s, health ([0-9-]+).*/\1 in \2 s, health \3/'; }
last_level() { tail -1 | sed -E 's/.*now at level ([0-9]+).*/\1/'; }

for seed in ${seeds[*]}; do
    skilled=$(play "$seed" --bot --bot-no-shop --levels 30)
    tapper=$(play "$seed" --bot --bot-skill 0 --bot-no-shop --levels 12)
    buyer=$(play "$seed" --bot --levels 25)
    printf 'seed %s\n' "$seed"
    printf '  skill 0.7, no upgrades: level 1 %s; first loss at level %s; after 30 levels at level %s\n' \
        "$(first_level <<<"$skilled")" "$(first_loss <<<"$skilled")" "$(last_level <<<"$skilled")"
    printf '  taps only, no upgrades: level 1 %s; first loss at level %s; after 12 levels at level %s\n' \
        "$(first_level <<<"$tapper")" "$(first_loss <<<"$tapper")" "$(last_level <<<"$tapper")"
    printf '  skill 0.7, buying:      first loss at level %s; after 25 levels at level %s\n' \
        "$(first_loss <<<"$buyer")" "$(last_level <<<"$buyer")"
done

# Nobody: only the tap that starts the fight, at the middle of the screen.
printf '1.0 tap 270 600\n' >"$work/idle.script"
rm -rf "$work/save"
"$fendra" --headless --seed 1 --save-dir "$work/save" --seconds 90 --script "$work/idle.script" \
    --trace "$work/idle.trace" >/dev/null
lost=$(grep -m1 '"state":"GameState_LoseGame"' "$work/idle.trace" | sed -E 's/.*"time":([0-9.]+).*/\1/')
printf 'nobody after the first tap: lost level 1 at %s s of the run\n' "${lost:-never}"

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

# Plays one case for one seed in a fresh save folder and prints its bot lines; its trace is left in
# $work/trace.
play() {
    local seed=$1
    shift
    rm -rf "$work/save"
    "$fendra" --headless --seed "$seed" --save-dir "$work/save" --trace "$work/trace" "$@" | grep '^Bot: ' || true
}

# The taps of level 1 in a trace: the share thrown as punches (every other tap over the fight is a
# tap_refused line), the longest wait for a normal punch, the punches that took health, the hits that took
# the player's, and the time of the knockout (the win) from the fight's start.
level_one_taps() {
    awk '
        function field(name,   rest) {
            rest = substr($0, index($0, "\"" name "\":") + length(name) + 3)
            sub(/^"/, "", rest); sub(/[",}].*/, "", rest)
            return rest
        }
        /"type":"game_state"/ && field("state") == "GameState_InGame" && !start { start = field("time"); last = start; next }
        !start { next }
        # The level ends with the frame that ends the game: its killing blow is written after the switch.
        end && field("frame") != end { exit }
        /"type":"game_state"/ { end = field("frame"); if (field("state") == "GameState_WinGame") knockout = field("time") - start; next }
        /"type":"punch"/ && field("forced") == "false" { punches++; t = field("time"); if (t - last > wait) wait = t - last; last = t }
        /"type":"tap_refused"/ { refused++ }
        /"type":"punch_impact"/ && field("actual") + 0 > 0 { landed++ }
        /"type":"damage_taken"/ && field("fighter") == "Player" && field("actual") + 0 > 0 { hits++ }
        END {
            taps = punches + refused
            printf "%d%% of %d taps punched, longest wait %.2f s, %d punches landed, %d hits taken, ", \
                taps ? 100 * punches / taps : 0, taps, wait, landed, hits
            if (knockout) printf "knockout at %.1f s\n", knockout; else printf "no knockout\n"
        }' "$work/trace"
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
    skilled_taps=$(level_one_taps)
    tapper=$(play "$seed" --bot --bot-skill 0 --bot-no-shop --levels 12)
    tapper_taps=$(level_one_taps)
    buyer=$(play "$seed" --bot --levels 25)
    printf 'seed %s\n' "$seed"
    printf '  skill 0.7, no upgrades: level 1 %s; first loss at level %s; after 30 levels at level %s\n' \
        "$(first_level <<<"$skilled")" "$(first_loss <<<"$skilled")" "$(last_level <<<"$skilled")"
    printf '  taps only, no upgrades: level 1 %s; first loss at level %s; after 12 levels at level %s\n' \
        "$(first_level <<<"$tapper")" "$(first_loss <<<"$tapper")" "$(last_level <<<"$tapper")"
    printf '  skill 0.7, buying:      first loss at level %s; after 25 levels at level %s\n' \
        "$(first_loss <<<"$buyer")" "$(last_level <<<"$buyer")"
    printf '  level 1, skill 0.7: %s\n' "$skilled_taps"
    printf '  level 1, taps only: %s\n' "$tapper_taps"
done

# The bot that buys, over a thousand levels: the most times in a row it lost one level, and how long its
# won fights last: the shortest, the average and the longest, over all and over each fifth of the run.
rm -rf "$work/save"
"$fendra" --headless --seed 1 --save-dir "$work/save" --bot --levels 1000 | awk '
    /^Bot: level [0-9]+ stage [0-9]+ won in/ {
        row = 0
        t = $8; band = int(($3 - 1) / 200)
        n++; sum += t; if (!shortest || t < shortest) shortest = t; if (t > longest) longest = t
        bn[band]++; bsum[band] += t; if (!bmin[band] || t < bmin[band]) bmin[band] = t; if (t > bmax[band]) bmax[band] = t
    }
    /^Bot: level [0-9]+ stage [0-9]+ lost/ { row = ($3 == level) ? row + 1 : 1; level = $3; if (row > most) most = row }
    /^Bot: [0-9]+ levels played/ { summary = $0 }
    END {
        printf "skill 0.7, buying, 1000 levels (seed 1): lost one level at most %d times in a row; %s\n", most, summary
        printf "  won fights: %.1f / %.1f / %.1f s (shortest / average / longest)\n", shortest, n ? sum / n : 0, longest
        for (b = 0; b < 5; b++) if (bn[b])
            printf "  levels %d-%d: %.1f / %.1f / %.1f s\n", 200 * b + 1, 200 * b + 200, bmin[b], bsum[b] / bn[b], bmax[b]
    }'


# Nobody: only the tap that starts the fight, at the middle of the screen.
printf '1.0 tap 270 600\n' >"$work/idle.script"
rm -rf "$work/save"
"$fendra" --headless --seed 1 --save-dir "$work/save" --seconds 90 --script "$work/idle.script" \
    --trace "$work/idle.trace" >/dev/null
lost=$(grep -m1 '"state":"GameState_LoseGame"' "$work/idle.trace" | sed -E 's/.*"time":([0-9.]+).*/\1/')
printf 'nobody after the first tap: lost level 1 at %s s of the run\n' "${lost:-never}"

#!/usr/bin/env bash
# Whole games, headless: the autoplayer plays seeds from the logo through every day to an ending and back to
# the title (optimised build: the plain tree scripts/run-tests.sh made, RelWithDebInfo, else a Release tree made
# here; no pacing), then checks that
#   - every whole game ends on the title after an ending's script, and plays no night's script outside a night,
#   - the first seed played twice gives the same checksum,
#   - each seed's whole game ends on the frames and saved state scripts/game-figures.txt holds for it (a change
#     that alters what a game plays fails here unless it writes the new figures there; seeds the file does not
#     hold are reported, not checked),
#   - the first seed with --reseed-daily played whole, and played to the end of day 10 (its save in slot 1)
#     then loaded in a fresh process and played on, end with the same saved state ("state" line),
#   - between them the seeds' games complete role group 0 and play, by the rules alone, its milestones' scripts
#     (136, the tour 140), the lines the tour opens (the library, the rabbit and the fly games), the class rep's
#     round to the signboard (847), the group he calls to the classroom (850) and his question that evening (852),
#     the third milestone (142), object 5's stand at the science room's window (171) and her errand (177), object
#     28's first night solved (660), companion 20's story climb (967 or 969), her second night won (981) and lost
#     (973), the climbing game after it (983), the full festival's ending (1497), companion 20's own festival
#     (990: role groups 1 and 2 whole, her climb done and she at the hero's side), and companion 21's line to its
#     end: the class rep's story (853 ... 919), the festival's eve (913) and his festival (914) with the daruma game;
#   - the seeds together visit every scene id 0, 1, 2, 4-23 (DW_GAME_EVERY_SCENE=0 only reports a gap: for other
#     seeds, or while a change to the story or the autoplayer waits for seeds chosen anew);
# The seeds 4, 7, 24 and 41 are chosen for it: 4 with daily re-seeding is the one replayed and saved and loaded
# (it ends at the small festival, 1498); 7, 24 and 41 complete role group 0 and the full festival or a
# companion's; 7 the class rep's round, the group he calls to the classroom and his question, the third
# milestone, object 5's errand, object 28's first night solved, companion 20's climb, her second night lost and
# won, the climbing game after it and the full festival (1497); 24 the class rep's round, the group he calls to
# the classroom, his question and gathering, the music-room girl's line, object 5's window and errand, object
# 28's first night solved, the class rep's story and, with role groups 1 and 2 whole, his festival (913, 914) and
# the daruma game; 41 companion 20's climb, her second night won, the climbing game and, with role groups 1 and 2
# whole, her festival (990). A change to the story or the autoplayer may need seeds chosen anew.
# Then one seed plays its first 5 days under AddressSanitizer and one its first 3 days under ThreadSanitizer
# with time progress on its worker thread. Runs go side by side, one per core.
#   scripts/run-game-tests.sh [RELEASE_BUILD_DIR]   (default build)
# DW_ASAN_DIR / DW_TSAN_DIR choose the sanitizer trees (build-asan as scripts/run-tests.sh makes it,
# build-tsan as scripts/run-tsan.sh makes it); DW_GAME_SEEDS the seeds (default "4 7 24 41"); DW_GAME_FRAMES the
# frame limit of one run; DW_GAME_TIMEOUT its wall-clock limit in seconds (1800: only a hang meets it; the
# ThreadSanitizer run, the longest, takes some 5 minutes on a busy 8-core machine); DW_GAME_ASAN_DAYS /
# DW_GAME_TSAN_DAYS the sanitizer runs' days (5 / 3);
# DW_GAME_NO_BUILD=1 uses the dwrun programs as they are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

absolute() { case $1 in /*) echo "$1" ;; *) echo "$root/$1" ;; esac }
build=$(absolute "${1:-build}")
asan=$(absolute "${DW_ASAN_DIR:-build-asan}")
tsan=$(absolute "${DW_TSAN_DIR:-build-tsan}")
read -r -a seeds <<<"${DW_GAME_SEEDS:-4 7 24 41}"
frames=${DW_GAME_FRAMES:-3000000}
# No run may hold CI up: a run still going after this many seconds is stopped (SIGTERM, then SIGKILL 10 s
# later) and fails.
limit=${DW_GAME_TIMEOUT:-1800}
asan_days=${DW_GAME_ASAN_DAYS:-5}
tsan_days=${DW_GAME_TSAN_DAYS:-3}
jobs=$(nproc)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
. scripts/sanitizer-options.sh

fail() {
    echo "run-game-tests: FAILED: $*" >&2
    exit 1
}
seconds_since() { echo "$(($(date +%s) - $1))"; }
script_start=$(date +%s)

# --- Builds ------------------------------------------------------------------------------------------------
if [ "${DW_GAME_NO_BUILD:-0}" != 1 ]; then
    bash scripts/install-deps.sh clang libclang-rt-14-dev
    t=$(date +%s)
    [ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" -j "$jobs" --target dwrun sample-data
    echo "run-game-tests: Release build $(seconds_since "$t") s"
fi
dwrun=$build/bin/dwrun
data=$build/dist
[ -x "$dwrun" ] || fail "$dwrun is not built"
[ -f "$data/std.dat" ] || fail "no sample data in $data (the sample-data target)"
# The autoplayer comes with its own flag; without it there is no whole game to play.
if ! timeout -k 5 60 "$dwrun" --help 2>&1 | grep -q -- '--autoplay'; then
    fail "$dwrun has no --autoplay flag: this dwrun cannot play a whole game by itself"
fi

if [ "${DW_GAME_NO_BUILD:-0}" != 1 ]; then
    # The trees scripts/run-tests.sh and scripts/run-tsan.sh built are reused.
    . scripts/trees.sh
    t=$(date +%s)
    configure_asan_tree "$asan" "$data"
    cmake --build "$asan" -j "$jobs" --target dwrun
    echo "run-game-tests: AddressSanitizer build $(seconds_since "$t") s"
    t=$(date +%s)
    configure_tsan_tree "$tsan"
    cmake --build "$tsan" -j "$jobs" --target dwrun
    echo "run-game-tests: ThreadSanitizer build $(seconds_since "$t") s"
fi
[ -x "$asan/bin/dwrun" ] || fail "$asan/bin/dwrun is not built"
[ -x "$tsan/bin/dwrun" ] || fail "$tsan/bin/dwrun is not built"

# --- Runs --------------------------------------------------------------------------------------------------
work=$build/game-runs
rm -rf "$work"
mkdir -p "$work"

# A working folder of its own per run (saves, settings, log), with the sample data linked in.
new_folder() {
    local dir=$work/$1
    mkdir -p "$dir"
    local f
    for f in "$data"/*.dat "$data"/*.map "$data"/game_config.txt; do
        [ -e "$f" ] && ln -s "$f" "$dir/"
    done
    return 0
}

# play NAME FOLDER [ENV=VALUE...] -- PROGRAM ARGS...: output in $work/NAME.out, exit code and seconds beside it.
play() {
    local name=$1 folder=$2
    shift 2
    local vars=()
    while [ "$1" != -- ]; do
        vars+=("$1")
        shift
    done
    shift
    local t rc=0
    t=$(date +%s)
    timeout -k 10 "$limit" env "${vars[@]}" "$@" --frames "$frames" --data-dir "$work/$folder" >"$work/$name.out" 2>"$work/$name.err" || rc=$?
    echo "$rc" >"$work/$name.rc"
    seconds_since "$t" >"$work/$name.time"
}

first=${seeds[0]}
# The runs of the other seeds, by name (none when one seed is given).
others=()
for s in "${seeds[@]:1}"; do
    others+=("seed-$s")
done
whole() { # NAME SEED [FLAGS...]
    local name=$1 seed=$2
    shift 2
    new_folder "$name"
    play "$name" "$name" -- "$dwrun" --seed "$seed" --autoplay "$seed" "$@"
}
# The save at the end of day 10 (the run stops once day index 10 has started), then a fresh process that loads
# it: one job, the second needs the first.
save_then_load() {
    new_folder saveload
    play saved saveload -- "$dwrun" --seed "$first" --autoplay "$first" --reseed-daily --until-day 10
    play loaded saveload -- "$dwrun" --seed "$first" --autoplay "$first" --reseed-daily --autoplay-load 1
}
asan_run() {
    new_folder asan
    play asan asan "${asan_environment[@]}" -- "$asan/bin/dwrun" --seed "$first" --autoplay "$first" \
        --until-day "$asan_days"
}
tsan_run() {
    new_folder tsan
    play tsan tsan "${tsan_environment[@]}" -- "$tsan/bin/dwrun" --seed "$first" --autoplay "$first" \
        --worker-thread --until-day "$tsan_days"
}

# The longest jobs first (the sanitizer runs are some 30 times slower per frame), at most one per core.
tasks=(tsan_run asan_run save_then_load "whole seed-$first $first --reseed-daily"
    "whole again-$first $first --reseed-daily")
for s in "${seeds[@]:1}"; do
    tasks+=("whole seed-$s $s")
done
t=$(date +%s)
for task in "${tasks[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    read -r -a words <<<"$task"
    "${words[@]}" &
done
wait || true
echo "run-game-tests: runs $(seconds_since "$t") s on $jobs cores"

# --- Checks ------------------------------------------------------------------------------------------------
line() { sed -n "s/^$2 //p" "$work/$1.out" | tail -1; }
problems=()
check_run() { # NAME: ran to its end (exit 0) without a sanitizer report
    local rc
    rc=$(cat "$work/$1.rc")
    if [ "$rc" != 0 ]; then
        problems+=("$1: dwrun exited with $rc (1: frame limit, 124: stopped after $limit s); see $work/$1.err")
    fi
    if grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|WARNING: ThreadSanitizer' "$work/$1.err"; then
        problems+=("$1: sanitizer report in $work/$1.err")
    fi
}
check_ending() { # NAME: an ending's script, then the title
    local ending
    ending=$(line "$1" ending)
    case "$ending" in
    1497 | 1498 | 1499) ;;
    *) problems+=("$1: no ending's script played (ending ${ending:-missing})") ;;
    esac
    [ "$(line "$1" title-after-ending)" = 1 ] || problems+=("$1: did not come back to the title after the ending")
}

check_nights() { # NAME: the nights' scripts (the night props' talks, night 2's place choices, the closings) only by night
    local played
    played=$(line "$1" night-scripts-by-day)
    [ "$played" = none ] || problems+=("$1: a night's script played outside a night (ADV@day): ${played:-no record}")
}

printf '%-14s %5s %6s %10s %16s %16s %8s %10s %11s\n' run rc secs frames checksum state ending startup-ms peak-rss-kb
for name in "seed-$first" "again-$first" "${others[@]}" saved loaded asan tsan; do
    [ -f "$work/$name.rc" ] || {
        problems+=("$name: did not run")
        continue
    }
    printf '%-14s %5s %6s %10s %16s %16s %8s %10s %11s\n' "$name" "$(cat "$work/$name.rc")" \
        "$(cat "$work/$name.time")" "$(line "$name" frames)" "$(line "$name" checksum)" "$(line "$name" state)" \
        "$(line "$name" ending)" "$(line "$name" startup-ms)" "$(line "$name" peak-rss-kb)"
    check_run "$name"
done
echo
for name in "seed-$first" "${others[@]}"; do
    echo "== $name"
    grep -E '^(visited|minigames|night-scripts-by-day|ending|title-after-ending) ' "$work/$name.out" || true
    echo "adv ($(line "$name" adv | wc -w) scripts): $(line "$name" adv)"
done
echo

for name in "seed-$first" "again-$first" "${others[@]}" loaded; do
    check_ending "$name"
    check_nights "$name"
done
# The story lines the seeds play between them from day 1, by the rules alone: role group 0 complete in one game
# (the boys 3, 4, 6 and 7, the girls 25, 28 and 35), its milestones' follow-ups (136, and the tour 140), the
# lines the tour opens (the library game's 246, the rabbit keeper's 268 and 269, the fly's 258, 260 and 261), the
# class rep's round to the signboard (847), the group he calls to the classroom (850) and his question that evening
# (852), the gathering he then calls at a day's end once the hero walks with nobody (853), the third milestone
# (142), object 5's stand at the science room's window (171) and her errand (177), the music-room girl's line to its
# end (733), object 28's first night solved (660), companion 20's second night won (981) and lost (973, the day taken up again from its
# save) and the climbing game the morning after (983), the full festival (1497, five or more of role groups 1 and
# 2 joined), her own festival (990, role groups 1 and 2 whole) and the class rep's: after his gathering and the
# music-room girl's line, his story to its end (919), then with role groups 1 and 2 whole the festival's eve on day
# 30 (913) and his festival on day 31 (914), where the daruma game is played; her story climb is 967, or 969 after a
# fall.
group0=(3 4 6 7 25 28 35)
story_scripts=(136 140 244 246 268 269 258 260 261 847 850 852 853 142 171 177 733 660 972 973 981 983 1497 990
    919 913 914)
group0_games=()
for name in "seed-$first" "${others[@]}"; do
    joined=" $(line "$name" companions | tr ' ' '\n' | cut -d@ -f1 | tr '\n' ' ') "
    whole=1
    for member in "${group0[@]}"; do
        [[ $joined == *" $member "* ]] || whole=0
    done
    [ "$whole" = 1 ] && group0_games+=("$name")
done
echo "role group 0 complete in: ${group0_games[*]:-none}"
[ ${#group0_games[@]} -gt 0 ] || problems+=("role group 0 complete in no seed's game")
played=" $(for name in "seed-$first" "${others[@]}"; do line "$name" adv; done | tr ' ' '\n' | sort -un | tr '\n' ' ') "
for script in "${story_scripts[@]}"; do
    [[ $played == *" $script "* ]] || problems+=("no seed's game played script $script")
done
[[ $played == *" 967 "* || $played == *" 969 "* ]] || problems+=("no seed's game played the story climb (967 or 969)")
a=$(line "seed-$first" checksum)
b=$(line "again-$first" checksum)
[ -n "$a" ] && [ "$a" = "$b" ] || problems+=("seed $first played twice: checksum ${a:-missing} vs ${b:-missing}")
a=$(line "seed-$first" state)
b=$(line loaded state)
[ -n "$a" ] && [ "$a" = "$b" ] ||
    problems+=("seed $first whole vs saved at the end of day 10 and loaded: state ${a:-missing} vs ${b:-missing}")

# Each seed's whole game against the figures committed for it: the first seed plays with daily re-seeding.
figures=$root/scripts/game-figures.txt
pinned() { # SEED RUN: "FRAMES STATE" from the figures file, empty when it holds none
    awk -v seed="$1" -v run="$2" '!/^#/ && $1 == seed && $2 == run { print $3, $4 }' "$figures"
}
for s in "${seeds[@]}"; do
    name=seed-$s run=plain
    [ "$s" = "$first" ] && run=daily
    expected=$(pinned "$s" "$run")
    actual="$(line "$name" frames) $(line "$name" state)"
    if [ -z "$expected" ]; then
        echo "run-game-tests: seed $s ($run) has no figures in $figures; it played to frames and state: $actual"
    elif [ "$expected" != "$actual" ]; then
        problems+=("seed $s ($run) played to frames and state $actual; $figures holds $expected")
    fi
done

visited=$(for name in "seed-$first" "${others[@]}"; do line "$name" visited; done |
    tr ' ' '\n' | cut -d: -f1 | { grep -E '^[0-9]+$' || true; } | sort -un | tr '\n' ' ')
echo "scenes visited by the seeds together: $visited"
missing=()
for id in 0 1 2 $(seq 4 23); do
    [[ " $visited " == *" $id "* ]] || missing+=("$id")
done
# The default seeds are chosen so that together they reach every scene: a change to the sample story or to the
# autoplayer's rules plays other games, and may leave one out, and then other seeds are to be found (a sweep of
# `dwrun --seed S --autoplay S` over many seeds shows which reach what).
if [ ${#missing[@]} -gt 0 ]; then
    if [ "${DW_GAME_EVERY_SCENE:-1}" = 1 ]; then
        problems+=("scene ids never visited: ${missing[*]}")
    else
        echo "run-game-tests: NOT REACHED by the seeds (not failing): scene ids ${missing[*]}"
    fi
fi

echo "run-game-tests: total $(seconds_since "$script_start") s"
if [ ${#problems[@]} -gt 0 ]; then
    for p in "${problems[@]}"; do
        echo "run-game-tests: FAILED: $p" >&2
    done
    exit 1
fi
echo "run-game-tests: all whole-game checks passed"

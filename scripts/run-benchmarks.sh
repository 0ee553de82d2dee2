#!/usr/bin/env bash
# The README's performance table, measured here: the Google Benchmark programs of bench/ and whole dwrun
# processes timed by /usr/bin/time, each figure with its wall time and its CPU time (all threads), and the
# machine's load before and after, since other work on the machine slows the wall times down first. Memory is
# in MiB (1,048,576 bytes): /usr/bin/time's maximum resident size in KiB divided by 1,024.
#   scripts/run-benchmarks.sh [--no-build] [--quick] [BUILD_DIR]   (default build)
# BUILD_DIR is built (the benchmarks, dwrun, the sample data) unless --no-build; a folder without build files
# is configured as scripts/run-tests.sh does (RelWithDebInfo). --quick leaves out the whole games and the
# two-day runs (the GL whole game alone takes from some minutes to over half an hour of a busy machine;
# DW_BENCH_RUN_LIMIT stops any one dwrun run after so many seconds, 5400). OpenGL runs on SDL's offscreen driver (Mesa llvmpipe without a GPU).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

build_it=1
quick=0
dir=build
while [ $# -gt 0 ]; do
    case $1 in
    --no-build) build_it=0 ;;
    --quick) quick=1 ;;
    -*)
        echo "usage: $0 [--no-build] [--quick] [BUILD_DIR]" >&2
        exit 2
        ;;
    *) dir=$1 ;;
    esac
    shift
done
case $dir in /*) ;; *) dir=$root/$dir ;; esac
benches=(bench_map_scene bench_adv_scene bench_world_day bench_startup)

if [ "$build_it" = 1 ]; then
    [ -f "$dir/build.ninja" ] || cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$dir" -j "$(nproc)" --target "${benches[@]}" dwrun sample-data
fi
for b in "${benches[@]}"; do
    [ -x "$dir/bench/$b" ] || {
        echo "run-benchmarks: $dir/bench/$b is not built (DW_BUILD_BENCH=ON)" >&2
        exit 1
    }
done
dwrun=$dir/bin/dwrun
[ -x "$dwrun" ] && [ -f "$dir/dist/std.dat" ] || {
    echo "run-benchmarks: dwrun or the sample data is not built in $dir" >&2
    exit 1
}

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work=$(mktemp -d /tmp/dw-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
load() { cut -d' ' -f1-3 /proc/loadavg; }

echo "run-benchmarks: $(git log -1 --format='%h %s' | cut -c1-80)"
echo "run-benchmarks: $dir, $(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$dir/CMakeCache.txt"), $(nproc) cores," \
    "$(sed -n 's/^model name[^:]*: //p' /proc/cpuinfo | head -1)"
echo "run-benchmarks: load before: $(load)"
start=$SECONDS

rows=()
row() { rows+=("| $1 | $2 | $3 |"); }

# bench PROGRAM FILTER: the benchmarks' figures as "NAME WALL CPU UNIT COUNTERS", one a line (CPU: of the
# process when the benchmark measures it so, else of the benchmark's thread).
bench() {
    timeout -k 10 600 "$dir/bench/$1" --benchmark_filter="$2" --benchmark_format=json \
        --benchmark_out="$work/$1.json" --benchmark_out_format=json >/dev/null 2>"$work/$1.err" || {
        echo "run-benchmarks: $1 failed (see below)" >&2
        cat "$work/$1.err" >&2
        return 1
    }
    python3 - "$work/$1.json" <<'PY'
import json, sys
skip = {"name", "run_name", "run_type", "repetitions", "repetition_index", "threads", "iterations",
        "real_time", "cpu_time", "time_unit", "family_index", "per_family_instance_index", "aggregate_name",
        "aggregate_unit", "error_occurred", "error_message"}
def figure(value):
    return "%.0f" % value if value >= 100 else "%.3g" % value
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("error_occurred"):
        print(b["name"], "error", "-", "-", b.get("error_message", "").replace(" ", "_"))
        continue
    counters = ",".join("%s=%g" % (k, v) for k, v in b.items() if k not in skip and isinstance(v, (int, float)))
    print(b["name"], figure(b["real_time"]), figure(b["cpu_time"]), b["time_unit"], counters or "-")
PY
}

# figure NAME: "WALL ms wall, CPU ms CPU" of the benchmark NAME (Google Benchmark may add "/..." to it).
figure() {
    local name wall cpu unit counters
    while read -r name wall cpu unit counters; do
        if [ "$name" = "$1" ] || [[ $name == "$1"/* ]]; then
            echo "$wall $unit wall, $cpu $unit CPU"
            return 0
        fi
    done <"$work/figures.txt"
    echo "missing"
}

# A folder of its own per run (saves, settings, log), with the sample data linked in.
run_folder() {
    local folder=$work/$1 f
    mkdir -p "$folder"
    for f in "$dir/dist"/*.dat "$dir/dist"/*.map "$dir/dist/game_config.txt"; do
        [ -e "$f" ] && ln -s "$f" "$folder/"
    done
    echo "$folder"
}

# timed NAME ARGS...: dwrun in a folder of its own; "WALL_S CPU_S MAXRSS_MIB" in $work/NAME.time. A GL whole
# game draws every frame with the software rasteriser: over half an hour on a busy machine.
run_limit=${DW_BENCH_RUN_LIMIT:-5400}
timed() {
    local name=$1 folder
    shift
    folder=$(run_folder "$name")
    if ! timeout -k 10 "$run_limit" /usr/bin/time -f '%e %U %S %M' -o "$work/$name.rusage" "$dwrun" \
        --data-dir "$folder" "$@" >"$work/$name.out" 2>"$work/$name.err"; then
        echo "run-benchmarks: dwrun $* failed or ran over $run_limit s:" >&2
        tail -3 "$work/$name.err" >&2
        echo "failed failed failed" >"$work/$name.time"
        return 0
    fi
    awk '{ printf "%.2f %.2f %.0f\n", $1, $2 + $3, $4 / 1024 }' "$work/$name.rusage" >"$work/$name.time"
}
wall_of() { cut -d' ' -f1 "$work/$1.time"; }
cpu_of() { cut -d' ' -f2 "$work/$1.time"; }
rss_of() { cut -d' ' -f3 "$work/$1.time"; }
frames_of() { sed -n 's/^frames //p' "$work/$1.out" | tail -1; }

: >"$work/figures.txt"
bench bench_map_scene 'BM_SampleMapFrame' >>"$work/figures.txt"
bench bench_adv_scene 'BM_AdvSceneFrame' >>"$work/figures.txt"
bench bench_world_day 'BM_RealDay' >>"$work/figures.txt"
bench bench_startup 'BM_StartToTitle' >>"$work/figures.txt"
echo
echo "Benchmark programs (NAME WALL CPU UNIT COUNTERS):"
sed 's/^/  /' "$work/figures.txt"

row "Map frame at the sample game's busiest place and half hour (\`bench_map_scene BM_SampleMapFrame/0\`), null backend" \
    "$(figure BM_SampleMapFrame/0)" "< 2 ms"
row "The same frame on OpenGL (\`BM_SampleMapFrame/1\`; CPU of all threads)" "$(figure BM_SampleMapFrame/1)" \
    "reported"
row "Adventure frame, two portraits, a picture transition, full message window; null backend (\`bench_adv_scene\`)" \
    "$(figure BM_AdvSceneFrame)" "< 1 ms"
row "A game day of world ticks on the time-progress worker (\`bench_world_day BM_RealDayOnTheWorker\`; CPU of all threads) / inline (\`BM_RealDayByAdvanceTime\`)" \
    "$(figure BM_RealDayOnTheWorker) / $(figure BM_RealDayByAdvanceTime)" \
    "< 1 s"
row "Start-up to the title scene, logo clicked through, unpaced, in process (\`bench_startup\`; CPU of all threads), null / OpenGL" \
    "$(figure BM_StartToTitle/0) / $(figure BM_StartToTitle/1)" \
    "< 1 s CPU"

timed first-null --frames 1
timed first-gl --gl --frames 1
row "Start-up: process start to the first frame (\`dwrun --frames 1\`), null / OpenGL" \
    "$(wall_of first-null) s wall, $(cpu_of first-null) s CPU / $(wall_of first-gl) s wall, $(cpu_of first-gl) s CPU" \
    "< 1 s"

if [ "$quick" = 0 ]; then
    timed whole-null --seed 1 --autoplay 1
    timed days-null --input "$root/data-src/runs/two-days.txt"
    timed days-gl --gl --input "$root/data-src/runs/two-days.txt"
    timed whole-gl --gl --seed 1 --autoplay 1
    row "A whole autoplayed game (\`dwrun --seed 1 --autoplay 1\`), null backend: $(frames_of whole-null) frames" \
        "$(wall_of whole-null) s wall, $(cpu_of whole-null) s CPU" "a third of 90 s CPU"
    row "The same game on OpenGL (\`dwrun --gl --seed 1 --autoplay 1\`)" \
        "$(wall_of whole-gl) s wall, $(cpu_of whole-gl) s CPU" "reported"
    row "Peak resident memory (/usr/bin/time), OpenGL / null: a whole game, \`dwrun [--gl] --seed 1 --autoplay 1\`; two days, \`dwrun [--gl] --input data-src/runs/two-days.txt\`" \
        "whole game $(rss_of whole-gl) MiB / $(rss_of whole-null) MiB; two days $(rss_of days-gl) MiB / $(rss_of days-null) MiB" \
        "< 190.7 MiB (200 MB)"
fi

echo
echo "| Benchmark | Figure | Target |"
echo "|---|---|---|"
printf '%s\n' "${rows[@]}"
echo
echo "run-benchmarks: load after: $(load); $((SECONDS - start)) s"

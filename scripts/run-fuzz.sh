#!/usr/bin/env bash
# Fuzzes every reader of an outside file for a bounded time: builds the libFuzzer program with clang
# (ASan + UBSan) in the ASan tree the suite runs in (scripts/trees.sh), makes seed corpora from the sample data
# and the project's own writers, runs each harness for DW_FUZZ_SECONDS (default 20; CI's smoke pass 5) with a
# 10 s limit per input (an input that takes that long hangs: a quiet machine reads one in milliseconds) and a
# 1 GB memory limit, and fails on any crash, leak, timeout or memory overrun, printing the reproducer and the first frames of
# its stack. Harnesses run side by side, one per core; the engine log (standard error) is closed so that
# millions of refusals are not printed. DW_FUZZ_DIR chooses the build folder (build-asan, as
# scripts/run-tests.sh makes it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh clang libclang-rt-14-dev

jobs=$(nproc)
dir=${DW_FUZZ_DIR:-build-asan}
seconds=${DW_FUZZ_SECONDS:-20}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

. scripts/trees.sh
. scripts/timing.sh
. scripts/sanitizer-options.sh
export "${asan_environment[@]}"
# The seeds come from the sample data the main tree built (built there now if it is not).
data=$root/build/dist
if [ ! -f "$data/std.dat" ]; then
    configure_plain_tree build
    cmake --build build -j "$jobs" --target sample-data
fi
configure_asan_tree "$dir" "$data"
timed "run-fuzz: build" cmake --build "$dir" -j "$jobs" --target "${fuzz_targets[@]}"

work=$root/$dir/fuzz-run
rm -rf "$work"
mkdir -p "$work"
timeout -k 10 300 "$dir/bin/fuzzseeds" "$data" "$work/corpus" "$root/data-src/runs"
mapfile -t harnesses < <(DW_FUZZ_HARNESS=list timeout -k 10 60 "$dir/bin/dwfuzz")

run_one() {
    local name=$1
    local corpus=$work/corpus/$name findings=$work/findings/$name
    mkdir -p "$corpus" "$findings"
    local dict=()
    [ -f "fuzz/dict/$name.dict" ] && dict=(-dict="fuzz/dict/$name.dict")
    # libFuzzer stops itself after its time; a harness stuck outside its per-input limit is stopped later.
    DW_FUZZ_HARNESS=$name timeout -k 10 "$((seconds + 120))" "$dir/bin/dwfuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
        -malloc_limit_mb=1024 -print_final_stats=1 -close_fd_mask=2 -artifact_prefix="$findings/" "${dict[@]}" "$corpus" \
        >"$work/$name.log" 2>&1
}

# One harness per core at a time.
status=()
runs_start=$(date +%s)
for name in "${harnesses[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    run_one "$name" &
done
wait || true
echo "[$(date +%T)] run-fuzz: ${#harnesses[@]} harnesses, ${seconds} s each: $(($(date +%s) - runs_start)) s on $jobs cores"

failed=0
printf '%-16s %12s %8s %8s %9s\n' harness executions edges corpus findings
for name in "${harnesses[@]}"; do
    log=$work/$name.log
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    edges=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    corpus=$(find "$work/corpus/$name" -type f | wc -l)
    findings=$(find "$work/findings/$name" -type f | wc -l)
    printf '%-16s %12s %8s %8s %9s\n' "$name" "${runs:-?}" "${edges:-?}" "$corpus" "$findings"
    if [ "$findings" -gt 0 ] || ! grep -q '^stat::number_of_executed_units' "$log"; then
        failed=1
        status+=("$name")
    fi
done
for name in "${status[@]}"; do
    echo
    echo "== $name failed; reproducer(s):"
    find "$work/findings/$name" -type f
    grep -m1 -E 'ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|libFuzzer)|runtime error:' \
        "$work/$name.log" || tail -5 "$work/$name.log"
    grep -m12 -E '^ +#[0-9]+ ' "$work/$name.log" || true
    echo "(whole log: $work/$name.log)"
done
exit "$failed"

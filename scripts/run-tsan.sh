#!/usr/bin/env bash
# Builds the world and time-progress worker tests and the music worker stress test under ThreadSanitizer in
# their own build folder and runs them: the world worker advances the world on its own thread and these tests
# hand the world back and forth; the music worker runs commands while the main thread posts and reads.
# DW_TSAN_DIR chooses the build folder (default build-tsan).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

jobs=$(nproc)
dir=${DW_TSAN_DIR:-build-tsan}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

. scripts/trees.sh
. scripts/timing.sh
. scripts/sanitizer-options.sh
export "${tsan_environment[@]}"
configure_tsan_tree "$dir"
# dwrun too, for the whole-game ThreadSanitizer run of scripts/run-game-tests.sh.
timed "run-tsan: build" cmake --build "$dir" -j "$jobs" --target "${tsan_targets[@]}"
# Through ctest, in the build folder, with each test's time limit.
timed "run-tsan: tests" ctest --test-dir "$dir" -j "$jobs" --output-on-failure --no-tests=error -R "^($(IFS='|'; echo "${tsan_tests[*]}"))\$"

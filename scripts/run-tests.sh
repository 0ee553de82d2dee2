#!/usr/bin/env bash
# Installs what is needed; builds the game, its tools and sample data optimised and runs there the test
# programs that check more without a sanitizer (label "plain"); then builds every test program with clang
# under AddressSanitizer + UndefinedBehaviorSanitizer and runs the whole suite (scripts/trees.sh). After each
# run, the sources and the sample data in build/dist must be as they were (scripts/left-behind.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh clang libclang-rt-14-dev
. scripts/trees.sh
. scripts/timing.sh
. scripts/left-behind.sh
. scripts/sanitizer-options.sh

jobs=$(nproc)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

configure_plain_tree build
timed "run-tests: plain build" cmake --build build -j "$jobs" --target "${plain_targets[@]}"
# Each test has its own time limit (cmake/DwTestTimes.cmake).
note_tree_state build/dist
timed "run-tests: plain tests" ctest --test-dir build -j "$jobs" --output-on-failure -L '^plain$' --no-tests=error
check_nothing_left_behind "run-tests: plain tests"

export "${asan_environment[@]}"
# The sanitizer tree checks the sample data the main tree built instead of building it again, and builds
# only the suite and the programs its tests start.
configure_asan_tree build-asan "$root/build/dist"
timed "run-tests: ASan build" cmake --build build-asan -j "$jobs" --target "${asan_targets[@]}"
note_tree_state build/dist
timed "run-tests: ASan tests" ctest --test-dir build-asan -j "$jobs" --output-on-failure
check_nothing_left_behind "run-tests: ASan tests"

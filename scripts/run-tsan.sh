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
targets=(test_game_world_day test_game_world_worker test_game_shell_bgmstress)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

. scripts/trees.sh
configure_tsan_tree "$dir"
cmake --build "$dir" -j "$jobs" --target "${targets[@]}"
# The tests run in the build folder, as ctest runs them.
cd "$dir"
for t in "${targets[@]}"; do
    "./tests/$t"
done

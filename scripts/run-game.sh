#!/usr/bin/env bash
# Installs what is needed, builds the game with its sample data and starts it in a window.
#   scripts/run-game.sh              the game (build/dist/duskwillows)
#   scripts/run-game.sh --headless   two days of play through dwrun, printing the end state
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target duskwillows dwrun sample-data

if [[ "${1:-}" == "--headless" ]]; then
    exec build/bin/dwrun --input data-src/runs/two-days.txt
fi
exec build/dist/duskwillows

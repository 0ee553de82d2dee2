#!/usr/bin/env bash
# Makes the reference pictures of scripts/run-window-tests.sh in tests/window/: the fixed screens it passes,
# played headless with OpenGL (dwrun --gl, the same drawing as the window) along the window tests' own path
# (references-day.txt, then references-load.txt in the same folder, which finds slot 2 saved), each kept as
# the 640x480 picture shrunk to 160x120. The start-up dialog's reference (dialog.png) comes from a window
# run: scripts/run-window-tests.sh --record --only sigterm (a missing reference is written from the window).
# Look at every picture before committing it: a reference is what the tests take as right.
#   scripts/window/make-references.sh [BUILD_DIR]   (default build, with dwrun and the sample data built)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
build=${1:-build}
case $build in /*) ;; *) build="$root/$build" ;; esac
dwrun=$build/bin/dwrun
[ -x "$dwrun" ] || {
    echo "make-references: $dwrun is not built" >&2
    exit 1
}
work=$build/window-references
rm -rf "$work"
mkdir -p "$work/game"
for f in "$build"/dist/*.dat "$build"/dist/*.map "$build"/dist/game_config.txt; do
    ln -s "$f" "$work/game/"
done
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for part in day load; do
    (cd "$work" && timeout -k 5 300 "$dwrun" --gl --input "$root/scripts/window/references-$part.txt" \
        --frames 3000 --data-dir "$work/game" >"$part.out" 2>"$part.err") || {
        echo "make-references: dwrun failed on references-$part.txt (see $work/$part.err)" >&2
        exit 1
    }
done
mkdir -p tests/window
for name in title name-entry level map place-select interrupt-menu result-menu save-panel load-panel; do
    convert "$work/$name.png" -resize '160x120!' "tests/window/$name.png"
done
echo "make-references: tests/window/ made from $work/*.png"

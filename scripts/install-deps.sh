#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the game need, plus any packages named as
# arguments (the fuzzing run asks for clang this way).
# Idempotent and quiet: does nothing when every package is already present.
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config lld ccache
    libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev libgl-dev libegl-dev libgl1-mesa-dri libegl-mesa0 libglm-dev
    libfreetype-dev fonts-ipafont-gothic
    zlib1g-dev libpng-dev libogg-dev libvorbis-dev
    xvfb openbox xdotool wmctrl x11-utils imagemagick procps
    "$@"
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "installing: ${missing[*]}"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null

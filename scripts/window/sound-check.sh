#!/usr/bin/env bash
# The game's sound as a player meets it, on a running X display ($DISPLAY):
#   1. with a sound server (a private PulseAudio whose only sink is a null sink) the title's music is heard:
#      the sink's monitor, recorded for a few seconds on the title, is not silent;
#   2. without any sound server or card the game still reaches the title, playing silently, and its log
#      says so once.
# Each run gets past the start-up dialog with Return (the stored settings) and the logo with a click.
#   scripts/window/sound-check.sh [DIST_DIR]   (default build/dist, holding a built duskwillows)
# DW_SOUND_RECORD_SECONDS sets the recording's length (4). Exits non-zero, saying why, on failure; every
# process it started is stopped on the way out. Every wait looks again and again until what it waits for
# holds or its deadline (many times what a quiet machine takes) passes: a busy machine only makes it longer.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
dist=${1:-build/dist}
case $dist in /*) ;; *) dist="$root/$dist" ;; esac
record_seconds=${DW_SOUND_RECORD_SECONDS:-4}

fail() {
    echo "sound-check: FAILED: $*" >&2
    exit 1
}
[ -n "${DISPLAY:-}" ] || fail "no X display: set DISPLAY"
[ -x "$dist/duskwillows" ] || fail "$dist/duskwillows is not built (ninja -C build sample-data duskwillows)"
bash scripts/install-deps.sh pulseaudio pulseaudio-utils xdotool imagemagick
for tool in pulseaudio pactl parec xdotool python3 import convert; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done

work=$(mktemp -d /tmp/dw-sound-check.XXXXXX)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
trap 'echo "sound-check: FAILED: line $LINENO: $BASH_COMMAND" >&2' ERR

# Everything the game and the server keep goes under $work: the instance lock, the settings, the log.
mkdir -p "$work/runtime" "$work/config" "$work/home"
chmod 700 "$work/runtime"
echo "autospawn = no" >"$work/client.conf"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" PULSE_CLIENTCONFIG="$work/client.conf"
unset SDL_AUDIODRIVER SDL_VIDEODRIVER PULSE_SERVER
socket="$work/runtime/pulse-native"
game_limit=300 # seconds any one game process may live
# Every outside program runs under `timeout -k`, so that no step can hang the check.
xdo() { timeout -k 1 5 xdotool "$@"; }

start_server() {
    HOME="$work/home" pulseaudio --daemonize=no -n --use-pid-file=no --exit-idle-time=-1 --disallow-exit \
        --log-target=stderr "--load=module-native-protocol-unix auth-anonymous=1 socket=$socket" \
        "--load=module-null-sink sink_name=dwcheck" >"$work/pulseaudio.log" 2>&1 &
    pids+=($!)
    local deadline=$((SECONDS + 30))
    while [ $SECONDS -lt "$deadline" ]; do
        PULSE_SERVER="unix:$socket" timeout -k 1 5 pactl list short sinks 2>/dev/null | grep -q dwcheck && return 0
        sleep 0.1
    done
    cat "$work/pulseaudio.log" >&2
    fail "the PulseAudio server with a null sink did not start"
}

# Waits (30 s at most) until the game $1 shows a visible window other than $2 (a window id, or empty); prints
# its id.
wait_window() {
    local game=$1 skip=$2 id deadline=$((SECONDS + 30))
    while [ $SECONDS -lt "$deadline" ]; do
        kill -0 "$game" 2>/dev/null || return 1
        for id in $(xdo search --onlyvisible --pid "$game" 2>/dev/null); do
            if [ "$id" != "$skip" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# Copies the game to $1, starts it there under a time limit with the environment given after it, and brings it
# to the title. Sets game_pid (the time limit's process, which passes signals on), game (the game itself) and
# game_window.
start_to_title() {
    local folder=$1 dialog
    shift
    mkdir -p "$folder"
    cp -r "$dist"/. "$folder"/
    (cd "$folder" && exec timeout -k 5 "$game_limit" env "$@" ./duskwillows >"$folder/stdout.txt" \
        2>"$folder/stderr.txt") &
    game_pid=$!
    pids+=("$game_pid")
    game=""
    local deadline=$((SECONDS + 30))
    while [ $SECONDS -lt "$deadline" ]; do
        game=$(pgrep -P "$game_pid" | head -1) && [ -n "$game" ] && break
        sleep 0.1
    done
    [ -n "$game" ] || fail "the game did not start (see $folder/stderr.txt)"
    dialog=$(wait_window "$game" "") || fail "no start-up dialog appeared (see $folder/stderr.txt)"
    # Return goes to the focused window, through the X server's own input path as a key press would.
    sleep 0.5
    xdo windowfocus "$dialog" 2>/dev/null || true
    sleep 0.2
    xdo key Return
    game_window=$(wait_window "$game" "$dialog") || {
        cat "$folder/stderr.txt" >&2
        fail "the game window did not appear after the start-up dialog"
    }
    # The logo takes a click once it is up (drawn); a press held a moment is seen by any frame. SDL may have
    # replaced its first window in place meanwhile: the click goes to the one there now.
    deadline=$((SECONDS + 60))
    until game_window=$(wait_window "$game" "$dialog") && painted "$game_window"; do
        [ $SECONDS -lt "$deadline" ] && kill -0 "$game" 2>/dev/null && continue
        cat "$folder/stderr.txt" >&2
        fail "no drawn game window within 60 s of the start-up dialog's"
    done
    sleep 1
    xdo mousemove --window "$game_window" 320 240 mousedown 1
    sleep 0.15
    xdo mouseup 1
    kill -0 "$game_pid" 2>/dev/null || {
        cat "$folder/stderr.txt" >&2
        fail "the game ended before the title"
    }
}

# painted WINDOW: the window's picture is not all black.
painted() {
    local mean
    mean=$(timeout -k 1 8 import -window "$1" png:- 2>/dev/null |
        timeout -k 1 10 convert - -colorspace Gray -format '%[fx:mean]' info: 2>/dev/null) || return 1
    awk -v m="$mean" 'BEGIN { exit !(m > 0.02) }'
}

stop_game() {
    kill "$game_pid" 2>/dev/null || true
    for _ in $(seq 100); do
        kill -0 "$game_pid" 2>/dev/null || return 0
        sleep 0.1
    done
    fail "the game did not end within 10 s of SIGTERM"
}

# The log line the audio layer writes when it falls back to the silent output.
silent_lines() {
    cat "$1/debuglog.txt" "$1/stderr.txt" 2>/dev/null | grep -c "playing silently" || true
}

# loud RAW: the recording holds sound (its loudest tenth of a second), not silence.
loud() {
    python3 - "$1" <<'PY'
import array, math, sys
samples = array.array("h")
with open(sys.argv[1], "rb") as f:
    data = f.read()
samples.frombytes(data[: len(data) // 2 * 2])
if len(samples) < 44100:
    sys.exit("sound-check: recording too short: %d samples" % len(samples))
# The loudest tenth of a second: music has quiet moments, silence has none that are loud.
window = 4410 * 2
loudest = max(math.sqrt(sum(s * s for s in samples[i : i + window]) / window)
              for i in range(0, len(samples) - window + 1, window))
print("sound-check: title recorded, %.1f s, loudest RMS %.0f" % (len(samples) / 88200, loudest))
sys.exit(0 if loudest >= 100 else 1)
PY
}

# 1. With a sound server: recordings of the title until one holds its music (60 s at most, however long
# the title takes to come on a busy machine).
start_server
start_to_title "$work/with-server" PULSE_SERVER="unix:$socket"
deadline=$((SECONDS + 60))
while :; do
    # A recording ends after its length of sound, however long parec takes to connect.
    PULSE_SERVER="unix:$socket" timeout -k 2 "$((record_seconds + 20))" parec -d dwcheck.monitor --format=s16le \
        --rate=44100 --channels=2 --raw | head -c "$((record_seconds * 44100 * 4))" >"$work/title.raw" || true
    loud "$work/title.raw" && break
    [ $SECONDS -lt "$deadline" ] && kill -0 "$game_pid" 2>/dev/null && continue
    stop_game
    fail "the title's music was not heard on the sound server within 60 s (silent recordings)"
done
[ "$(silent_lines "$work/with-server")" -eq 0 ] ||
    fail "the game played silently although a sound server was running: $(grep -h "playing silently" "$work/with-server"/*.txt)"
stop_game

# 2. Without a sound server (nor a card): the same start reaches the title, and its log says once (60 s at
# most) that it plays silently.
start_to_title "$work/no-server" PULSE_SERVER="unix:$work/runtime/no-such-server"
deadline=$((SECONDS + 60))
until [ "$(silent_lines "$work/no-server")" -ge 1 ] || [ $SECONDS -ge "$deadline" ]; do
    sleep 0.2
done
stop_game
lines=$(silent_lines "$work/no-server")
[ "$lines" -eq 1 ] || fail "without a sound server the log should say once that the game plays silently (said $lines times)"
echo "sound-check: without a sound server the game reached the title and played silently"
echo "sound-check: passed"

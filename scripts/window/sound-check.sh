#!/usr/bin/env bash
# The game's sound as a player meets it, on a running X display ($DISPLAY):
#   1. with a sound server (a private PulseAudio whose only sink is a null sink) the title's music is heard:
#      the sink's monitor, recorded for a few seconds on the title, is not silent;
#   2. without any sound server or card the game still reaches the title, playing silently, and its log
#      says so once.
# Each run gets past the start-up dialog with Return (the stored settings) and the logo with a click.
#   scripts/window/sound-check.sh [DIST_DIR]   (default build/dist, holding a built duskwillows)
# DW_SOUND_RECORD_SECONDS sets the recording's length (4). Exits non-zero, saying why, on failure; every
# process it started is stopped on the way out.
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
bash scripts/install-deps.sh pulseaudio pulseaudio-utils xdotool
for tool in pulseaudio pactl parec xdotool python3; do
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
    for _ in $(seq 100); do
        PULSE_SERVER="unix:$socket" timeout -k 1 5 pactl list short sinks 2>/dev/null | grep -q dwcheck && return 0
        sleep 0.1
    done
    cat "$work/pulseaudio.log" >&2
    fail "the PulseAudio server with a null sink did not start"
}

# Waits until the game shows a visible window other than $1 (a window id, or empty); prints its id.
wait_window() {
    local game=$1 skip=$2 id
    for _ in $(seq 150); do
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
    for _ in $(seq 50); do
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
    # The logo takes a click once it is up; a press held a moment is seen by any frame. SDL may have replaced
    # its first window in place meanwhile: the click goes to the one there now.
    sleep 3
    game_window=$(wait_window "$game" "$dialog") || {
        cat "$folder/stderr.txt" >&2
        fail "the game window went away before the title"
    }
    xdo mousemove --window "$game_window" 320 240 mousedown 1
    sleep 0.15
    xdo mouseup 1
    sleep 3
    kill -0 "$game_pid" 2>/dev/null || {
        cat "$folder/stderr.txt" >&2
        fail "the game ended before the title"
    }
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

# 1. With a sound server.
start_server
start_to_title "$work/with-server" PULSE_SERVER="unix:$socket"
[ "$(silent_lines "$work/with-server")" -eq 0 ] ||
    fail "the game played silently although a sound server was running: $(grep -h "playing silently" "$work/with-server"/*.txt)"
# The recording ends after its length of sound, however long parec takes to connect on a busy machine.
PULSE_SERVER="unix:$socket" timeout -k 2 "$((record_seconds + 20))" parec -d dwcheck.monitor --format=s16le \
    --rate=44100 --channels=2 --raw | head -c "$((record_seconds * 44100 * 4))" >"$work/title.raw" || true
stop_game
python3 - "$work/title.raw" <<'PY' || fail "the title's music was not heard on the sound server (silent recording)"
import array, math, sys
samples = array.array("h")
with open(sys.argv[1], "rb") as f:
    data = f.read()
samples.frombytes(data[: len(data) // 2 * 2])
if len(samples) < 44100:
    sys.exit("recording too short: %d samples" % len(samples))
# The loudest tenth of a second: music has quiet moments, silence has none that are loud.
window = 4410 * 2
loudest = max(math.sqrt(sum(s * s for s in samples[i : i + window]) / window)
              for i in range(0, len(samples) - window + 1, window))
print("sound-check: title recorded, %.1f s, loudest RMS %.0f" % (len(samples) / 88200, loudest))
sys.exit(0 if loudest >= 100 else 1)
PY

# 2. Without a sound server (nor a card): the same start reaches the title, silently.
start_to_title "$work/no-server" PULSE_SERVER="unix:$work/runtime/no-such-server"
lines=$(silent_lines "$work/no-server")
stop_game
[ "$lines" -eq 1 ] || fail "without a sound server the log should say once that the game plays silently (said $lines times)"
echo "sound-check: without a sound server the game reached the title and played silently"
echo "sound-check: passed"

# Sourced by scripts/run-window-tests.sh: a private X display with a window manager, the game started as a
# player starts it, and the eyes and hands of a player (screenshots, pointer, keys) through ImageMagick and
# xdotool. Every outside program runs under `timeout -k`, so no step can hang the run.
#
# Set by the caller: shots (screenshot folder), work (run folder), dist (built game folder), refs (reference
# pictures), record (1: write missing or changed references instead of failing on them).

# --- Reporting ---------------------------------------------------------------------------------------------
step_no=""
step_refs="" # the references this step matched, with their distances
step_name=""
last_shot=""
failures=()
mode=""

say() { echo "run-window-tests: $*"; }

# step NN NAME...: the step now running, printed before it starts.
step() {
    step_no=$1
    shift
    step_name="$*"
    step_refs=""
    printf 'step %s %s %s ... ' "$mode" "$step_no" "$step_name"
}
ok() {
    local note=${1:-}${step_refs:+${1:+; }reference distance$step_refs}
    echo "ok${note:+ ($note)}"
}

# fail REASON: ends the run, naming the step and the screenshot to look at.
fail() {
    echo "FAILED"
    echo "run-window-tests: FAILED: step $mode $step_no $step_name: $*" >&2
    [ -n "$last_shot" ] && echo "run-window-tests: look at $last_shot" >&2
    if [ -n "$game_pid" ] && ! game_running && wait_game_exit 0; then
        echo "run-window-tests: the game had ended with exit code $game_rc; its standard error ends:" >&2
        game_errors
    fi
    exit 1
}

# --- Waiting -----------------------------------------------------------------------------------------------
# Every wait looks again and again until what it waits for holds or its deadline passes: a busy machine
# only makes it look longer. The deadlines are many times what a quiet machine takes, so that only a fault
# (or a hang) fails them.

# poll SECONDS COMMAND...: runs COMMAND every fifth of a second until it succeeds (true) or SECONDS have
# passed (false); a try that starts before the deadline still counts.
poll() {
    local deadline=$((SECONDS + $1))
    shift
    while :; do
        "$@" && return 0
        [ $SECONDS -ge "$deadline" ] && return 1
        sleep 0.2
    done
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# --- Display -----------------------------------------------------------------------------------------------
xvfb_pid=""
wm_pid=""

display_up() { timeout -k 1 5 xdotool getdisplaygeometry >/dev/null 2>&1; }
window_manager_up() { timeout -k 1 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# display_named FILE: Xvfb has written its display number, a whole line, into FILE (or has ended).
display_named() { [ "$(wc -l <"$1")" -ge 1 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }

# Xvfb at 1280x720 on the display number it takes itself (-displayfd: it writes the number once it
# listens), so that an X server started beside it at the same moment never races it for one; then
# openbox; both ready before this returns.
start_display() {
    local named=$work/xvfb-display n
    : >"$named"
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$named" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    poll 30 display_named "$named" || true
    n=$(head -n 1 "$named")
    [[ $n =~ ^[0-9]+$ ]] || {
        echo "run-window-tests: Xvfb ended or named no display within 30 s (see $work/xvfb.log)" >&2
        exit 1
    }
    export DISPLAY=":$n"
    poll 30 display_up || {
        echo "run-window-tests: Xvfb did not start on $DISPLAY within 30 s (see $work/xvfb.log)" >&2
        exit 1
    }
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    poll 30 window_manager_up || {
        echo "run-window-tests: openbox did not start within 30 s (see $work/openbox.log)" >&2
        exit 1
    }
    say "display $DISPLAY 1280x720 with openbox"
}

# --- The game ----------------------------------------------------------------------------------------------
game_pid=""    # the timeout wrapping the game
game_folder=""
game_log=""
game_rc=""

# new_copy NAME: a fresh copy of the built game to play in, so that saves stay out of build/dist.
new_copy() {
    game_folder=$work/$1
    rm -rf "$game_folder"
    cp -r "$dist" "$game_folder"
    rm -rf "$game_folder/data"
}

# start_game LOGNAME: the program as a player starts it, from its own folder, in the background.
start_game() {
    game_log=$work/$1
    game_rc=""
    (cd "$game_folder" && exec timeout -k 5 "$game_limit" ./duskwillows) >"$game_log.out" 2>"$game_log.err" &
    game_pid=$!
}

# The game itself (the child of its timeout), for signals.
game_process() { pgrep -P "$game_pid" 2>/dev/null | head -1; }

game_running() { [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; }

# wait_game_exit SECONDS: true when the game ended within SECONDS; its exit code in game_rc.
wait_game_exit() {
    local deadline=$((SECONDS + $1))
    while game_running && [ $SECONDS -lt "$deadline" ]; do
        sleep 0.1
    done
    game_running && return 1
    game_rc=0
    wait "$game_pid" 2>/dev/null || game_rc=$?
    game_pid=""
    return 0
}

stop_game() {
    [ -n "$game_pid" ] || return 0
    local child
    child=$(game_process)
    kill -TERM "$game_pid" 2>/dev/null || true
    wait_game_exit 3 || {
        [ -n "$child" ] && kill -KILL "$child" 2>/dev/null
        kill -KILL "$game_pid" 2>/dev/null || true
        wait_game_exit 3 || true
    }
    game_pid=""
}

cleanup() {
    stop_game
    # A process ended by its signal makes `wait` fail: that must not become the script's exit status.
    if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    if [ -n "$wm_pid" ]; then wait "$wm_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then wait "$xvfb_pid" 2>/dev/null || true; fi
    wm_pid=""
    xvfb_pid=""
    return 0
}

# The game's stderr, for a failure's report.
game_errors() { [ -s "$game_log.err" ] && sed 's/^/    game stderr: /' "$game_log.err" | tail -5 >&2 || true; }

# --- Windows -----------------------------------------------------------------------------------------------
wid=""
win_x=0 win_y=0 win_w=0 win_h=0
# The 640x480 picture inside the window: scale (x1000) and offset, as the game letterboxes it.
view_scale=1000 view_x=0 view_y=0 view_w=640 view_h=480

# find_window TITLE_REGEX SECONDS: the game's visible window with that title, in wid; false when none
# appeared. xdotool's --name reads WM_NAME, where SDL leaves a Japanese title as Latin-1 mojibake: the
# game's windows are found by its process id, their titles (_NET_WM_NAME, UTF-8) read one by one.
find_window() {
    local deadline=$((SECONDS + $2)) child id name
    wid=""
    while :; do
        child=$(game_process)
        if [ -n "$child" ]; then
            for id in $(timeout -k 1 2 xdotool search --sync --onlyvisible --pid "$child" 2>/dev/null); do
                name=$(timeout -k 1 5 xdotool getwindowname "$id" 2>/dev/null) || continue
                if [[ $name =~ $1 ]]; then
                    wid=$id
                    return 0
                fi
            done
        fi
        [ $SECONDS -ge "$deadline" ] && return 1
        game_running || return 1
        sleep 0.2
    done
}

window_gone() { ! timeout -k 1 3 xwininfo -id "$wid" >/dev/null 2>&1; }

# The window's client area on the screen (xdotool's getwindowgeometry counts openbox's frame offset twice,
# xwininfo gives the true origin) and where the game's picture sits inside it.
framed() { timeout -k 1 5 xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
# The window's geometry in `info`, true once two readings a fifth of a second apart agree.
settled_geometry() {
    local first
    first=$(timeout -k 1 5 xwininfo -id "$wid" 2>/dev/null) || return 1
    sleep 0.2
    info=$(timeout -k 1 5 xwininfo -id "$wid" 2>/dev/null) || return 1
    [ "$first" = "$info" ]
}
measure_window() {
    local info=""
    # openbox takes the window into its frame (and moves it) a moment after it shows: the frame's
    # extents are set once it has, and the window stands still once it is placed. A window that never
    # gets a frame (full screen) is measured where it stands.
    poll 10 framed || true
    poll 10 settled_geometry || [ -n "$info" ] || return 1
    win_x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    win_y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    win_w=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    win_h=$(awk '/^ *Height:/ {print $2}' <<<"$info")
    local sx=$((win_w * 1000 / 640)) sy=$((win_h * 1000 / 480))
    view_scale=$((sx < sy ? sx : sy))
    view_w=$((640 * view_scale / 1000))
    view_h=$((480 * view_scale / 1000))
    view_x=$(((win_w - view_w) / 2))
    view_y=$(((win_h - view_h) / 2))
}

# --- Hands -------------------------------------------------------------------------------------------------
sx=0 sy=0
# to_screen X Y: a point of the 640x480 game picture on the screen, in sx, sy.
to_screen() {
    sx=$((win_x + view_x + $1 * view_scale / 1000))
    sy=$((win_y + view_y + $2 * view_scale / 1000))
}

xdo() { timeout -k 1 5 xdotool "$@"; }

# point X Y: the pointer onto a game point, moved twice so that a button under it sees it rest there.
point() {
    to_screen "$1" "$2"
    xdo mousemove "$((sx - 1))" "$sy"
    sleep 0.1
    xdo mousemove "$sx" "$sy"
    sleep 0.15
}
# press [BUTTON]: a person's click where the pointer is, the button held for a tenth of a second.
press() {
    xdo mousedown "${1:-1}"
    sleep 0.1
    xdo mouseup "${1:-1}"
}
# click X Y [BUTTON]
click() {
    point "$1" "$2"
    press "${3:-1}"
}
# fast_click X Y: press and release in one X request (a touchpad tap).
fast_click() {
    point "$1" "$2"
    xdo click 1
}
# dialog_click X Y: a point of the start-up dialog (its own pixels, no letterbox).
dialog_click() {
    xdo mousemove "$((win_x + $1))" "$((win_y + $2))"
    sleep 0.15
    xdo mousedown 1
    sleep 0.1
    xdo mouseup 1
}
focus_window() { xdo windowfocus "$wid" >/dev/null 2>&1 || true; }
keys() { xdo key --delay 120 "$@"; }
type_text() { xdo type --delay 150 "$1"; }

# --- Eyes --------------------------------------------------------------------------------------------------
# shot FILE: the window's picture (the whole screen when the window is gone).
# The window found can be one SDL replaces at once by another in the same place: then the window's last
# known rectangle is cut out of the screen.
shot() {
    last_shot=$1
    timeout -k 1 8 import -window "$wid" "$1" 2>/dev/null && return 0
    timeout -k 1 8 import -window root "$1" 2>/dev/null || return 1
    [ "$win_w" -gt 0 ] && timeout -k 1 10 convert "$1" -crop "${win_w}x${win_h}+${win_x}+${win_y}" +repage "$1"
    return 0
}
# view FILE OUT: the game's 640x480 picture out of a window shot, at 160x120 (the size references are kept
# at: small enough that a moving pointer or a falling leaf does not count, large enough to tell screens).
view() {
    timeout -k 1 10 convert "$1" -crop "${view_w}x${view_h}+${view_x}+${view_y}" +repage -resize '160x120!' "$2"
}
# crop_game FILE X Y W H OUT: a rectangle of the 640x480 game picture out of a window shot.
crop_game() {
    local f=$((view_scale)) x y w h
    x=$((view_x + $2 * f / 1000))
    y=$((view_y + $3 * f / 1000))
    w=$(($4 * f / 1000))
    h=$(($5 * f / 1000))
    timeout -k 1 10 convert "$1" -crop "${w}x${h}+${x}+${y}" +repage "$6"
}
# Mean brightness 0..1.
brightness() { timeout -k 1 10 convert "$1" -colorspace Gray -format '%[fx:mean]' info:; }
# Pixels that differ by more than 8% between two pictures of one size; a large number when the sizes differ.
changed_pixels() {
    local out
    out=$(timeout -k 1 10 compare -metric AE -fuzz 8% "$1" "$2" null: 2>&1) || true
    [[ $out =~ ^[0-9.e+]+$ ]] && printf '%.0f\n' "$out" || echo 999999
}
# Normalised root-mean-square difference 0..1 of two small views; 1 when they cannot be compared.
distance() {
    local out
    out=$(timeout -k 1 10 compare -metric RMSE "$1" "$2" null: 2>&1) || true
    [[ $out =~ \(([0-9.e-]+)\) ]] && echo "${BASH_REMATCH[1]}" || echo 1
}
less_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

# shot_name NN NAME: the file a step's screenshot is kept in.
shot_name() { echo "$shots/$mode-$1-$2.png"; }

# wait_change FROM SECONDS OUT [MIN_PIXELS]: shots into OUT until it differs from the FROM picture by at
# least MIN_PIXELS (default 200) pixels; false when SECONDS pass first.
wait_change() {
    local from=$1 out=$3 min=${4:-200} deadline=$((SECONDS + $2))
    while :; do
        shot "$out" || true
        if [ -f "$out" ] && [ "$(changed_pixels "$from" "$out")" -ge "$min" ]; then
            return 0
        fi
        [ $SECONDS -ge "$deadline" ] && return 1
        sleep 0.3
    done
}

# The tolerance of a view against its reference: below it the screen is the one the reference shows.
# Different screens of the game lie 0.1 and more apart; the same screen with its pointer or animation
# elsewhere well under 0.05.
match_tolerance=${DW_WINDOW_TOLERANCE:-0.065}

# matches OUT REF: the game view of the shot OUT is the reference screen REF (tests/window/REF.png).
last_distance=1
matches() {
    local small=${1%.png}.view.png
    view "$1" "$small" || return 1
    if [ "$record" = 1 ] && [ ! -f "$refs/$2.png" ]; then
        cp "$small" "$refs/$2.png"
        echo -n "(recorded tests/window/$2.png) "
    fi
    last_distance=$(distance "$small" "$refs/$2.png")
    less_than "$last_distance" "$match_tolerance"
}

# wait_match OUT REF SECONDS: shots into OUT until it shows the reference screen.
wait_match() {
    local deadline=$((SECONDS + $3))
    while :; do
        shot "$1" || true
        if [ -f "$1" ] && matches "$1" "$2"; then
            step_refs+=" $2 $last_distance"
            return 0
        fi
        [ $SECONDS -ge "$deadline" ] && return 1
        sleep 0.3
    done
}

# wait_leave OUT REF SECONDS: shots into OUT until it no longer shows the reference screen.
wait_leave() {
    local deadline=$((SECONDS + $3))
    while :; do
        shot "$1" || true
        [ -f "$1" ] && ! matches "$1" "$2" && return 0
        [ $SECONDS -ge "$deadline" ] && return 1
        sleep 0.3
    done
}

# settle OUT: a shot into OUT once the picture has stopped changing (a hover face drawn, a fade ended), or
# after a few seconds of a moving picture.
settle() { wait_still "$1" 3 || true; }

# wait_still OUT SECONDS: shots into OUT until two in a row 0.5 s apart are (nearly) the same picture.
wait_still() {
    local deadline=$((SECONDS + $2)) prev=$work/still.png
    shot "$prev" || true
    while :; do
        sleep 0.5
        shot "$1" || true
        [ "$(changed_pixels "$prev" "$1")" -lt 400 ] && return 0
        [ $SECONDS -ge "$deadline" ] && return 1
        cp "$1" "$prev"
    done
}

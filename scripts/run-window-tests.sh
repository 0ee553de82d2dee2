#!/usr/bin/env bash
# The real program in a real window, played as a person plays it: its own Xvfb display (1280x720) with openbox,
# BUILD/dist/duskwillows started from a fresh copy of BUILD/dist with SDL_VIDEODRIVER and SDL_AUDIODRIVER unset,
# real X events from xdotool, every step checked from outside on screenshots (ImageMagick):
#   window and full screen: the start-up dialog (mode radio, start), the logo, the title's "はじめから" by a
#     fast click (press and release in one X request), a typed name and 決定, the level, the first script to
#     the map, a walk onto the west exit, the place select, the interrupt menu (right button) and its
#     "end the day", the closing script, the day's result with a save to slot 2, "end the day", then the
#     window manager's close (Alt+F4): the game ends with code 0 and "system.dat" is written;
#   load: the window-mode copy started again, "つづきから" and slot 2 reach the map;
#   closes: 10 window-mode games in a row closed by the window manager (Alt+F4) and はい in 終了確認, at once
#     on the logo or on the title: each ends with code 0 and writes "system.dat";
#   wmstate: the window manager's own state changes (wmctrl): its maximise turns the window full screen
#     with the pointer left where it was; its removal of full screen leaves a window whose Alt+F4 asks
#     終了確認 (いいえ goes on); its full screen again, made while the title's 設定 is open, is followed: the
#     panel's screen radio moves to full screen and its OK keeps full screen, where Alt+F4 ends the game at once;
#   sigterm: SIGTERM while the start-up dialog is open ends the program within 10 s;
#   starts: 20 starts in a row each show the dialog's window within 10 s of the start, mapped and painted (not
#     all black); Escape closes it;
#   sound: scripts/window/sound-check.sh on the same display (the title's music heard through a PulseAudio
#     null sink; silent play without a sound server).
# Fixed screens are compared with references in tests/window/ (the game's picture at 160x120); every other
# step with the screenshot before it. Screenshots: BUILD/screenshots/window/MODE-NN-STEP.png.
#   scripts/run-window-tests.sh [--no-build] [--record]
#       [--only window|full|load|closes|wmstate|sigterm|starts|sound]...
# --record writes references that are missing (look at them before committing). BUILD is the build tree,
# build unless DW_WINDOW_BUILD_DIR names another (relative to the repository root, or absolute): the game is
# built there (without --no-build) and the runs' folders and screenshots go there. DW_WINDOW_STARTS sets the
# number of starts (20), DW_WINDOW_CLOSES the number of closes (10); DW_WINDOW_WAIT how long a played run waits for a window (60 s); DW_WINDOW_SCREEN_WAIT
# how long it waits for a screen that a click or key brings (20 s). Every wait polls (scripts/window/lib.sh):
# on a busy machine a run takes longer, and only a screen that never comes fails it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

build_game=1
record=0
only=()
while [ $# -gt 0 ]; do
    case $1 in
    --no-build) build_game=0 ;;
    --record) record=1 ;;
    --only)
        case ${2:-} in
        window | full | load | closes | wmstate | sigterm | starts | sound) only+=("$2") ;;
        *)
            echo "$0: no part \"${2:-}\" (window, full, load, closes, wmstate, sigterm, starts, sound)" >&2
            exit 2
            ;;
        esac
        shift
        ;;
    *)
        echo "usage: $0 [--no-build] [--record] [--only window|full|load|closes|wmstate|sigterm|starts|sound]..." >&2
        exit 2
        ;;
    esac
    shift
done
wanted() { [ ${#only[@]} -eq 0 ] || [[ " ${only[*]} " == *" $1 "* ]]; }

build=${DW_WINDOW_BUILD_DIR:-build}
case $build in /*) ;; *) build=$root/$build ;; esac
dist=$build/dist
shots=$build/screenshots/window
work=$build/window-runs
refs=$root/tests/window
starts=${DW_WINDOW_STARTS:-20}
closes=${DW_WINDOW_CLOSES:-10}
game_limit=900 # seconds any one game process may live: only a hung one meets it (a whole part took over 300 s at load 50)

. scripts/window/lib.sh

script_start=$SECONDS
if [ "$build_game" = 1 ]; then
    bash scripts/install-deps.sh
    [ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" -j "$(nproc)" --target duskwillows sample-data
fi
[ -x "$dist/duskwillows" ] || {
    echo "run-window-tests: $dist/duskwillows is not built" >&2
    exit 1
}

rm -rf "$work" "$shots"
mkdir -p "$work" "$shots" "$refs"
# The game as a player starts it: the drivers are SDL's own choice. The instance lock goes to a folder of this
# run's own, so that a game someone else plays on this machine does not count as a second instance.
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
trap cleanup EXIT
trap 'exit 130' INT TERM
start_display

# --- Pieces of play ----------------------------------------------------------------------------------------
# The start-up dialog's controls, in its own pixels (dialog units x 1.5, centre of each control).
dialog_radio_y_full=52   # フルスクリーン（画質重視）
dialog_radio_y_window=70 # ウィンドウモード
dialog_radio_x=28
dialog_start_x=258 dialog_start_y=33 # この設定で起動

dialog_view() {
    measure_window || return 1
    view_scale=1000 view_x=0 view_y=0 view_w=$win_w view_h=$win_h
}

# wait_dialog SECONDS: the dialog's window is visible and measured (a window that goes away as it is
# measured is looked for again).
wait_dialog() {
    local deadline=$((SECONDS + $1))
    until find_window '^起動設定$' $((deadline - SECONDS)) && dialog_view; do
        if [ $SECONDS -ge "$deadline" ] || ! game_running; then
            wid=""
            return 1
        fi
    done
}

# How long a played run waits for a window (a quiet machine shows the game's in a few seconds) and for a
# screen (a quiet machine shows it within a second or two): more than the starts' 10 s, so that a busy
# machine (other builds beside CI) slows the run down instead of failing it.
window_wait=${DW_WINDOW_WAIT:-60}
screen_wait=${DW_WINDOW_SCREEN_WAIT:-20}

# The dialog's window appears and shows the dialog.
see_dialog() { # NN
    step "$1" "dialog: window within $window_wait s"
    wait_dialog "$window_wait" || {
        last_shot=$(shot_name "$1" dialog)
        shot "$last_shot" || true
        game_errors
        wait_game_exit 0 && fail "the game ended with exit code $game_rc before any window showed"
        fail "no visible start-up dialog within $window_wait s (an invisible window: SDL's offscreen driver?)"
    }
    wait_match "$(shot_name "$1" dialog)" dialog "$window_wait" || fail "the dialog does not look as tests/window/dialog.png (distance $last_distance)"
    ok "${win_w}x${win_h} at $win_x,$win_y"
}

# The game's window (after the dialog) is up and measured.
see_game_window() { # NN
    local deadline=$((SECONDS + window_wait))
    until find_window '^Duskwillows' $((deadline - SECONDS)) && measure_window; do
        [ $SECONDS -lt "$deadline" ] && game_running && continue
        game_errors
        wait_game_exit 0 && fail "the game ended with exit code $game_rc before its window showed"
        fail "no visible game window within $window_wait s"
    done
}

# painted OUT: a shot of the window into OUT that is not all black.
painted() { shot "$1" && less_than 0.02 "$(brightness "$1")"; }

# click_until OUT REF X Y SECONDS: looks for the reference screen for a second, then clicks at X Y, again and
# again until it shows (true) or SECONDS pass (false); the clicks it took in `clicks`.
clicks=0
click_until() {
    local deadline=$((SECONDS + $5))
    clicks=0
    until wait_match "$1" "$2" 1; do
        [ $SECONDS -ge "$deadline" ] && return 1
        click "$3" "$4"
        clicks=$((clicks + 1))
    done
}

# hover_face OUT: a shot into OUT whose はじめから button differs from the one without the pointer on it by
# 100 pixels or more (the number in `hover`).
hover=0
hover_face() {
    shot "$1" || return 1
    crop_game "$1" 222 72 100 36 "$work/hover-button.png" || return 1
    hover=$(changed_pixels "$work/away-button.png" "$work/hover-button.png")
    [ "$hover" -ge 100 ]
}

saved_slot_2() { [ -s "$game_folder/data/flag02.dat" ] && [ -s "$game_folder/data/chara02.dat" ]; }

# Held clicks on the logo until the title shows.
logo_to_title() { # NN
    step "$1" "logo: clicks to the title"
    local logo title
    logo=$(shot_name "$1" logo)
    title=$(shot_name "$1" title)
    poll "$screen_wait" painted "$logo" || fail "the window is black"
    click_until "$title" title 600 100 60 || fail "no title within 60 s of clicks on the logo (distance $last_distance)"
    ok "$clicks clicks"
}

# Right-button and menu pieces share this: a click, then wait for the picture to change.
# The picture before is taken with the pointer already resting on the button, so that its hover face does
# not count as the click's effect.
click_then_change() { # X Y OUT SECONDS [MIN_PIXELS]
    local before=$work/before.png
    point "$1" "$2"
    settle "$before"
    press
    wait_change "$before" "$4" "$3" "${5:-200}"
}

# The window manager's close; a window asks 終了確認 first, answered with Enter (its default, yes).
# ASKS: whether the question is expected (the default: in every mode but full).
close_game() { # NN [ASKS]
    local asks=${2:-$([ "$mode" != full ] && echo 1 || echo 0)}
    focus_window
    keys alt+F4
    if [ "$asks" = 1 ]; then
        find_window '^終了確認$' "$window_wait" || {
            shot "$(shot_name "$1" no-question)" || true
            fail "no 終了確認 question after Alt+F4 on the window"
        }
        shot "$(shot_name "$1" quit-question)" || true
        focus_window
        keys Return
    fi
    wait_game_exit 30 || {
        shot "$(shot_name "$1" still-running)" || true
        fail "still running 30 s after the close"
    }
}

# --- A new game, one day played, saved, closed --------------------------------------------------------------
play_new_game() { # MODE: window | full
    mode=$1
    new_copy "$mode"
    start_game "$mode"
    local s radio_y
    see_dialog 01
    radio_y=$([ "$mode" = full ] && echo $dialog_radio_y_full || echo $dialog_radio_y_window)

    step 02 "dialog: click the $mode radio button"
    xdo mousemove "$((win_x + dialog_radio_x))" "$((win_y + radio_y))"
    settle "$work/hover.png"
    dialog_click "$dialog_radio_x" "$radio_y"
    s=$(shot_name 02 dialog-mode)
    wait_change "$work/hover.png" "$screen_wait" "$s" 20 || fail "the radio button did not change"
    ok

    step 03 "dialog: この設定で起動"
    dialog_click "$dialog_start_x" "$dialog_start_y"
    see_game_window 03
    shot "$(shot_name 03 game-window)" || true
    if [ "$mode" = full ]; then
        [ "$win_w" = 1280 ] && [ "$win_h" = 720 ] || fail "full screen is ${win_w}x${win_h} at $win_x,$win_y"
    else
        [ "$win_w" = 640 ] && [ "$win_h" = 480 ] || fail "the window is ${win_w}x${win_h}"
    fi
    ok "${win_w}x${win_h} at $win_x,$win_y, picture scale $view_scale/1000 at +$view_x+$view_y"

    logo_to_title 04

    # The button's left part, away from where the game draws its pointer: only the hover face changes it.
    step 05 "title: the pointer on はじめから shows its hover face"
    point 100 450
    settle "$work/away.png"
    crop_game "$work/away.png" 222 72 100 36 "$work/away-button.png"
    point 400 95
    s=$(shot_name 05 title-hover)
    hover=0
    poll "$screen_wait" hover_face "$s" || fail "no hover face on はじめから ($hover pixels of the button changed)"
    ok "$hover pixels"

    step 06 "title: はじめから by a fast click"
    fast_click 320 90
    s=$(shot_name 06 name-entry)
    wait_match "$s" name-entry "$screen_wait" || {
        matches "$s" title && fail "the fast click (press and release in one X request) was lost: still the title"
        fail "no name entry after はじめから (distance $last_distance)"
    }
    ok

    step 07 "name entry: a typed name"
    focus_window
    keys BackSpace BackSpace BackSpace BackSpace
    type_text 鈴木
    s=$(shot_name 07 name-typed)
    wait_change "$(shot_name 06 name-entry)" "$screen_wait" "$s" 50 || fail "typing changed nothing"
    ok

    step 08 "name entry: 決定"
    click 544 408
    s=$(shot_name 08 level)
    wait_match "$s" level "$screen_wait" || {
        matches "$s" name-entry && fail "the name entry took no click on 決定 (held 0.1 s)"
        fail "no level panel after 決定 (distance $last_distance)"
    }
    ok

    step 09 "level: the first level"
    click 320 230
    s=$(shot_name 09 script)
    wait_leave "$s" level "$screen_wait" || fail "the level panel took no click"
    ok

    step 10 "script: clicks to the map"
    s=$(shot_name 10 map)
    click_until "$s" map 320 240 180 || fail "no map within 180 s of clicks on the script (distance $last_distance)"
    ok "$clicks clicks"

    step 11 "map: a walk onto the west exit"
    click 128 330
    s=$(shot_name 11 place-select)
    wait_match "$s" place-select 60 || fail "no place select within 60 s of the walk (distance $last_distance)"
    ok

    step 12 "place select: place 14"
    click 275 128
    s=$(shot_name 12 place-14)
    wait_change "$(shot_name 11 place-select)" "$screen_wait" "$s" || fail "the place select took no click"
    sleep 2
    wait_still "$s" 10 || true
    ok

    step 13 "map: the interrupt menu (right button)"
    click 300 200 3
    s=$(shot_name 13 interrupt-menu)
    wait_match "$s" interrupt-menu "$screen_wait" || fail "no interrupt menu (distance $last_distance)"
    ok

    step 14 "interrupt menu: end the day, yes"
    click_then_change 320 250 "$(shot_name 14 day-end-question)" "$screen_wait" || fail "no question after 'end the day'"
    click_then_change 320 220 "$(shot_name 14 day-end-yes)" "$screen_wait" || fail "yes changed nothing"
    ok

    step 15 "the day's closing script to its result"
    s=$(shot_name 15 result)
    click_until "$s" result-menu 320 240 180 || fail "no day's result menu within 180 s of clicks (distance $last_distance)"
    ok "$clicks clicks"

    step 16 "result: save to slot 2"
    click 320 260
    s=$(shot_name 16 save-panel)
    wait_match "$s" save-panel "$screen_wait" || fail "no save panel (distance $last_distance)"
    click_then_change 100 146 "$(shot_name 16 save-question)" "$screen_wait" || fail "slot 2 took no click"
    click_then_change 320 200 "$(shot_name 16 saved)" "$screen_wait" || fail "yes changed nothing"
    poll "$screen_wait" saved_slot_2 || fail "no data/flag02.dat and data/chara02.dat within $screen_wait s of the save"
    click 547 415
    s=$(shot_name 16 result-again)
    wait_match "$s" result-menu "$screen_wait" || fail "the save panel did not close (distance $last_distance)"
    ok "data/flag02.dat, data/chara02.dat"

    step 17 "result: end the day, yes"
    click_then_change 320 330 "$(shot_name 17 end-question)" "$screen_wait" || fail "no question after 'end the day'"
    click_then_change 320 211 "$(shot_name 17 next-day)" "$screen_wait" || fail "yes changed nothing"
    ok

    step 18 "the window manager's close (Alt+F4)"
    close_game 18
    [ "$game_rc" = 0 ] || {
        game_errors
        fail "exit code $game_rc"
    }
    [ -s "$game_folder/data/system.dat" ] || fail "no data/system.dat after the end"
    ok "exit 0, data/system.dat"
}

# --- The saved slot loaded from the title -------------------------------------------------------------------
play_load() {
    mode=load
    game_folder=$work/window
    [ -s "$game_folder/data/flag02.dat" ] || {
        echo "run-window-tests: load: no slot 2 saved by the window run" >&2
        exit 1
    }
    start_game load
    see_dialog 01
    step 02 "dialog: Enter starts with the stored mode"
    focus_window
    keys Return
    see_game_window 02
    shot "$(shot_name 02 game-window)" || true
    [ "$win_w" = 640 ] && [ "$win_h" = 480 ] || fail "the stored window mode gave ${win_w}x${win_h}"
    ok
    logo_to_title 03
    step 04 "title: つづきから"
    click 320 150
    local s
    s=$(shot_name 04 load-panel)
    wait_match "$s" load-panel "$screen_wait" || fail "no load panel (distance $last_distance)"
    ok
    step 05 "load panel: slot 2"
    click 100 146
    s=$(shot_name 05 loaded)
    wait_leave "$s" load-panel "$screen_wait" || fail "the load panel took no click on slot 2"
    ok
    # The loaded game starts the next day: its script, then the map, where a click on the west exit walks
    # the hero there (a click on a script page turns it): the place select shows the map was reached.
    step 06 "the next day's script to the map and a walk onto the west exit"
    s=$(shot_name 06 place-select)
    click_until "$s" place-select 128 330 180 ||
        fail "no place select within 180 s: the loaded game did not reach the map (distance $last_distance)"
    ok "$clicks clicks"
    step 07 "the window manager's close (Alt+F4)"
    close_game 07
    ok "exit $game_rc"
}

# --- Closes in a row ----------------------------------------------------------------------------------------
# The game started in window mode and closed by the window manager, again and again: every close must end it
# with code 0 and its settings written. (A wake-up the video library sent to the start-up dialog's window
# just before the window was destroyed once came back as an X error that ended the game at its close.)
start_in_window() { # NN
    see_dialog "$1"
    step "$1" "dialog: window mode, この設定で起動"
    dialog_click "$dialog_radio_x" "$dialog_radio_y_window"
    dialog_click "$dialog_start_x" "$dialog_start_y"
    see_game_window "$1"
    [ "$win_w" = 640 ] && [ "$win_h" = 480 ] || fail "the window is ${win_w}x${win_h}"
    poll "$screen_wait" painted "$(shot_name "$1" game-window)" || fail "the window is black"
    ok "${win_w}x${win_h} at $win_x,$win_y"
}

play_closes() {
    mode=closes
    new_copy closes
    local n
    for n in $(seq -w 1 "$closes"); do
        rm -f "$game_folder/data/system.dat"
        start_game "close-$n"
        start_in_window "$n"
        # Every other close waits for the title, the rest close on the logo at once.
        if [ $((10#$n % 2)) = 0 ]; then
            logo_to_title "$n"
        fi
        step "$n" "Alt+F4, はい in 終了確認"
        close_game "$n"
        [ "$game_rc" = 0 ] || {
            game_errors
            fail "exit code $game_rc"
        }
        [ -s "$game_folder/data/system.dat" ] || fail "no data/system.dat after the close"
        ok "exit 0, data/system.dat"
    done
}

# --- The window manager's own state changes -----------------------------------------------------------------
# wm_state ACTION: a _NET_WM_STATE request for the game's window, as a desktop's keys make one.
wm_state() { timeout -k 1 5 wmctrl -i -r "$wid" -b "$1"; }

# sized W H SECONDS: the game's window (looked for again: a mode change may replace it) measures W x H.
sized_as() {
    find_window '^Duskwillows' 2 || return 1
    local info
    info=$(timeout -k 1 5 xwininfo -id "$wid" 2>/dev/null) || return 1
    [ "$(awk '/^ *Width:/ {print $2}' <<<"$info")" = "$1" ] && [ "$(awk '/^ *Height:/ {print $2}' <<<"$info")" = "$2" ]
}

pointer_at() { xdo getmouselocation | awk '{print $1, $2}'; }

# held SECONDS COMMAND...: COMMAND holds at every look, a fifth of a second apart, for SECONDS (false at the
# first look it does not).
held() {
    local deadline=$((SECONDS + $1))
    shift
    while :; do
        "$@" || return 1
        [ $SECONDS -ge "$deadline" ] && return 0
        sleep 0.2
    done
}

# 設定's screen-mode radio: its buttons 32bit, 16bit and ウィンドウ stand at x 150, y 360, 380 and 400 of the
# game's picture, and the chosen one is underlined in yellow just below its label.
radio_names=(32bit 16bit ウィンドウ)
radio_shown=""
# screen_radio FILE: the buttons underlined in a shot, in `radio_shown` ("none" when no button is).
screen_radio() {
    local b yellow strip=$work/radio-underline.png
    radio_shown=""
    for b in 0 1 2; do
        crop_game "$1" 134 $((366 + 20 * b)) 32 4 "$strip" 2>/dev/null || return 1
        yellow=$(timeout -k 1 10 convert "$strip" -fx 'r>0.7 && g>0.6 && b<0.4' -format '%[fx:mean]' info:) || return 1
        less_than 0.2 "$yellow" && radio_shown+="${radio_shown:+ }${radio_names[$b]}"
    done
    radio_shown=${radio_shown:-none}
}
# radio_shows OUT NAMES: a shot into OUT whose screen radio underlines NAMES (as `radio_shown` lists them).
radio_shows() { shot "$1" && screen_radio "$1" && [ "$radio_shown" = "$2" ]; }
# radio_drawn OUT: a shot into OUT with 設定's screen radio on it, whichever button it underlines.
radio_drawn() { shot "$1" && screen_radio "$1" && [ "$radio_shown" != none ]; }

# press_until CHECK OUT X Y [ARG]: the pointer brought to rest at X Y (its hover face drawn), a press, then
# again while `CHECK OUT [ARG]` does not hold within 10 s, until it holds (true) or three screen waits pass
# (false); the presses it took in `clicks`. The pointer stays there: a game busy drawing a full screen can see
# a press and a pointer leaving in one frame, and a menu that has just come in may not take a press yet.
press_until() {
    local check=$1 out=$2 x=$3 y=$4 deadline=$((SECONDS + 3 * screen_wait))
    shift 4
    clicks=0
    while :; do
        point "$x" "$y"
        settle "$work/resting.png"
        press
        clicks=$((clicks + 1))
        poll 10 "$check" "$out" "$@" && return 0
        [ $SECONDS -ge "$deadline" ] && return 1
    done
}

play_wm_state() {
    mode=wmstate
    new_copy wmstate
    start_game wmstate
    start_in_window 01
    logo_to_title 02

    step 03 "the window manager's maximise: full screen, the pointer where it was"
    point 400 300
    local before after
    before=$(pointer_at)
    wm_state add,maximized_vert,maximized_horz
    poll "$screen_wait" sized_as 1280 720 || fail "not full screen after the maximise"
    sleep 1
    after=$(pointer_at)
    [ "$before" = "$after" ] || fail "the pointer moved from \"$before\" to \"$after\""
    ok "pointer $after"

    step 04 "the window manager takes it out of full screen"
    wm_state remove,fullscreen
    poll "$screen_wait" sized_as 640 480 || fail "no 640x480 window after the removal"
    measure_window
    shot "$(shot_name 04 window)" || true
    ok "${win_w}x${win_h} at $win_x,$win_y"

    step 05 "Alt+F4 asks 終了確認, いいえ goes on"
    focus_window
    keys alt+F4
    find_window '^終了確認$' "$window_wait" || {
        shot "$(shot_name 05 no-question)" || true
        wait_game_exit 0 && fail "no question: the game ended with exit code $game_rc (it still took itself for full screen)"
        fail "no 終了確認 question after Alt+F4"
    }
    shot "$(shot_name 05 quit-question)" || true
    focus_window
    keys Escape
    poll "$screen_wait" window_gone || fail "the question stayed after いいえ"
    sleep 1
    game_running || fail "the game ended after いいえ"
    ok

    step 06 "title: その他, 設定: its screen radio shows the window"
    find_window '^Duskwillows' "$window_wait" || fail "no game window"
    measure_window
    click 320 210
    wait_leave "$(shot_name 06 extras)" title "$screen_wait" || fail "the title took no click on その他"
    settle "$(shot_name 06 extras)"
    press_until radio_drawn "$(shot_name 06 settings)" 320 128 || fail "no 設定 after clicks on it"
    [ "$radio_shown" = ウィンドウ ] || fail "設定's screen radio shows $radio_shown, not ウィンドウ"
    ok "$clicks clicks"

    step 07 "the window manager makes it full screen while 設定 is open: the screen radio follows"
    wm_state add,fullscreen
    poll "$screen_wait" sized_as 1280 720 || fail "not full screen after the request"
    measure_window
    point 300 250 # away from the radio, whose buttons grow under the pointer
    poll "$screen_wait" radio_shows "$(shot_name 07 settings-full-screen)" 32bit ||
        fail "設定's screen radio shows $radio_shown, not the full screen (32bit)"
    ok "${win_w}x${win_h}"

    # OK's result is applied before its panel slides out: once the radio has gone, a switch would be under way.
    step 08 "設定's OK keeps full screen"
    press_until radio_shows "$(shot_name 08 extras)" 544 410 none || fail "設定 did not close on OK"
    held 3 sized_as 1280 720 || {
        shot "$(shot_name 08 after-ok)" || true
        fail "OK took the game out of full screen"
    }
    shot "$(shot_name 08 full-screen)" || true
    ok

    step 09 "Alt+F4 ends it at once"
    close_game 09 0
    [ "$game_rc" = 0 ] || fail "exit code $game_rc"
    [ -s "$game_folder/data/system.dat" ] || fail "no data/system.dat after the end"
    ok "exit 0, data/system.dat"
}

# --- SIGTERM during the dialog ------------------------------------------------------------------------------
play_sigterm() {
    mode=sigterm
    new_copy sigterm
    start_game sigterm
    see_dialog 01
    step 02 "SIGTERM while the dialog waits"
    local child t0=$SECONDS
    child=$(game_process)
    [ -n "$child" ] || fail "no game process"
    kill -TERM "$child"
    wait_game_exit 10 || {
        shot "$(shot_name 02 after-sigterm)" || true
        fail "still running 10 s after SIGTERM"
    }
    ok "ended in $((SECONDS - t0)) s, exit $game_rc"
}

# --- Starts in a row ----------------------------------------------------------------------------------------
# shown_within DEADLINE_MS OUT: the dialog's window mapped and painted (its picture, shot into OUT, not all
# black) before the clock (now_ms) reaches DEADLINE_MS, looked for again and again; when not, why in `unseen`.
unseen=""
shown_within() {
    unseen="no visible window"
    while :; do
        if find_window '^起動設定$' 0; then
            unseen="a black window"
            if timeout -k 1 8 import -window "$wid" "$2" 2>/dev/null && ! less_than "$(brightness "$2")" 0.05; then
                return 0
            fi
        fi
        [ "$(now_ms)" -ge "$1" ] && return 1
        game_running || {
            unseen="the game ended ($unseen)"
            return 1
        }
        sleep 0.2
    done
}

play_starts() {
    mode=starts
    new_copy starts
    local n t0 bad=()
    for n in $(seq -w 1 "$starts"); do
        step "$n" "start: the window mapped and painted within 10 s"
        t0=$(now_ms)
        start_game "start-$n"
        last_shot=$(shot_name "$n" dialog)
        if ! shown_within $((t0 + 10000)) "$last_shot"; then
            [ -f "$last_shot" ] || timeout -k 1 8 import -window root "$last_shot" 2>/dev/null || true
            echo "FAILED ($unseen after $(($(now_ms) - t0)) ms; $last_shot)"
            bad+=("$n")
            stop_game
            continue
        fi
        local shown=$(($(now_ms) - t0))
        focus_window
        keys Escape
        if wait_game_exit 10; then
            ok "shown after $shown ms; Escape: exit $game_rc"
        else
            echo "ok (window shown after $shown ms; Escape did not end it, stopped)"
            stop_game
        fi
    done
    step end "starts"
    [ ${#bad[@]} -eq 0 ] || fail "${#bad[@]} of $starts starts showed no painted window within 10 s: ${bad[*]}"
    ok "$starts of $starts"
}

wanted window && play_new_game window
wanted full && play_new_game full
wanted load && play_load
wanted closes && play_closes
wanted wmstate && play_wm_state
wanted sigterm && play_sigterm
wanted starts && play_starts

if ! wanted sound; then
    :
elif [ -f scripts/window/sound-check.sh ]; then
    mode=sound
    step 01 "scripts/window/sound-check.sh"
    echo
    bash scripts/window/sound-check.sh "$dist" || fail "the sound check failed"
    ok
else
    say "scripts/window/sound-check.sh is not there yet: no sound check"
fi
say "all window checks passed in $((SECONDS - script_start)) s; screenshots in $shots"

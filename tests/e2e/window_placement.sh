#!/usr/bin/env bash
# Where the real window opens under a real window manager: at its designed place where it fits,
# and on a screen too small for that (1920 x 1080 at 200 %, 960 x 540 logical pixels) moved up just
# enough that its whole frame lies on the screen. Usage: window_placement.sh PROGRAM
set -euo pipefail
program=$1

for tool in Xvfb xdpyinfo openbox xdotool wmctrl xwininfo xprop dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/test installs it)"; exit 77; }
done
# A session bus of the run's own, ended with it, so that the program launches none that outlives it.
[ -n "${TONVELLA_PRIVATE_BUS:-}" ] || exec env TONVELLA_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"

source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/scratch.sh"
source "$(dirname "$0")/x_desktop.sh"

# The frame of the window titled Tonvella as "left top width height" in screen pixels, once the
# window manager has framed it; fails while there is no such frame.
current_frame() {
    local window extents x y w h l r t b
    # The first match, taken without a pipe whose reader may close it while xdotool still writes.
    window=$(xdotool search --onlyvisible --name '^Tonvella$' 2>/dev/null) || return 1
    window=${window%%$'\n'*}
    [ -n "$window" ] || return 1
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9, ]*$') || return 1
    IFS=', ' read -r l r t b <<<"$extents"
    [ -n "$b" ] || return 1
    local info
    info=$(xwininfo -id "$window" 2>/dev/null) || return 1
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info")
    h=$(sed -n 's/.*Height: *//p' <<<"$info")
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# Runs the program with the given environment (after the first argument, a command that judges a
# frame "left top width height"), and waits until its frame passes that judgement: the program
# places itself once more when the window manager has framed it, so that an early frame may
# still be moving. Sets $frame to the last frame seen either way.
frame_of_program() {
    local judge=$1
    shift
    env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb "$@" "$program" >"$work/program.log" 2>&1 &
    pids+=($!)
    wait_until framed_and "$judge" || true
    frame=$(current_frame) || fail "no framed window titled Tonvella: $(cat "$work/program.log")"
}
framed_and() {
    local frame
    frame=$(current_frame) || return 1
    # shellcheck disable=SC2086
    "$1" $frame
}

# At 100 % on 1024 x 768 the frame's top-left is the designed (1140, 1740) twips: (76, 116).
at_designed_place() { [ "$1" -eq 76 ] && [ "$2" -eq 116 ]; }
step "100 % on 1024 x 768: the window opens at its designed place"
start_desktop 1024x768
frame_of_program at_designed_place
read -r left top width height <<<"$frame"
echo "frame $width x $height at ($left, $top)"
check "the window opens at its designed place, (76, 116)" at_designed_place "$left" "$top"
stop_all

# At 200 % the designed place is (152, 232) and the frame is about 863 pixels tall: its bottom
# would lie below the screen's. It is raised just enough, to within a logical pixel of the bottom
# edge, and not moved sideways.
within_screen() { [ "$2" -ge 0 ] && [ $(($2 + $4)) -le 1080 ]; }
raised_no_more() { [ $(($2 + $4)) -ge 1078 ]; }
not_sideways() { [ "$1" -ge 151 ] && [ "$1" -le 154 ]; }
raised_just_enough() { within_screen "$@" && raised_no_more "$@" && not_sideways "$@"; }
step "200 % on 1920 x 1080: the window is raised just enough to lie on the screen"
start_desktop 1920x1080
frame_of_program raised_just_enough QT_SCALE_FACTOR=2
read -r left top width height <<<"$frame"
echo "frame $width x $height at ($left, $top), bottom edge at $((top + height))"
# shellcheck disable=SC2086
check "the frame lies within the screen" within_screen $frame
# shellcheck disable=SC2086
check "raised no more than it had to be ($((1080 - top - height)) pixels above the bottom edge)" \
    raised_no_more $frame
# shellcheck disable=SC2086
check "not moved sideways (left edge at $left)" not_sideways $frame

checks_done "window placement"

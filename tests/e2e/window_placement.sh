#!/usr/bin/env bash
# Where the real window opens under a real window manager: at its designed place where it fits,
# and on a screen too small for that (1920 x 1080 at 200 %, 960 x 540 logical pixels) moved up just
# enough that its whole frame lies on the screen. Usage: window_placement.sh PROGRAM
set -euo pipefail
program=$1

for tool in Xvfb openbox xdotool wmctrl xwininfo xprop dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/test installs it)"; exit 77; }
done
# A session bus of the run's own, ended with it, so that the program launches none that outlives it.
[ -n "${TONVELLA_PRIVATE_BUS:-}" ] || exec env TONVELLA_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"

work=$(mktemp -d)
pids=()
stop_all() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    pids=()
}
trap 'stop_all; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
passed=0

source "$(dirname "$0")/x_desktop.sh"

# Runs the program with the given environment and prints its frame as "left top width height"
# in screen pixels, once the window manager has framed it and the program has placed it.
frame_of_program() {
    env -u QT_QPA_PLATFORM QT_QPA_PLATFORM=xcb "$@" "$program" >"$work/program.log" 2>&1 &
    pids+=($!)
    local window="" extents=""
    for _ in $(seq 200); do
        window=$(xdotool search --onlyvisible --name '^Tonvella$' 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9, ]*$') || true
        [ -n "$extents" ] && break
        sleep 0.05
    done
    [ -n "$extents" ] || fail "no framed window titled Tonvella: $(cat "$work/program.log")"
    sleep 0.5
    local x y w h l r t b
    x=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
    w=$(xwininfo -id "$window" | sed -n 's/.*Width: *//p')
    h=$(xwininfo -id "$window" | sed -n 's/.*Height: *//p')
    IFS=', ' read -r l r t b <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$')"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# At 100 % on 1024 x 768 the frame's top-left is the designed (1140, 1740) twips: (76, 116).
start_desktop 1024x768
read -r left top width height <<<"$(frame_of_program)"
echo "-- 100 % on 1024 x 768: frame $width x $height at ($left, $top)"
[ "$left" -eq 76 ] && [ "$top" -eq 116 ] || fail "the window left its designed place"
passed=$((passed + 1))
stop_all

# At 200 % the designed place is (152, 232) and the frame is about 863 pixels tall: its bottom
# would lie below the screen's. It is raised just enough, to within a logical pixel of the bottom
# edge, and not moved sideways.
start_desktop 1920x1080
read -r left top width height <<<"$(frame_of_program QT_SCALE_FACTOR=2)"
bottom=$((top + height))
echo "-- 200 % on 1920 x 1080: frame $width x $height at ($left, $top), bottom edge at $bottom"
[ "$top" -ge 0 ] && [ "$bottom" -le 1080 ] || fail "the frame does not lie within the screen"
[ "$bottom" -ge 1078 ] || fail "raised $((1080 - bottom)) pixels more than it had to be"
[ "$left" -ge 151 ] && [ "$left" -le 154 ] || fail "moved sideways to $left"
passed=$((passed + 1))

echo "window placement: $passed passed, 0 failed"

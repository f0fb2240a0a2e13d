# Sourced by the end-to-end scripts: a private X display with a window manager on it. Needs $work
# (a scratch folder), the array pids (what the caller's cleanup stops) and fail().

# Starts Xvfb with a screen of the given size (WIDTHxHEIGHT), then openbox on it, and exports
# DISPLAY. Xvfb writes the display number it took.
start_desktop() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(cat "$work/display")"
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done
    wmctrl -m >/dev/null 2>&1 || fail "no window manager"
}

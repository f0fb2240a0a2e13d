# Sourced by the end-to-end scripts that need an X desktop, after checks.sh: a private X display
# with a window manager on it. Needs $work (a scratch folder) and the array pids (what the caller's
# cleanup stops), as scratch.sh sets them up.

window_manager_answers() { wmctrl -m >/dev/null 2>&1; }

# Whether the X server of $DISPLAY answers, while its process ($1) still runs.
server_answers() { kill -0 "$1" 2>/dev/null && xdpyinfo >/dev/null 2>&1; }
server_ended() { ! kill -0 "$1" 2>/dev/null; }
display_written_or_ended() { [ -s "$work/display" ] || server_ended "$1"; }
answers_or_ended() { server_answers "$1" || server_ended "$1"; }
manager_answers_or_ended() { window_manager_answers || server_ended "$1"; }

# Starts Xvfb with a screen of the given size (WIDTHxHEIGHT), then openbox on it, and exports
# DISPLAY. Xvfb writes the display number it took. Two servers starting at once may both pick the
# same free number, and the one that finds it taken after all ends; a window manager that cannot
# open the display ends too. Either way the desktop is started again, up to five times.
start_desktop() {
    local attempt server manager
    for attempt in 1 2 3 4 5; do
        rm -f "$work/display"
        Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
        server=$!
        pids+=("$server")
        wait_until display_written_or_ended "$server" || true
        if [ -s "$work/display" ]; then
            export DISPLAY=":$(cat "$work/display")"
            wait_until answers_or_ended "$server" || true
        fi
        if server_answers "$server"; then
            openbox >"$work/openbox.log" 2>&1 &
            manager=$!
            pids+=("$manager")
            wait_until manager_answers_or_ended "$manager" || true
            window_manager_answers && return 0
            echo "openbox (attempt $attempt) on $DISPLAY: $(cat "$work/openbox.log")" >&2
            kill "$manager" 2>/dev/null || true
        else
            echo "Xvfb (attempt $attempt) ended or did not answer: $(cat "$work/xvfb.log")" >&2
        fi
        kill "$server" 2>/dev/null || true
    done
    fail "no desktop after five attempts: $(cat "$work/xvfb.log" "$work/openbox.log" 2>/dev/null)"
}

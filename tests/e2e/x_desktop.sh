# Sourced by the end-to-end scripts: a private X display with a window manager on it, waits that
# hold on a busy machine, and checks counted as they pass. Needs $work (a scratch folder), the
# array pids (what the caller's cleanup stops, as scratch.sh sets them up) and fail().

# How long anything the run waits for may take: far beyond what an idle machine needs, so that a
# machine with every core busy still gets there, while a run that never will still ends.
wait_seconds=60

# Runs the command until it succeeds, for up to $wait_seconds; its status is the last attempt's.
wait_until() {
    local deadline=$((SECONDS + wait_seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Steps and checks. Each check that passes is counted; a step that ends without a check, or a
# script that ends without one, fails, so that the count printed is what ran.
passed=0 step_checks=0 step_name=""
end_step() {
    [ -z "$step_name" ] || [ "$step_checks" -gt 0 ] || fail "the step \"$step_name\" checked nothing"
}
step() {
    end_step
    step_name=$1 step_checks=0
    echo "-- $1"
}
# check WHAT COMMAND…: the command must succeed; WHAT says what failed when it does not.
check() {
    local what=$1
    shift
    "$@" || fail "$what"
    passed=$((passed + 1)) step_checks=$((step_checks + 1))
}
# The checks' closing line, "NAME: N passed, 0 failed" (a failed check has ended the run before).
checks_done() {
    end_step
    [ "$passed" -gt 0 ] || fail "nothing was checked"
    echo "$1: $passed passed, 0 failed"
}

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

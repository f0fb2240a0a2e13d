# Sourced by the end-to-end scripts: a private X display with a window manager on it, waits that
# hold on a busy machine, and checks counted as they pass. Needs $work (a scratch folder), the
# array pids (what the caller's cleanup stops) and fail().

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

# Starts Xvfb with a screen of the given size (WIDTHxHEIGHT), then openbox on it, and exports
# DISPLAY. Xvfb writes the display number it took.
start_desktop() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    wait_until test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(cat "$work/display")"
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_until window_manager_answers \
        || fail "no window manager after $wait_seconds s: $(cat "$work/openbox.log")"
}

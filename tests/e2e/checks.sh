# shellcheck shell=bash
# Sourced by every end-to-end script: one way to check, count and report, and waits that hold on
# a busy machine.
#
#   check WHAT COMMAND…   COMMAND must succeed; WHAT says what must hold. Prints "ok: WHAT" or
#                         "FAIL: WHAT", counts it, and the run goes on to its next check.
#   step NAME             begins a group of checks; a step that ends without one fails.
#   fail MESSAGE…         ends the run at once: something the checks need is not there.
#   checks_done NAME      ends the checks with "NAME: P passed, F failed"; its status is 0 only
#                         where at least one check ran and none failed.
#   wait_until COMMAND…   runs COMMAND until it succeeds, for up to $wait_seconds.

# How long anything the run waits for may take: far beyond what an idle machine needs, so that a
# machine with every core busy still gets there, while a run that never will still ends.
wait_seconds=60

wait_until() {
    local deadline=$((SECONDS + wait_seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

passed=0 failed=0 step_checks=0 step_name=""

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
        passed=$((passed + 1))
    else
        echo "FAIL: $what"
        failed=$((failed + 1))
    fi
    step_checks=$((step_checks + 1))
}

end_step() {
    if [ -n "$step_name" ] && [ "$step_checks" -eq 0 ]; then
        echo "FAIL: the step \"$step_name\" checked nothing"
        failed=$((failed + 1))
    fi
    step_name=""
}

step() {
    end_step
    step_name=$1 step_checks=0
    echo "-- $1"
}

checks_done() {
    end_step
    if [ "$passed" -eq 0 ] && [ "$failed" -eq 0 ]; then
        echo "FAIL: nothing was checked"
        failed=1
    fi
    echo "$1: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}

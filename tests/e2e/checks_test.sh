#!/usr/bin/env bash
# The end-to-end scripts' check library on its own: a failed check is reported, counted and does
# not stop the checks after it; the closing line counts both and fails where one failed, where a
# step checked nothing, or where nothing was checked; fail ends a run at once. Each case runs in a
# shell of its own. Usage: checks_test.sh
set -euo pipefail
library=$(dirname "$0")/checks.sh
cases=0 wrong=0

# expect_run NAME STATUS EXPECTED_OUTPUT SCRIPT: the script, after the library, exits with STATUS
# and writes exactly EXPECTED_OUTPUT (standard output and error together).
expect_run() {
    local name=$1 want_status=$2 want_output=$3 script=$4 output status=0
    output=$(bash -c "set -euo pipefail; source '$library'; $script" 2>&1) || status=$?
    cases=$((cases + 1))
    if [ "$status" -ne "$want_status" ] || [ "$output" != "$want_output" ]; then
        wrong=$((wrong + 1))
        printf 'WRONG: %s: status %s (want %s), output:\n%s\n-- wanted:\n%s\n' \
            "$name" "$status" "$want_status" "$output" "$want_output"
    fi
}

expect_run "all pass" 0 $'ok: one\nok: two\nrun: 2 passed, 0 failed' \
    'check one true; check two test 1 -eq 1; checks_done run'
expect_run "a failure is counted and the checks go on" 1 \
    $'ok: one\nFAIL: two\nok: three\nrun: 2 passed, 1 failed' \
    'check one true; check two false; check three true; checks_done run'
expect_run "a check's command gets its arguments as given" 0 $'ok: spaced\nrun: 1 passed, 0 failed' \
    'check spaced test "a b" = "a b"; checks_done run'
expect_run "steps name their checks" 0 $'-- first\nok: one\n-- second\nok: two\nrun: 2 passed, 0 failed' \
    'step first; check one true; step second; check two true; checks_done run'
expect_run "a step that checked nothing fails" 1 \
    $'-- empty\nFAIL: the step "empty" checked nothing\n-- full\nok: one\nrun: 1 passed, 1 failed' \
    'step empty; step full; check one true; checks_done run'
expect_run "a last step that checked nothing fails" 1 \
    $'ok: one\n-- empty\nFAIL: the step "empty" checked nothing\nrun: 1 passed, 1 failed' \
    'check one true; step empty; checks_done run'
expect_run "nothing checked fails" 1 $'FAIL: nothing was checked\nrun: 0 passed, 1 failed' \
    'checks_done run'
expect_run "fail ends the run at once" 1 $'ok: one\nFAIL: no display' \
    'check one true; fail "no display"; check two true; checks_done run'
expect_run "wait_until gives up after its time, failing" 0 $'ok: gave up\nrun: 1 passed, 0 failed' \
    'wait_seconds=1; start=$SECONDS; if wait_until false; then echo succeeded; fi; check "gave up" test $((SECONDS - start)) -le 3; checks_done run'
expect_run "wait_until returns once the command succeeds" 0 $'ok: waited\nrun: 1 passed, 0 failed' \
    'n=0; more() { n=$((n + 1)); [ "$n" -ge 3 ]; }; check waited wait_until more; checks_done run'

echo "check library: $((cases - wrong)) of $cases cases as expected"
[ "$wrong" -eq 0 ]

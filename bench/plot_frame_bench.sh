#!/bin/bash
# The SWR plot's redraws timed to their last paint beside the two floors (plot_frame_probe), at
# 100 % and 200 %, on Qt's offscreen platform and on X (Xvfb; skipped where xvfb-run is missing).
# Usage: bench/plot_frame_bench.sh PROBE [RUNS] [--check FRAME_MS SLOWEST_FACTOR POLYLINE BARE]
# With --check, exits 1 where any run's check fails.
set -u
here=$(dirname "$0")
probe=$1
shift
status=0
for scale in 1 2; do
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale "$probe" "$@" 2>/dev/null || status=1
done
for scale in 1 2; do
    QT_SCALE_FACTOR=$scale bash "$here/on_xvfb.sh" "$probe" "$@" 2>/dev/null
    result=$?
    [ $result -eq 0 ] || [ $result -eq 77 ] || status=1
done
exit $status

#!/bin/bash
# Runs a command on a private Xvfb screen large enough for the plot at 200 % beside its floors;
# exits 77 (skipped) where xvfb-run is missing.
if ! command -v xvfb-run >/dev/null; then
    echo "no xvfb-run: not run on X"
    exit 77
fi
exec xvfb-run -a -s '-screen 0 3840x2400x24' env QT_QPA_PLATFORM=xcb "$@"

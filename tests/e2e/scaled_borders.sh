#!/usr/bin/env bash
# The borders test of the window tests once more on a real X server, scaled as a desktop scales
# it: by Xft.dpi in the X resources (96, 120, 144, 168, 192 and 240 dots per inch, for 1 to 2.5)
# rather than by QT_SCALE_FACTOR. Usage: scaled_borders.sh WINDOW_TESTS
set -euo pipefail
window_tests=$1

for tool in Xvfb openbox wmctrl xprop dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/test installs it)"; exit 77; }
done
[ -n "${TONVELLA_PRIVATE_BUS:-}" ] || exec env TONVELLA_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"

source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/scratch.sh"
source "$(dirname "$0")/x_desktop.sh"
start_desktop 1920x1080

# The borders tests at a scale, their output kept in a log of that scale's own.
borders_whole() {
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM=xcb \
        TONVELLA_EXPECTED_SCALE="$2" "$window_tests" --gtest_filter='BordersTest.*' \
        >"$work/run-$1.log" 2>&1 ||
        { grep -v '^\[' "$work/run-$1.log" | head -40; return 1; }
}
for pair in 96:1 120:1.25 144:1.5 168:1.75 192:2 240:2.5; do
    dpi=${pair%%:*}
    scale=${pair#*:}
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
    check "Xft.dpi $dpi (scale $scale): every border whole" borders_whole "$dpi" "$scale"
done
checks_done "scaled borders"

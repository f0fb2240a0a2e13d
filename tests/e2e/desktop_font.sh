#!/usr/bin/env bash
# Menus, tooltips and the message box in the desktop's font on a GTK desktop whose font is set
# to 14 points (gtk-font-name, through Qt's gtk3 platform theme), on a real X server: with the
# machine's fonts, and with only DejaVu (the font configuration that hides Liberation and Nimbus).
# The form's own controls keep their designed fonts (the font-fit tests, run alongside).
# Usage: desktop_font.sh WINDOW_TESTS FONTS_CONF
set -euo pipefail
window_tests=$1
dejavu_only=$2

for tool in Xvfb openbox wmctrl dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/test installs it)"; exit 77; }
done
theme=$(find /usr/lib -path '*qt6/plugins/platformthemes/libqgtk3.so' -print -quit 2>/dev/null)
[ -n "$theme" ] || { echo "SKIP: Qt's gtk3 platform theme is not installed (scripts/test installs it)"; exit 77; }
[ -n "${TONVELLA_PRIVATE_BUS:-}" ] || exec env TONVELLA_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"

source "$(dirname "$0")/scratch.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

source "$(dirname "$0")/x_desktop.sh"
start_desktop 1280x1024

mkdir -p "$work/config/gtk-3.0"
printf '[Settings]\ngtk-font-name=Sans 14\n' >"$work/config/gtk-3.0/settings.ini"

run() {
    local name=$1
    shift
    env -u QT_SCALE_FACTOR "$@" QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 \
        XDG_CONFIG_HOME="$work/config" TONVELLA_EXPECTED_POINTS=14 "$window_tests" \
        --gtest_filter='DesktopFontTest.*:FontFitTest.*' --gtest_output="xml:$work/$name.xml" \
        >"$work/run.log" 2>&1 || fail "$name: $(grep -v '^\[' "$work/run.log" | head -40)"
    echo "ok: $name: $(grep -o 'name="[^"]*" value="[^"]* pt"' "$work/$name.xml" | sed 's/^name="\([^"]*\)" value="\([^"]*\)"$/\1 \2/' | paste -sd ';')"
}
run "machine's fonts"
run "DejaVu only" FONTCONFIG_FILE="$dejavu_only"

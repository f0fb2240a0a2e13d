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

source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/scratch.sh"
source "$(dirname "$0")/x_desktop.sh"
start_desktop 1280x1024

mkdir -p "$work/config/gtk-3.0"
printf '[Settings]\ngtk-font-name=Sans 14\n' >"$work/config/gtk-3.0/settings.ini"

# The tests with the font configuration given (environment settings, or none), their output in a
# log of the run's name; the fonts they found are printed.
fonts_taken() {
    local name=$1
    shift
    env -u QT_SCALE_FACTOR "$@" QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 \
        XDG_CONFIG_HOME="$work/config" TONVELLA_EXPECTED_POINTS=14 "$window_tests" \
        --gtest_filter='DesktopFontTest.*:FontFitTest.*' --gtest_output="xml:$work/$name.xml" \
        >"$work/$name.log" 2>&1 || { grep -v '^\[' "$work/$name.log" | head -40; return 1; }
    echo "$name: $(grep -o 'name="[^"]*" value="[^"]* pt"' "$work/$name.xml" | sed 's/^name="\([^"]*\)" value="\([^"]*\)"$/\1 \2/' | paste -sd ';')"
}
check "with the machine's fonts, the popups take the desktop's font" fonts_taken "machine's fonts"
check "with DejaVu only, the popups take the desktop's font" \
    fonts_taken "DejaVu only" FONTCONFIG_FILE="$dejavu_only"
checks_done "desktop font"

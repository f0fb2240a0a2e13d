#!/usr/bin/env bash
# The real program on a Wayland compositor (weston's headless backend), through Qt's own Wayland
# plugin rather than XWayland: its window is an xdg toplevel with the program's title and
# application ID, and it is drawn. What the program asks of the compositor is read from Wayland's
# own protocol log (WAYLAND_DEBUG), which names an object interface@id up to libwayland 1.22
# (Debian 12) and interface#id from 1.23 (Debian 13). Usage: wayland_window.sh PROGRAM TITLE APP_ID
# Skipped (77) where weston or Qt's Wayland plugin is missing.
set -euo pipefail
program=$1 title=$2 id=$3

command -v weston >/dev/null || { echo "SKIP: weston is not installed (scripts/test installs it)"; exit 77; }
plugin_dir=$(find /usr/lib/*/qt6/plugins/platforms -name 'libqwayland-generic.so' -printf '%h\n' 2>/dev/null | head -n 1)
[ -n "$plugin_dir" ] || { echo "SKIP: Qt's Wayland plugin (qt6-wayland) is not installed"; exit 77; }

source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/scratch.sh"
# A compositor of the run's own, on a socket of its own: nothing of a desktop the run is started
# from (its X display, its Wayland socket, its session bus) is reachable.
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=tonvella-test
# weston 10 (Debian 12) names its backends by file, later ones by name too.
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
    >"$work/weston.log" 2>&1 &
pids+=($!)
socket_up() { [ -S "$XDG_RUNTIME_DIR/$socket" ]; }
wait_until socket_up || fail "weston did not start: $(cat "$work/weston.log")"

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" >"$work/client.log" 2>&1 &
pids+=($!)
program_pid=$!
program_running() { kill -0 "$program_pid" 2>/dev/null; }
# Drawn: a buffer attached to a surface after the toplevel's first configure was acknowledged.
drawn() { grep -q 'ack_configure' "$work/client.log" && grep -q '\.attach(wl_buffer[@#]' "$work/client.log"; }
drawn_or_ended() { drawn || ! program_running; }
wait_until drawn_or_ended || true

requests=$(grep -- ' -> ' "$work/client.log" || true)
asked() { grep -q "$1" <<<"$requests"; }
check "the window is drawn" asked '\.attach(wl_buffer[@#]'
check "the toplevel's title is $title" asked "xdg_toplevel[@#][0-9]*\.set_title(\"$title\")"
check "the toplevel's application ID is $id" asked "xdg_toplevel[@#][0-9]*\.set_app_id(\"$id\")"
check "the program is still running" program_running
if [ "$failed" -ne 0 ]; then
    echo "-- what the program asked of the compositor:"
    grep -E 'xdg_|attach|error' "$work/client.log" | head -n 40
    echo "-- weston:"
    tail -n 20 "$work/weston.log"
fi
checks_done "wayland window"

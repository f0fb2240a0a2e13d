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

passed=0 failed=0
pass() { echo "ok: $*"; passed=$((passed + 1)); }
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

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
for _ in $(seq 200); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.05; done
if [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
    cat "$work/weston.log"
    echo "FAIL: weston did not start"
    exit 1
fi

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" >"$work/client.log" 2>&1 &
pids+=($!)
program_pid=$!
# Drawn: a buffer attached to a surface after the toplevel's first configure was acknowledged.
for _ in $(seq 300); do
    grep -q 'ack_configure' "$work/client.log" && grep -q '\.attach(wl_buffer[@#]' "$work/client.log" && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.05
done

requests=$(grep -- ' -> ' "$work/client.log" || true)
if grep -q '\.attach(wl_buffer[@#]' <<<"$requests"; then pass "the window is drawn"; else fail "the window is drawn"; fi
if grep -q "xdg_toplevel[@#][0-9]*\.set_title(\"$title\")" <<<"$requests"; then
    pass "the toplevel's title is $title"
else
    fail "the toplevel's title is $title"
fi
if grep -q "xdg_toplevel[@#][0-9]*\.set_app_id(\"$id\")" <<<"$requests"; then
    pass "the toplevel's application ID is $id"
else
    fail "the toplevel's application ID is $id"
fi
if kill -0 "$program_pid" 2>/dev/null; then pass "the program is still running"; else fail "the program is still running"; fi
if [ "$failed" -ne 0 ]; then
    echo "-- what the program asked of the compositor:"
    grep -E 'xdg_|attach|error' "$work/client.log" | head -n 40
    echo "-- weston:"
    tail -n 20 "$work/weston.log"
fi
echo "wayland window: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

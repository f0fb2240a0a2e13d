#!/usr/bin/env bash
# The program as a user meets it: its real binary on a real X server under a window manager, with
# the mouse and keyboard driven from outside the process. Usage: end_to_end.sh PROGRAM DESKTOP_ENTRY
# With TONVELLA_SCREENSHOTS set to a folder, the screenshot after "Calcola" is kept there.
set -euo pipefail
program=$1 desktop_entry=$2

for tool in Xvfb openbox xdotool wmctrl xprop import convert xclip dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/test installs it)"; exit 77; }
done
# Debian's Python, the one with pyatspi, whatever else PATH offers by that name.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

# The run has a session bus of its own, ended with it: the program, and the accessibility bus it
# starts, would otherwise reach for the desktop's bus or autolaunch one that may outlive the run.
# Every process of the run carries a mark in its environment, so that afterwards anything it left
# behind can be found, whatever else runs on the machine.
if [ "${TONVELLA_E2E_RUN:-}" = "" ]; then
    mark="tonvella-e2e-$$-$RANDOM"
    status=0
    TONVELLA_E2E_RUN=$mark dbus-run-session -- bash "$0" "$@" || status=$?
    echo "-- the run leaves no process behind, no dbus-daemon among them"
    # The mark is not in this shell's own environment, so only the run's processes match.
    for _ in $(seq 60); do
        left=$(grep -lzx "TONVELLA_E2E_RUN=$mark" /proc/[0-9]*/environ 2>/dev/null \
            | while read -r environ; do cat "${environ%environ}comm"; done | tr '\n' ' ') || true
        [ -z "$left" ] && break
        sleep 0.05
    done
    [ -z "$left" ] || { echo "FAIL: left running after three seconds: $left" >&2; exit 1; }
    [ "$status" -eq 0 ] || exit "$status"
    echo "end to end: 9 passed, 0 failed"
    exit 0
fi

# ImageMagick's own convert, the one beside its import, whatever else PATH offers by that name.
convert=$(dirname "$(command -v import)")/convert
[ -x "$convert" ] || { echo "SKIP: ImageMagick's convert is not installed"; exit 77; }

# After a 10 MB paste: the most CPU the idle program may use over a second (a whole core, for
# minutes, before the entries had a length limit), and the most memory it may keep after "Azzera"
# (hundreds of MB while the entries' undo history kept each paste).
idle_percent_at_most=10
memory_kept_mb_at_most=4
# AddressSanitizer's allocator holds freed blocks back on purpose: under it the memory is shown,
# not judged. (grep reads all that nm writes: with -q, nm could die of SIGPIPE and fail the pipe.)
memory_judged=true
nm -D "$program" 2>/dev/null | grep ' __asan_init' >/dev/null && memory_judged=false

work=$(mktemp -d)
# The accessibility bus puts its socket here rather than in the home folder.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $*"; }

# A display of our own, with a window manager.
source "$(dirname "$0")/x_desktop.sh"
start_desktop 1024x768

# The visible window whose title is exactly $1 (xdotool's own match ignores case), waiting up to
# ten seconds for it; with $2 = gone, waits for no such window instead.
find_window() {
    local id
    for _ in $(seq 200); do
        local found=""
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
            [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && found=$id
        done
        if [ "${2:-}" = gone ]; then
            [ -z "$found" ] && return 0
        elif [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# The C locale, so that results read with a point; accessibility on, as under a screen reader.
unset QT_QPA_PLATFORM
start_program() {
    LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    window=$(find_window Tonvella) || fail "no window titled Tonvella"
}

# Clicks at a point of the window's client area, in pixels.
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# The pixels of a 3 x 3 patch of a screenshot around a point, one "red green blue" (0-255) a line.
patch() {
    "$convert" "$1" -crop "3x3+$(($2 - 1))+$(($3 - 1))" +repage -depth 8 txt:- \
        | sed -n 's/.*: (\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}
# A black line crosses the patch: some pixel is dark in every channel (the window's orange is not).
has_line() { patch "$@" | awk '{ m = $1; if ($2 > m) m = $2; if ($3 > m) m = $3; if (m < 120) hit = 1 } END { exit !hit }'; }
# The patch is a picture's white background: every pixel light in every channel.
is_paper() { patch "$@" | awk '{ if ($1 < 200 || $2 < 200 || $3 < 200) bad = 1 } END { exit bad }'; }

# The program's resident memory in kB, and the CPU time it has used in clock ticks.
resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$program_pid/status"; }
cpu_ticks() { sed 's/.*) //' "/proc/$program_pid/stat" | awk '{ print $12 + $13 }'; }

# Waits up to ten seconds for the program to end, and sets $status to its exit status.
wait_for_exit() {
    for _ in $(seq 200); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$program_pid" 2>/dev/null && fail "the program did not end"
    status=0
    wait "$program_pid" || status=$?
}

step "the window maps with its title and icon"
start_program
[ "$(xdotool getwindowname "$window")" = "Tonvella" ] || fail "title"
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
case "$icons" in *"(16 x 16)"*"(32 x 32)"*) ;; *) fail "icon sizes: '$icons'" ;; esac
# An X11 desktop matches the window to its menu entry by the class the entry names.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$wm_class" ] || fail "$desktop_entry names no StartupWMClass"
xprop -id "$window" WM_CLASS | grep -q ", \"$wm_class\"\$" \
    || fail "WM_CLASS's class is not $wm_class: $(xprop -id "$window" WM_CLASS)"

step "typing 1, 10, 50 and clicking Calcola shows the generator-side schematics"
for entry in "448 67 1" "448 95 10" "448 123 50"; do
    set -- $entry
    click_at "$1" "$2"
    xdotool type --delay 10 "$3"
done
click_at 375 347
sleep 0.5
import -window "$window" "$work/computed.png"
[ -n "${TONVELLA_SCREENSHOTS:-}" ] && cp "$work/computed.png" "$TONVELLA_SCREENSHOTS/"
# The shunt branch's wire just under the top wire: near the generator in Image1 and Image2
# (x 115), near the load in Image3 (x 223).
has_line "$work/computed.png" 115 128 || fail "no shunt wire near the generator in the upper slot"
has_line "$work/computed.png" 115 303 || fail "no shunt wire near the generator in the lower slot"
is_paper "$work/computed.png" 223 128 || fail "the upper slot does not show Image1's plain paper near the load"

step "a screen reader finds the window, the entries, the schematics and the results"
"$python" "$(dirname "$0")/atspi_tree.py" "$program_pid" \
    "L 318.31E-02 µH" "C 636.62E+01 pF" "L1 397.89E-02 µH" "C1 795.77E+01 pF" \
    || fail "what a screen reader finds (the tree above)"

step "a 10 MB paste into f, twice, leaves the program idle, and Azzera gives its memory back"
before_kb=$(resident_kb)
hz=$(getconf CLK_TCK)
for round in 1 2; do
    # xclip stays in the background serving the selection: it must not hold this run's output.
    head -c 10000000 /dev/zero | tr '\0' 5 | xclip -selection clipboard >/dev/null 2>&1
    click_at 448 67
    xdotool key ctrl+a ctrl+v
    # Two seconds for the paste to arrive, even on a loaded machine under the sanitizers.
    sleep 2
    ticks=$(cpu_ticks)
    sleep 1
    busy=$(($(cpu_ticks) - ticks))
    echo "paste $round: CPU over the third second after it $((100 * busy / hz)) % of a core"
    [ $((100 * busy)) -le $((idle_percent_at_most * hz)) ] || fail "the program is still busy after the paste"
    # What the entry holds, copied back through the clipboard.
    xdotool key ctrl+a ctrl+c
    for _ in $(seq 100); do
        held=$(xclip -selection clipboard -o 2>/dev/null | wc -c)
        [ "$held" -eq 4096 ] && break
        sleep 0.05
    done
    [ "$held" -eq 4096 ] || fail "the entry holds $held characters of the paste, not the first 4096"
    click_at 480 347
    # The memory as soon as it is back within bounds, or as it stands after five seconds.
    for _ in $(seq 100); do
        after_kb=$(resident_kb)
        $memory_judged || break
        [ $((after_kb - before_kb)) -le $((memory_kept_mb_at_most * 1024)) ] && break
        sleep 0.05
    done
    echo "paste $round: resident memory $before_kb kB before the first, $after_kb kB after Azzera"
    $memory_judged || { echo "(not judged under AddressSanitizer)"; continue; }
    [ $((after_kb - before_kb)) -le $((memory_kept_mb_at_most * 1024)) ] \
        || fail "Azzera left the program $((after_kb - before_kb)) kB larger"
done

step "an empty frequency raises a box titled tonvella, and Enter dismisses it"
click_at 448 67
xdotool key ctrl+a BackSpace
click_at 375 347
box=$(find_window tonvella) || fail "no message box titled tonvella"
[ "$(xdotool getactivewindow)" = "$box" ] || xdotool windowactivate --sync "$box"
xdotool key Return
find_window tonvella gone || fail "the box is still open after Enter"

step "Esci ends the program with status 0"
click_at 431 382
wait_for_exit
[ "$status" -eq 0 ] || fail "exit status $status after Esci: $(cat "$work/program.log")"

step "closing the window from the window manager ends it with status 0"
start_program
wmctrl -i -c "$window"
wait_for_exit
[ "$status" -eq 0 ] || fail "exit status $status after closing: $(cat "$work/program.log")"

step "a result box's menu opens the frequency response, drawn, and it closes with the window"
start_program
for entry in "448 67 14.2" "448 95 50" "448 123 200"; do
    set -- $entry
    click_at "$1" "$2"
    xdotool type --delay 10 "$3"
done
click_at 375 347
# A right-click on the L box (Label3); its menu's last item opens the plot.
xdotool mousemove --window "$window" 452 179 click 3
sleep 0.3
xdotool key Up Return
plot_window=$(find_window "Risposta in frequenza — Tonvella") || fail "no frequency-response window"
sleep 0.5
import -window "$plot_window" "$work/response.png"
[ -n "${TONVELLA_SCREENSHOTS:-}" ] && cp "$work/response.png" "$TONVELLA_SCREENSHOTS/"
# Both exact curves are drawn: the low-pass form's blue and the high-pass form's orange, each
# over some hundreds of pixels.
colour_pixels() {
    "$convert" "$1" -fill black +opaque "$2" -fill white -opaque "$2" -format '%[fx:int(mean*w*h+0.5)]' info:
}
for colour in "#1a5fb4" "#c64600"; do
    count=$(colour_pixels "$work/response.png" "$colour")
    echo "plot: $count pixels of $colour"
    [ "$count" -ge 200 ] || fail "the plot shows $count pixels of $colour"
done
# The plot, the main window's own, stays above it: the main window is closed from the window
# manager.
wmctrl -i -c "$window"
wait_for_exit
[ "$status" -eq 0 ] || fail "exit status $status after closing with the plot open: $(cat "$work/program.log")"
find_window "Risposta in frequenza — Tonvella" gone || fail "the plot outlived the main window"

#!/usr/bin/env bash
# The program as a user meets it: its real binary on a real X server under a window manager, with
# the mouse and keyboard driven from outside the process. Usage: end_to_end.sh PROGRAM DESKTOP_ENTRY
# With TONVELLA_SCREENSHOTS set to a folder, the screenshot after "Calcola" is kept there.
set -euo pipefail
program=$1 desktop_entry=$2

for tool in Xvfb xdpyinfo openbox xdotool wmctrl xprop import convert xclip dbus-run-session \
    dbus-send dbus-update-activation-environment; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/test installs it)"; exit 77; }
done
# Debian's Python, the one with pyatspi, whatever else PATH offers by that name.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

# The run has a session bus of its own, ended with it: the program, and the accessibility bus it
# starts, would otherwise reach for the desktop's bus or autolaunch one that may outlive the run.
# Every process of the run carries a mark in its environment, so that afterwards anything it left
# behind can be found, whatever else runs on the machine.
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/x_desktop.sh"

if [ "${TONVELLA_E2E_RUN:-}" = "" ]; then
    mark="tonvella-e2e-$$-$RANDOM"
    # The run writes here how many of its checks passed.
    TONVELLA_E2E_COUNT=$(mktemp)
    trap 'rm -f "$TONVELLA_E2E_COUNT"' EXIT
    export TONVELLA_E2E_COUNT
    status=0
    TONVELLA_E2E_RUN=$mark dbus-run-session -- bash "$0" "$@" || status=$?
    [ "$status" -eq 0 ] || exit "$status"
    passed=$(cat "$TONVELLA_E2E_COUNT")
    [ -n "$passed" ] || fail "the run reported no count"
    step "the run leaves no process behind, no dbus-daemon among them"
    # The mark is not in this shell's own environment, so only the run's processes match.
    left_running() {
        grep -lzx "TONVELLA_E2E_RUN=$mark" /proc/[0-9]*/environ 2>/dev/null \
            | while read -r environ; do cat "${environ%environ}comm"; done | tr '\n' ' ' || true
    }
    nothing_left() { [ -z "$(left_running)" ]; }
    wait_until nothing_left || true
    check "left running after $wait_seconds s: $(left_running)" nothing_left
    checks_done "end to end"
    exit 0
fi

# ImageMagick's own convert, the one beside its import, whatever else PATH offers by that name.
convert=$(dirname "$(command -v import)")/convert
[ -x "$convert" ] || { echo "SKIP: ImageMagick's convert is not installed"; exit 77; }

# After a 10 MB paste: the most CPU the idle program may use over a second (an entry that holds
# all of it keeps a whole core busy for minutes, laying the text out again at every blink), and
# the most memory it may keep after "Azzera" (an undo history of each paste keeps hundreds of MB).
idle_percent_at_most=10
memory_kept_mb_at_most=4
# AddressSanitizer's allocator holds freed blocks back on purpose: under it the memory is shown,
# not judged. (grep reads all that nm writes: with -q, nm could die of SIGPIPE and fail the pipe.)
memory_judged=true
nm -D "$program" 2>/dev/null | grep ' __asan_init' >/dev/null && memory_judged=false

source "$(dirname "$0")/scratch.sh"
# The accessibility bus puts its socket here rather than in the home folder (see below).
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A display of our own, with a window manager.
start_desktop 1024x768

# The run's own accessibility bus and its registry, answering before the program starts. The
# session bus starts the bus launcher with the bus's own environment, which lacks this run's
# folder and display: the launcher would then listen at one fixed path in the home folder, which
# any run started beside this one takes over, leaving this run's program and screen reader on two
# different buses. And with the bus up first, Qt joins it as it starts, instead of when the
# screen reader's first call has the bus and the registry started.
dbus-update-activation-environment XDG_RUNTIME_DIR DISPLAY ||
    fail "the session bus did not take the run's environment"
accessibility_address() {
    address=$(dbus-send --session --print-reply=literal --reply-timeout=5000 --dest=org.a11y.Bus \
        /org/a11y/bus org.a11y.Bus.GetAddress 2>"$work/a11y.log") && address=${address//[[:space:]]/} &&
        [ -n "$address" ]
}
wait_until accessibility_address ||
    fail "no accessibility bus after $wait_seconds s: $(cat "$work/a11y.log")"
# A socket in the run's folder, or an abstract one, which is unique: nothing another run can take.
case $address in
    "unix:path=$XDG_RUNTIME_DIR/"* | unix:abstract=*) ;;
    *) fail "the accessibility bus listens outside the run's folder: $address" ;;
esac
registry_answers() {
    dbus-send --bus="$address" --print-reply --reply-timeout=5000 --dest=org.a11y.atspi.Registry \
        /org/a11y/atspi/accessible/root org.a11y.atspi.Accessible.GetChildren \
        >/dev/null 2>"$work/a11y.log"
}
wait_until registry_answers ||
    fail "the accessibility registry did not answer in $wait_seconds s: $(cat "$work/a11y.log")"

# The visible window whose title is exactly $1 (xdotool's own match ignores case), if any.
visible_window() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && echo "$id" && return 0
    done
    return 1
}
no_visible_window() { ! visible_window "$1" >/dev/null; }
# Waits for that window and prints its id; with $2 = gone, waits for no such window instead.
find_window() {
    if [ "${2:-}" = gone ]; then
        wait_until no_visible_window "$1"
    else
        wait_until visible_window "$1"
    fi
}

# The C locale, so that results read with a point; accessibility on, as under a screen reader.
unset QT_QPA_PLATFORM
start_program() {
    LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    window_or_end() { visible_window Tonvella >/dev/null || program_ended; }
    wait_until window_or_end || true
    program_ended && fail "the program ended before its window showed: $(cat "$work/program.log")"
    window=$(visible_window Tonvella) || fail "no window titled Tonvella: $(cat "$work/program.log")"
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

program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
# Waits for the program to end, and sets $status to its exit status.
wait_for_exit() {
    wait_until program_ended || fail "the program did not end within $wait_seconds s"
    status=0
    wait "$program_pid" || status=$?
}

step "the window maps with its title and icon"
start_program
check "title" test "$(xdotool getwindowname "$window")" = "Tonvella"
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
has_small_icons() { case "$icons" in *"(16 x 16)"*"(32 x 32)"*) ;; *) return 1 ;; esac; }
check "icon sizes: '$icons'" has_small_icons
# An X11 desktop matches the window to its menu entry by the class the entry names.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$wm_class" ] || fail "$desktop_entry names no StartupWMClass"
check "WM_CLASS's class is not $wm_class: $(xprop -id "$window" WM_CLASS)" \
    eval 'xprop -id "$window" WM_CLASS | grep -q ", \"$wm_class\"\$"'

step "typing 1, 10, 50 and clicking Calcola shows the generator-side schematics"
for entry in "448 67 1" "448 95 10" "448 123 50"; do
    set -- $entry
    click_at "$1" "$2"
    xdotool type --delay 10 "$3"
done
click_at 375 347
# The shunt branch's wire just under the top wire: near the generator in Image1 and Image2
# (x 115), near the load in Image3 (x 223). The pictures are hidden until a design is shown, so
# the window is photographed until they appear.
shows_generator_side() {
    import -window "$window" "$work/computed.png" &&
        has_line "$work/computed.png" 115 128 && has_line "$work/computed.png" 115 303 &&
        is_paper "$work/computed.png" 223 128
}
wait_until shows_generator_side || true
[ -n "${TONVELLA_SCREENSHOTS:-}" ] && cp "$work/computed.png" "$TONVELLA_SCREENSHOTS/"
check "no shunt wire near the generator in the upper slot" has_line "$work/computed.png" 115 128
check "no shunt wire near the generator in the lower slot" has_line "$work/computed.png" 115 303
check "the upper slot does not show Image1's plain paper near the load" \
    is_paper "$work/computed.png" 223 128

step "a screen reader finds the window, the entries, the schematics and the results"
check "what a screen reader finds (the tree above)" \
    "$python" "$(dirname "$0")/atspi_tree.py" "$program_pid" \
    "L 318.31E−02 µH" "C 636.62E+01 pF" "L1 397.89E−02 µH" "C1 795.77E+01 pF"

# What the clipboard or the primary selection holds; never waiting on an owner for good.
clipboard_text() { timeout 10 xclip -selection "$1" -o 2>/dev/null; }
menu_open() { xdotool search --onlyvisible --class tonvella 2>/dev/null | grep -qvx "$window"; }
menu_closed() { ! menu_open; }

step "a double click on the C box puts its whole value in the primary selection"
printf 'before' | xclip -selection primary >/dev/null 2>&1
xdotool mousemove --window "$window" 452 214 click --repeat 2 --delay 80 1
holds_c_value() { [ "$(clipboard_text primary)" = "636.62E+01" ]; }
wait_until holds_c_value || true
check "the primary selection holds '$(clipboard_text primary)' after a double click on C" \
    holds_c_value

step "a result box's menu reads whole to a screen reader on every opening, and its items work"
menu_items=("Copia valore" "Copia tutti i risultati" "" "Adatta un carico complesso…"
            "Mostra il ROS in funzione della frequenza")
# The L box's menu, then the C1 box's: the window-wide items too are live objects the second time.
for opening in "452 179 Copia valore" "452 298 Copia tutti i risultati"; do
    set -- $opening
    x=$1 y=$2
    shift 2
    press="$*"
    printf 'before' | xclip -selection clipboard >/dev/null 2>&1
    xdotool mousemove --window "$window" "$x" "$y" click 3
    wait_until menu_open || true
    check "the menu at ($x, $y) as a screen reader reads it, pressing '$press'" \
        "$python" "$(dirname "$0")/atspi_tree.py" --menu "$program_pid" "$press" "${menu_items[@]}"
    wait_until menu_closed || { xdotool key Escape; wait_until menu_closed || true; }
    case $press in
    "Copia valore") copied_right() { [ "$(clipboard_text clipboard)" = "318.31E-02" ]; } ;;
    *) copied_right() { clipboard_text clipboard | grep -qx "C1 795.77E+01 pF"; } ;;
    esac
    wait_until copied_right || true
    check "'$press' pressed through AT-SPI left the clipboard holding '$(clipboard_text clipboard | head -n 3)'" \
        copied_right
done

step "a 10 MB paste into f, twice, leaves the program idle, and Azzera gives its memory back"
before_kb=$(resident_kb)
hz=$(getconf CLK_TCK)
# What the entry holds, copied back through the clipboard; never waiting on an owner for good.
held_characters() { timeout 10 xclip -selection clipboard -o 2>/dev/null | wc -c; }
memory_given_back() { [ $(($(resident_kb) - before_kb)) -le $((memory_kept_mb_at_most * 1024)) ]; }
holds_first_part() { [ "$(held_characters)" -eq 4096 ]; }
for round in 1 2; do
    # xclip returns once it owns the clipboard, and stays in the background serving it until the
    # program's copy takes it; it must not hold this run's output.
    head -c 10000000 /dev/zero | tr '\0' 5 | xclip -selection clipboard >/dev/null 2>&1
    click_at 448 67
    # The program takes its keys in order, so its copy follows the whole paste; until then the
    # clipboard still gives the 10 MB, or nothing while it changes hands.
    xdotool key ctrl+a ctrl+v ctrl+a ctrl+c
    wait_until holds_first_part || true
    check "the entry holds $(held_characters) characters of the paste, not the first 4096" \
        test "$(held_characters)" -eq 4096
    ticks=$(cpu_ticks)
    sleep 1
    busy=$(($(cpu_ticks) - ticks))
    echo "paste $round: CPU over the second after it $((100 * busy / hz)) % of a core"
    check "the program is still busy after the paste" \
        test $((100 * busy)) -le $((idle_percent_at_most * hz))
    click_at 480 347
    if $memory_judged; then
        # The memory as soon as it is back within bounds.
        wait_until memory_given_back || true
        after_kb=$(resident_kb)
        echo "paste $round: resident memory $before_kb kB before the first, $after_kb kB after Azzera"
        check "Azzera left the program $((after_kb - before_kb)) kB larger" memory_given_back
    else
        echo "paste $round: resident memory $before_kb kB before the first, $(resident_kb) kB" \
            "after Azzera (not judged under AddressSanitizer)"
    fi
done

step "an empty frequency raises a box titled tonvella, and Enter dismisses it"
click_at 448 67
xdotool key ctrl+a BackSpace
click_at 375 347
box=$(find_window tonvella) || fail "no message box titled tonvella"
[ "$(xdotool getactivewindow)" = "$box" ] || xdotool windowactivate --sync "$box"
xdotool key Return
check "the box is still open after Enter" find_window tonvella gone

step "Esci ends the program with status 0"
click_at 431 382
wait_for_exit
check "exit status $status after Esci: $(cat "$work/program.log")" test "$status" -eq 0

step "closing the window from the window manager ends it with status 0"
start_program
wmctrl -i -c "$window"
wait_for_exit
check "exit status $status after closing: $(cat "$work/program.log")" test "$status" -eq 0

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
wait_until menu_open || true
xdotool key Up Return
plot_title="ROS in funzione della frequenza — Tonvella"
plot_window=$(find_window "$plot_title") || fail "no frequency-response window"
# Both exact curves are drawn: the low-pass form's blue and the high-pass form's orange, each
# over some hundreds of pixels.
colour_pixels() {
    import -window "$plot_window" "$work/response.png" 2>/dev/null &&
        "$convert" "$work/response.png" -fill black +opaque "$1" -fill white -opaque "$1" \
            -format '%[fx:int(mean*w*h+0.5)]' info:
}
both_curves_drawn() {
    local colour count
    for colour in "#1a5fb4" "#c64600"; do
        count=$(colour_pixels "$colour") || return 1
        [ "${count:-0}" -ge 200 ] || return 1
    done
}
wait_until both_curves_drawn || true
[ -n "${TONVELLA_SCREENSHOTS:-}" ] && cp "$work/response.png" "$TONVELLA_SCREENSHOTS/"
for colour in "#1a5fb4" "#c64600"; do
    count=$(colour_pixels "$colour")
    echo "plot: $count pixels of $colour"
    check "the plot shows $count pixels of $colour" test "${count:-0}" -ge 200
done
# The plot, the main window's own, goes with it: the main window is closed from the window
# manager.
wmctrl -i -c "$window"
wait_for_exit
check "exit status $status after closing with the plot open: $(cat "$work/program.log")" \
    test "$status" -eq 0
check "the plot outlived the main window" find_window "$plot_title" gone

end_step
echo "$passed" >"$TONVELLA_E2E_COUNT"

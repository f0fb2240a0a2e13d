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
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/x_desktop.sh"

if [ "${TONVELLA_E2E_RUN:-}" = "" ]; then
    mark="tonvella-e2e-$$-$RANDOM"
    # The run writes here how many of its checks passed and how many failed.
    TONVELLA_E2E_COUNT=$(mktemp)
    trap 'rm -f "$TONVELLA_E2E_COUNT"' EXIT
    export TONVELLA_E2E_COUNT
    status=0
    TONVELLA_E2E_RUN=$mark dbus-run-session -- bash "$0" "$@" || status=$?
    # Skipped, or ended before its checks were done.
    [ "$status" -ne 77 ] || exit 77
    read -r passed failed <"$TONVELLA_E2E_COUNT" || fail "the run ended (status $status) before its checks were done"
    step "the run leaves no process behind, no dbus-daemon among them"
    # The mark is not in this shell's own environment, so only the run's processes match.
    left_running() {
        grep -lzx "TONVELLA_E2E_RUN=$mark" /proc/[0-9]*/environ 2>/dev/null \
            | while read -r environ; do cat "${environ%environ}comm"; done | tr '\n' ' ' || true
    }
    nothing_left() { [ -z "$(left_running)" ]; }
    wait_until nothing_left || true
    check "nothing of the run left running within $wait_seconds s (found: $(left_running))" nothing_left
    checks_done "end to end"
    exit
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

# Where the window's controls lie on the screen, found by the role and name a screen reader reads
# (atspi_tree.py --where): at[NAME] is "X Y". A result box is found by what it reads once computed,
# its caption being a label of its name too.
declare -A at
locate() {
    local wanted=()
    while [ "$#" -gt 0 ]; do
        wanted+=("$1" "$2")
        shift 2
    done
    local -a centres
    mapfile -t centres < <("$python" "$(dirname "$0")/atspi_tree.py" --where "$program_pid" "${wanted[@]}")
    [ "${#centres[@]}" -eq $((${#wanted[@]} / 2)) ] ||
        fail "a screen reader does not find every control of: ${wanted[*]}"
    local i
    for ((i = 0; i < ${#centres[@]}; i++)); do at["${wanted[2 * i + 1]}"]=${centres[i]}; done
}
locate_form() {
    locate text "f [MHz]" text "RL [Ω]" text "Rs [Ω]" "push button" Calcola "push button" Azzera \
        "push button" Esci
}
# Clicks the middle of the control named $1 with mouse button $2 (1 if not given), $3 times.
click_on() {
    local x y
    read -r x y <<<"${at["$1"]}"
    xdotool mousemove --sync "$x" "$y" click --repeat "${3:-1}" --delay 80 "${2:-1}"
}
# Types f, RL and Rs into their entries and clicks Calcola, as a user does.
compute() {
    click_on "f [MHz]"
    xdotool type --delay 10 "$1"
    click_on "RL [Ω]"
    xdotool type --delay 10 "$2"
    click_on "Rs [Ω]"
    xdotool type --delay 10 "$3"
    click_on Calcola
}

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
# Whether it ended with status 0; what it wrote is shown where it did not.
ended_well() { [ "$status" -eq 0 ] || { cat "$work/program.log"; return 1; }; }

step "the window maps with its title and icon"
start_program
check "the window's title is Tonvella" test "$(xdotool getwindowname "$window")" = "Tonvella"
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
has_small_icons() { case "$icons" in *"(16 x 16)"*"(32 x 32)"*) ;; *) return 1 ;; esac; }
check "icons of 16 and 32 pixels among '$icons'" has_small_icons
# An X11 desktop matches the window to its menu entry by the class the entry names.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$wm_class" ] || fail "$desktop_entry names no StartupWMClass"
check "WM_CLASS's class is $wm_class ($(xprop -id "$window" WM_CLASS))" \
    eval 'xprop -id "$window" WM_CLASS | grep -q ", \"$wm_class\"\$"'

step "typing 1, 10, 50 and clicking Calcola shows the generator-side schematics"
locate_form
compute 1 10 50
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
check "a shunt wire near the generator in the upper slot" has_line "$work/computed.png" 115 128
check "a shunt wire near the generator in the lower slot" has_line "$work/computed.png" 115 303
check "the upper slot shows Image1's plain paper near the load" \
    is_paper "$work/computed.png" 223 128

step "a screen reader finds the window, the entries, the schematics and the results"
check "a screen reader finds what a user needs (the tree above)" \
    "$python" "$(dirname "$0")/atspi_tree.py" "$program_pid" \
    "L 318.31E−02 µH" "C 636.62E+01 pF" "L1 397.89E−02 µH" "C1 795.77E+01 pF"

# What the clipboard or the primary selection holds; never waiting on an owner for good.
clipboard_text() { timeout 10 xclip -selection "$1" -o 2>/dev/null; }
menu_open() { xdotool search --onlyvisible --class tonvella 2>/dev/null | grep -qvx "$window"; }
menu_closed() { ! menu_open; }

step "a double click on the C box puts its whole value in the primary selection"
locate label "L 318.31E−02 µH" label "C 636.62E+01 pF" label "C1 795.77E+01 pF"
printf 'before' | xclip -selection primary >/dev/null 2>&1
click_on "C 636.62E+01 pF" 1 2
holds_c_value() { [ "$(clipboard_text primary)" = "636.62E+01" ]; }
wait_until holds_c_value || true
check "the primary selection holds 636.62E+01 after a double click on C (holds '$(clipboard_text primary)')" \
    holds_c_value

step "a result box's menu reads whole to a screen reader on every opening, and its items work"
menu_items=("Copia valore" "Copia tutti i risultati" "" "Adatta un carico complesso…"
            "Mostra il ROS in funzione della frequenza")
# The L box's menu, then the C1 box's: the window-wide items too are live objects the second time.
for opening in "L 318.31E−02 µH:Copia valore" "C1 795.77E+01 pF:Copia tutti i risultati"; do
    box=${opening%%:*}
    press=${opening#*:}
    printf 'before' | xclip -selection clipboard >/dev/null 2>&1
    click_on "$box" 3
    wait_until menu_open || true
    check "the menu of the box reading '$box' reads whole to a screen reader, and '$press' is pressed" \
        "$python" "$(dirname "$0")/atspi_tree.py" --menu "$program_pid" "$press" "${menu_items[@]}"
    wait_until menu_closed || { xdotool key Escape; wait_until menu_closed || true; }
    case $press in
    "Copia valore") copied_right() { [ "$(clipboard_text clipboard)" = "318.31E-02" ]; } ;;
    *) copied_right() { clipboard_text clipboard | grep -qx "C1 795.77E+01 pF"; } ;;
    esac
    wait_until copied_right || true
    check "'$press' pressed through AT-SPI copied it (the clipboard holds '$(clipboard_text clipboard | head -n 3)')" \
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
    click_on "f [MHz]"
    # The program takes its keys in order, so its copy follows the whole paste; until then the
    # clipboard still gives the 10 MB, or nothing while it changes hands.
    xdotool key ctrl+a ctrl+v ctrl+a ctrl+c
    wait_until holds_first_part || true
    check "the entry holds the first 4096 characters of the paste (holds $(held_characters))" \
        test "$(held_characters)" -eq 4096
    ticks=$(cpu_ticks)
    sleep 1
    busy=$(($(cpu_ticks) - ticks))
    echo "paste $round: CPU over the second after it $((100 * busy / hz)) % of a core"
    check "the program is idle after the paste, at most $idle_percent_at_most % of a core" \
        test $((100 * busy)) -le $((idle_percent_at_most * hz))
    click_on Azzera
    if $memory_judged; then
        # The memory as soon as it is back within bounds.
        wait_until memory_given_back || true
        after_kb=$(resident_kb)
        echo "paste $round: resident memory $before_kb kB before the first, $after_kb kB after Azzera"
        check "Azzera gave the memory back, to $memory_kept_mb_at_most MB at most ($((after_kb - before_kb)) kB kept)" \
            memory_given_back
    else
        echo "paste $round: resident memory $before_kb kB before the first, $(resident_kb) kB" \
            "after Azzera (not judged under AddressSanitizer)"
    fi
done

step "an empty frequency raises a box titled tonvella, and Enter dismisses it"
click_on "f [MHz]"
xdotool key ctrl+a BackSpace
click_on Calcola
box=$(find_window tonvella) || fail "no message box titled tonvella"
[ "$(xdotool getactivewindow)" = "$box" ] || xdotool windowactivate --sync "$box"
xdotool key Return
check "the box closed after Enter" find_window tonvella gone

step "Esci ends the program with status 0"
click_on Esci
wait_for_exit
check "the program ended with status 0 after Esci (status $status)" ended_well

step "closing the window from the window manager ends it with status 0"
start_program
wmctrl -i -c "$window"
wait_for_exit
check "the program ended with status 0 after closing (status $status)" ended_well

step "a result box's menu opens the frequency response, drawn, and it closes with the window"
start_program
locate_form
compute 14.2 50 200
# A right-click on the L box; its menu's item that names the plot, pressed as a screen reader's
# user presses it, opens it.
locate label "L 970.65E−03 µH"
click_on "L 970.65E−03 µH" 3
wait_until menu_open || true
plot_item="Mostra il ROS in funzione della frequenza"
check "the L box's menu offers '$plot_item', and it is pressed" \
    "$python" "$(dirname "$0")/atspi_tree.py" --menu "$program_pid" "$plot_item" "${menu_items[@]}"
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
    check "the plot shows 200 pixels of $colour or more ($count)" test "${count:-0}" -ge 200
done
# The plot, the main window's own, goes with it: the main window is closed from the window
# manager.
wmctrl -i -c "$window"
wait_for_exit
check "the program ended with status 0 after closing with the plot open (status $status)" \
    ended_well
check "the plot closed with the main window" find_window "$plot_title" gone

step "the plot's readout, heard as a screen reader hears it, follows the mouse and the arrow keys with the circuit's SWR"
start_program
locate_form
compute 14.2 50 200
# Ctrl+R in the main window opens the plot, which takes the keyboard's focus.
xdotool key ctrl+r
plot_window=$(find_window "$plot_title") || fail "no frequency-response window after Ctrl+R"
plot_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$plot_window" ]; }
wait_until plot_active || fail "the plot did not take the focus after Ctrl+R"
# What the command makes the program announce: the readout as the focused plot says it (a
# filler, the chart's role) and as the label under it reads, each the last name heard.
hear() {
    "$python" "$(dirname "$0")/atspi_tree.py" --hear "$program_pid" "$@" >"$work/heard.txt" ||
        fail "no program on the accessibility bus to hear"
    heard_plot=$(sed -n 's/^filler\t//p' "$work/heard.txt" | tail -n 1)
    heard_label=$(sed -n 's/^label\t//p' "$work/heard.txt" | tail -n 1)
    echo "heard: $heard_plot"
}
# The readout against the circuit (swr_readout.py prints the frequency read, in MHz).
read_circuit() {
    "$python" "$(dirname "$0")/swr_readout.py" 14.2 50 200 "$heard_plot" >"$work/read.txt" \
        2>"$work/readout.log" || { cat "$work/readout.log"; return 1; }
}
# The frequency the last readout checked was read at, in MHz (0 where none was).
read_mhz() { tail -n 1 "$work/read.txt" | grep -x '[0-9.e+-]*' || echo 0; }
heard_alike() { [ -n "$heard_plot" ] && [ "$heard_plot" = "$heard_label" ]; }
higher() { "$python" -c 'import sys; sys.exit(not float(sys.argv[1]) > float(sys.argv[2]))' "$@"; }
check_heard() {
    check "$1: the plot is heard with a readout, and its label reads the same" \
        heard_alike
    check "$1: every curve's SWR is the circuit's at the frequency read" read_circuit
}
eval "$(xdotool getwindowgeometry --shell "$plot_window")"
# Three places left to right over the chart, at two fifths of its height: the plot area lies in
# the left half of the window, the legend beside it.
previous=0
for percent in 20 35 50; do
    hear xdotool mousemove --sync $((X + WIDTH * percent / 100)) $((Y + HEIGHT * 2 / 5))
    check_heard "the pointer at $percent % of the width"
    now=$(read_mhz)
    check "further right reads a higher frequency ($now MHz after $previous MHz)" higher "$now" "$previous"
    previous=$now
done
hear xdotool key Right Right Right Right Right
check_heard "five presses of Right"
# Each press moves the cursor and is heard once: told twice, a screen reader says it twice.
plot_heard=$(grep -c '^filler'$'\t' "$work/heard.txt" || true)
check "five presses of Right are heard five times from the plot ($plot_heard)" test "$plot_heard" -eq 5
now=$(read_mhz)
check "Right moves the cursor to a higher frequency ($now MHz after $previous MHz)" higher "$now" "$previous"
previous=$now
hear xdotool key shift+Left shift+Left
check_heard "two presses of Shift+Left"
now=$(read_mhz)
check "Shift+Left moves the cursor to a lower frequency ($now MHz after $previous MHz)" higher "$previous" "$now"
wmctrl -i -c "$window"
wait_for_exit
check "the program ended with status 0 after closing with the plot open (status $status)" \
    ended_well

end_step
echo "$passed $failed" >"$TONVELLA_E2E_COUNT"
[ "$failed" -eq 0 ]

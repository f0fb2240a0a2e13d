# Sourced by the real-window scripts: a scratch folder for the run ($work) and the array pids of
# what it starts in the background. stop_all ends those; when the script ends, however it ends,
# they are ended and the folder removed.
work=$(mktemp -d)
pids=()
stop_all() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    pids=()
}
trap 'stop_all; rm -rf "$work"' EXIT

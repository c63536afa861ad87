#!/usr/bin/env bash
# Takes the README's screenshot of the main window: starts Kelvara under a virtual X server (Xvfb)
# in the given data folder, waits for the window, and saves the window as a PNG.
# Usage: scripts/screenshot.sh DATA_DIR OUT.png   (normally through `make screenshot`)
set -euo pipefail
data_dir=$1
out=$(realpath -m "$2")
program=$(realpath "$(dirname "$0")/../build/dev/src/app/kelvara")
mkdir -p "$(dirname "$out")"

xvfb-run --auto-servernum --server-args="-screen 0 1100x760x24" bash -c '
    cd "$1"
    "$2" &
    pid=$!
    for _ in $(seq 50); do
        xwininfo -root -tree 2>/dev/null | grep -q "\"Kelvara\"" && break
        sleep 0.2
    done
    sleep 1
    import -window Kelvara "$3"
    kill "$pid"
' _ "$data_dir" "$program" "$out"
echo "Saved $out"

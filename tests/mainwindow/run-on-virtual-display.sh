#!/bin/sh
# Runs a test program on a virtual X display of its own (Xvfb), with Qt's X11 platform, so that the
# test can use the real primary selection; the display ends with the test. Without Xvfb or xclip
# the test is reported as skipped (exit code 77).
set -u
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xclip >/dev/null 2>&1; then
    echo "Xvfb or xclip is not installed: skipped"
    exit 77
fi
displayFile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayFile" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null; rm -f "$displayFile"' EXIT
for _ in $(seq 100); do
    [ -s "$displayFile" ] && break
    sleep 0.1
done
if [ ! -s "$displayFile" ]; then
    echo "Xvfb did not start"
    exit 1
fi
DISPLAY=":$(head -n1 "$displayFile")" QT_QPA_PLATFORM=xcb "$@"

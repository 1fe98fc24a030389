#!/usr/bin/env bash
# Starts the program (the binary the README's run command builds and starts), waits until
# its main window is on the X display, closes that window as a window manager would, and
# expects the program to end by itself with exit code 0. Run under tests/support/with_xvfb.sh.
# The window's title is "qoterm v" and the program version (the second argument).
set -u
program=$1
title="qoterm v$2"
here=$(dirname "$0")

"$program" &
pid=$!

window=""
for _ in $(seq 1 100); do
  window=$(xwininfo -root -tree 2>/dev/null | awk -v t="\"$title\":" 'index($0, t) {print $1; exit}')
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "FAIL: no window \"$title\" within 10 s" >&2
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  exit 1
fi
echo "window $window is up"

python3 "$here/closewindow.py" "$window" || { kill "$pid"; exit 1; }
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: the program did not end within 10 s of closing its window" >&2
  kill -9 "$pid"
  exit 1
fi
wait "$pid"
status=$?
echo "program ended with exit code $status"
exit "$status"

#!/usr/bin/env bash
# Runs a command under a private Xvfb server. Xvfb picks a free display number itself and
# reports it once it accepts clients, so tests running side by side never race for one
# display and the command never starts before the server is up.
set -u
log=$(mktemp)
number=$(mktemp)
cleanup() {
  [ -n "${server:-}" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -f "$log" "$number"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" 2>"$log" &
server=$!
for _ in $(seq 1 200); do
  grep -q . "$number" && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "FAIL: Xvfb did not start:" >&2
    cat "$log" >&2
    server=""
    exit 1
  fi
  sleep 0.05
done
display=$(head -n 1 "$number")
if [ -z "$display" ]; then
  echo "FAIL: Xvfb gave no display number within 10 s" >&2
  cat "$log" >&2
  exit 1
fi

DISPLAY=":$display" "$@"

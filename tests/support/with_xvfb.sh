#!/usr/bin/env bash
# Runs a command under a private Xvfb server. The display number is picked at random among
# those no server holds (no lock file, no listening socket, abstract or not), and the command
# only starts once a client has really connected to that server: a display whose socket was
# taken over by another server, or a server that died after reporting, is given up and the
# next free number tried.
set -u
log=$(mktemp)
number=$(mktemp)
server=""
stop_server() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  server=""
}
cleanup() {
  stop_server
  rm -f "$log" "$number"
}
trap cleanup EXIT

display_is_free() {
  [ ! -e "/tmp/.X$1-lock" ] && [ ! -e "/tmp/.X11-unix/X$1" ] &&
    ! grep -q "/tmp/.X11-unix/X$1\$" /proc/net/unix 2>/dev/null
}

# Starts Xvfb on display $1 and waits until it reports itself ready; false if it ends first.
start_server() {
  : >"$number"
  Xvfb ":$1" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" 2>"$log" &
  server=$!
  for _ in $(seq 1 200); do
    grep -q . "$number" && return 0
    kill -0 "$server" 2>/dev/null || { server=""; return 1; }
    sleep 0.05
  done
  return 1
}

accepts_clients() {
  for _ in $(seq 1 20); do
    kill -0 "$server" 2>/dev/null || return 1
    xwininfo -root -display ":$1" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

for _ in $(seq 1 10); do
  display=$((100 + RANDOM % 800))
  display_is_free "$display" || continue
  if start_server "$display" && accepts_clients "$display"; then
    DISPLAY=":$display" "$@"
    exit $?
  fi
  stop_server
done
echo "FAIL: no private Xvfb server could be started; the last server said:" >&2
cat "$log" >&2
exit 1

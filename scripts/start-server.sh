#!/usr/bin/env bash
# Starts the local game and content server in the background and waits until it is ready.
#   start-server.sh PROGRAM WORK_DIR [server options...]
# The server serves WORK_DIR/content (created when missing), writes WORK_DIR/ready with its two
# ports and keeps its process id in WORK_DIR/server.pid; stop it with
#   kill "$(cat WORK_DIR/server.pid)"
set -euo pipefail
program="$1"
work="$2"
shift 2
mkdir -p "$work/content"
rm -f "$work/ready"
"$program" --content-root "$work/content" --ready-file "$work/ready" "$@" >"$work/server.log" 2>&1 &
echo $! >"$work/server.pid"
for _ in $(seq 1 400); do
  if [ -s "$work/ready" ]; then
    cat "$work/ready"
    exit 0
  fi
  if ! kill -0 "$(cat "$work/server.pid")" 2>/dev/null; then
    echo "start-server: the server ended; see $work/server.log" >&2
    exit 1
  fi
  sleep 0.05
done
echo "start-server: no ready file after 20 seconds" >&2
kill "$(cat "$work/server.pid")" 2>/dev/null || true
exit 1

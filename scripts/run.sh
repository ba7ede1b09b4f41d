#!/usr/bin/env bash
# Installs what is missing, configures and builds the `release` preset, then runs the client
# from the folder the command was started in, so that relative paths are the caller's.
#   run.sh [--with-server] [client arguments...]
# --with-server first starts the local game and content server on 127.0.0.1 (scripts/
# start-server.sh, work folder build/release/local-servers) and stops it when the client ends.
# `run.sh --shots DIR` writes one PNG of each screen reachable today into DIR instead of the
# last frame (see `run.sh --help`).
set -euo pipefail
with_server=0
if [ "${1:-}" = "--with-server" ]; then
  with_server=1
  shift
fi
caller="$PWD"
repo="$(cd "$(dirname "$0")/.." && pwd)"
cd "$repo"
# Lets clones in other folders share compiled objects through ccache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [ ! -x build/release/client ]; then
  echo "run: build/release/client was not built." >&2
  exit 2
fi
if [ "$with_server" -eq 1 ]; then
  work="$repo/build/release/local-servers"
  bash scripts/start-server.sh "$repo/build/release/server" "$work" --content-http
  server_pid="$(cat "$work/server.pid")"
  trap 'kill "$server_pid" 2>/dev/null || true' EXIT
  cd "$caller"
  "$repo/build/release/client" "$@"
  exit $?
fi
cd "$caller"
exec "$repo/build/release/client" "$@"

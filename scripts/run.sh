#!/usr/bin/env bash
# Installs what is missing, configures and builds the `release` preset, then runs the client
# from the folder the command was started in, so that relative paths are the caller's.
#   run.sh [--with-server] [client arguments...]   (--with-server in any position)
# --with-server first starts the local game and content server on 127.0.0.1 (scripts/
# start-server.sh, work folder build/release/local-servers) and stops it when the client ends.
# `run.sh --shots DIR` writes one PNG of each screen reachable today into DIR instead of the
# last frame (see `run.sh --help`).
# Standard output carries the client's one result line; the installer's, the build's and the
# server's lines go to standard error.
set -euo pipefail
with_server=0
help=0
args=()
for arg in "$@"; do
  case "$arg" in
    --with-server) with_server=1 ;;
    --help | -h) help=1; args+=("$arg") ;;
    *) args+=("$arg") ;;
  esac
done
caller="$PWD"
repo="$(cd "$(dirname "$0")/.." && pwd)"
cd "$repo"
# Lets clones in other folders share compiled objects through ccache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
bash scripts/deps.sh >&2
# A configured tree reconfigures itself from its build step when a CMakeLists.txt changes; the
# presets it does not watch, so a newer presets file (or no tree yet) configures here.
if [ ! -f build/release/build.ninja ] || [ ! -f build/release/CMakeCache.txt ] ||
  [ -n "$(find CMakePresets.json CMakeLists.txt -newer build/release/CMakeCache.txt)" ]; then
  cmake --preset release >&2
fi
cmake --build --preset release >&2
if [ ! -x build/release/client ]; then
  echo "run: build/release/client was not built." >&2
  exit 2
fi
if [ "$help" -eq 1 ]; then
  "$repo/build/release/client" --help
  echo "  --with-server       (scripts/run.sh) first start the local game and content server on"
  echo "                      127.0.0.1 and stop it when the client ends"
  exit 0
fi
if [ "$with_server" -eq 1 ]; then
  work="$repo/build/release/local-servers"
  bash scripts/start-server.sh "$repo/build/release/server" "$work" --content-http >&2
  server_pid="$(cat "$work/server.pid")"
  trap 'kill "$server_pid" 2>/dev/null || true' EXIT
  cd "$caller"
  status=0
  "$repo/build/release/client" ${args[@]+"${args[@]}"} || status=$?
  exit "$status"
fi
cd "$caller"
exec "$repo/build/release/client" ${args[@]+"${args[@]}"}

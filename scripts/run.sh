#!/usr/bin/env bash
# Installs what is missing, configures and builds the `release` preset, then runs the client
# from the folder the command was started in, so that relative paths are the caller's.
set -euo pipefail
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
cd "$caller"
exec "$repo/build/release/client" "$@"

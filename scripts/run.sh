#!/usr/bin/env bash
# Installs what is missing, configures and builds the `release` preset, then plays the game.
#   run.sh [--until title|home] [--no-server] [--frames N] [--shots DIR] [client options...]
# With no arguments it builds the demo content (server/content), starts the local game and
# content server on 127.0.0.1 (work folder build/release/local-servers, where the server also
# keeps the accounts it creates) and plays the road headless as a new player: start-up cards,
# title (a tap in the start area), login, account creation (the consent box, then OK with the
# offered name) and home. It writes a PNG of each screen it enters into run-shots/ (or DIR),
# the last frame as run-shots/last-frame.png, and exits 0 once the home screen is reached,
# non-zero (naming why) otherwise. The player's data stay under the client's data root, so a
# second run logs in as the same player without downloading again.
# --no-server plays against a server the caller runs (CLIENT_GAME_SERVER_HOST, and --ca-file
# and --content-scheme as the client takes them); --help lists the client's own options.
# Standard output carries the client's one result line; the installer's, the build's and the
# server's lines go to standard error. Relative paths are the caller's.
set -euo pipefail
server=1
help=0
shots=""
until_given=0
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --no-server) server=0 ;;
    --help | -h) help=1 ;;
    --shots)
      [ $# -ge 2 ] || { echo "run: --shots needs a folder" >&2; exit 2; }
      shots="$2"
      shift
      ;;
    --until)
      until_given=1
      args+=("$1")
      [ $# -ge 2 ] && { args+=("$2"); shift; }
      ;;
    *) args+=("$1") ;;
  esac
  shift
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
cmake --build --preset release --target client server_program >&2
if [ ! -x build/release/client ] || [ ! -x build/release/server ]; then
  echo "run: build/release/client or build/release/server was not built." >&2
  exit 2
fi
if [ "$help" -eq 1 ]; then
  "$repo/build/release/client" --help
  echo "scripts/run.sh adds:"
  echo "  (no arguments)      play the road to the home screen against the local servers,"
  echo "                      shots into run-shots/"
  echo "  --shots DIR         the folder of the road's shots (default run-shots)"
  echo "  --no-server         do not start the local servers"
  exit 0
fi
[ -n "$shots" ] || shots="run-shots"
case "$shots" in /*) ;; *) shots="$caller/$shots" ;; esac
[ "$until_given" -eq 1 ] || args=(--until home ${args[@]+"${args[@]}"})
client_args=(--shots "$shots" --output "$shots/last-frame.png")

work="$repo/build/release/local-servers"
shipped="$work/shipped"
certs="$repo/build/release/test-certificates"
if [ "$server" -eq 1 ]; then
  # The demo content is built again when a source is newer than the last build.
  stamp="$work/content.stamp"
  if [ ! -f "$stamp" ] || [ -n "$(find server/content build/release/server -newer "$stamp" -print -quit)" ]; then
    rm -rf "$work/content" "$shipped"
    mkdir -p "$work"
    build/release/server --build-content server/content/manifest.txt --content-root "$work/content" \
      --build-shipped "$shipped" --build-only >&2
    mkdir -p "$shipped/rsa"
    cp "$certs/resources/rsa/public_key.txt" "$shipped/rsa/public_key.txt"
    touch "$stamp"
  fi
  ready="$(bash scripts/start-server.sh "$repo/build/release/server" "$work" --content-http \
    --manifest "$repo/server/content/manifest.txt")"
  server_pid="$(cat "$work/server.pid")"
  trap 'kill "$server_pid" 2>/dev/null || true' EXIT
  game_port="$(printf '%s\n' "$ready" | sed -n 's/^game_port=//p')"
  client_args+=(--resources "$shipped" --game-server "127.0.0.1:$game_port" --ca-file "$certs/ca.pem"
    --content-scheme http)
fi
cd "$caller"
status=0
"$repo/build/release/client" "${client_args[@]}" ${args[@]+"${args[@]}"} || status=$?
exit "$status"

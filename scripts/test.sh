#!/usr/bin/env bash
# Installs what is missing, configures and builds the `ci` preset (AddressSanitizer and
# UndefinedBehaviorSanitizer), and runs every test in parallel.
set -euo pipefail
cd "$(dirname "$0")/.."
# Lets clones in other folders share compiled objects through ccache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
bash scripts/deps.sh
cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci -j"$(nproc)" "$@"

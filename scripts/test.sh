#!/usr/bin/env bash
# Installs what is missing, configures and builds the `ci` preset (AddressSanitizer and
# UndefinedBehaviorSanitizer), and runs every test in parallel.
#   --no-unity   also compiles every source on its own (the `ci-nounity` preset), which shows a
#                file that only compiles thanks to what an earlier file of its batch included.
# After the main suite the response parser's tests run once more under ThreadSanitizer (the
# `tsan` preset builds only their program), since the parser hands answers between threads.
set -euo pipefail
cd "$(dirname "$0")/.."
# Lets clones in other folders share compiled objects through ccache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

nounity=0
if [ "${1:-}" = "--no-unity" ]; then
  nounity=1
  shift
fi

bash scripts/deps.sh
# The includes keep to the layer order before anything is compiled.
bash scripts/check-layers.sh
start=$SECONDS
cmake --preset ci >/dev/null
cmake --build --preset ci
built=$SECONDS
if [ "$nounity" = 1 ]; then
  cmake --preset ci-nounity >/dev/null
  cmake --build --preset ci-nounity
fi
checked=$SECONDS
status=0
ctest --preset ci -j"$(nproc)" "$@" || status=$?
tested=$SECONDS
cmake --preset tsan >/dev/null
cmake --build --preset tsan
ctest --preset tsan || status=$?
echo "test.sh: build $((built - start)) s$([ "$nounity" = 1 ] && echo ", compile check without unity $((checked - built)) s"), tests $((tested - checked)) s, ThreadSanitizer build and tests $((SECONDS - tested)) s"
exit $status

#!/usr/bin/env bash
# Runs one fuzz target for real: scripts/fuzz.sh TARGET [SECONDS] [libFuzzer options...]
# TARGET is a file name under fuzz/targets/ without ".cpp" (image, tmx, plist, ...); SECONDS
# defaults to 300. Builds the target with the `fuzz` preset (clang, libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and its seeds with the `ci` preset's seed writer, then fuzzes in
# one process, starting from the seeds, the kept corpus (fuzz/corpus/TARGET) and the
# regressions. The growing corpus stays in build/fuzz/corpus/TARGET; keep what it adds with
#   build/fuzz/fuzz/fuzz_TARGET -merge=1 fuzz/corpus/TARGET build/fuzz/corpus/TARGET
# A crashing input is written to build/fuzz/crashes/TARGET/. Minimise one with
#   build/fuzz/fuzz/fuzz_TARGET -minimize_crash=1 -runs=20000 CRASH
# and keep it under fuzz/regressions/TARGET/ with its fix. The test run replays all three.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ] || [ ! -f "fuzz/targets/$1.cpp" ]; then
  echo "usage: scripts/fuzz.sh TARGET [SECONDS] [libFuzzer options...]" >&2
  echo "targets: $(cd fuzz/targets && ls *.cpp | sed 's/\.cpp$//' | tr '\n' ' ')" >&2
  exit 2
fi
target=$1
seconds=${2:-300}
shift $(( $# >= 2 ? 2 : 1 ))
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
bash scripts/deps.sh
cmake --preset ci >/dev/null
cmake --build build/ci --target fuzz_seeds >/dev/null
cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target "fuzz_$target"

seeds=build/fuzz/seeds
corpus=build/fuzz/corpus/$target
crashes=build/fuzz/crashes/$target
build/ci/fuzz/fuzz_seeds "$seeds" >/dev/null
mkdir -p "$corpus" "$crashes" "fuzz/regressions/$target"
# A target's dictionary is fuzz/dict/TARGET.dict with the dictionaries its "# with:" line names.
dict=()
if [ -f "fuzz/dict/$target.dict" ]; then
  with=$(sed -n 's/^# with://p' "fuzz/dict/$target.dict")
  for d in $with; do cat "fuzz/dict/$d.dict"; done | cat - "fuzz/dict/$target.dict" >"build/fuzz/$target.dict"
  dict=(-dict="build/fuzz/$target.dict")
fi
# A target's own libFuzzer options are its source's "// options:" line; options given here
# come after them and win.
read -r -a options <<<"$(sed -n 's|^// options:||p' "fuzz/targets/$target.cpp" | head -n 1)"
# The engine logs every refusal on standard output: closed here to keep the run readable.
export ALSOFT_DRIVERS=null
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
# The same known leaks of system libraries (fontconfig's caches) as the test runs ignore.
export LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "fuzz/corpus/$target"
exec "build/fuzz/fuzz/fuzz_$target" "$corpus" "$seeds/$target" "fuzz/corpus/$target" "fuzz/regressions/$target" \
  -max_total_time="$seconds" -close_fd_mask=1 -artifact_prefix="$crashes/" -print_final_stats=1 \
  "${dict[@]}" "${options[@]}" "$@"

#!/usr/bin/env bash
# Builds the fuzzing harnesses of tests/fuzz/ with clang++, libFuzzer and the address and
# undefined-behaviour sanitizers, in a build folder of their own (build-fuzz/), and runs them all
# at once, each for the given number of seconds (default 20):
#   tools/fuzz.sh            the short run of the CI
#   tools/fuzz.sh 3600       an hour each
#
# Each harness starts from its seeds (tests/fuzz/seeds/<Name>/) and from the corpus that earlier
# runs grew (build-fuzz/corpus/<Name>/). No single allocation may exceed 64 MiB: the inputs are
# small, so a larger one means a size read from the input asked for memory the input does not
# hold. A finding fails the run; its input is kept in build-fuzz/findings/<Name>/, and once it is
# mended it goes into the seeds as finding-<what>, so that every build replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-20}

tools/setup.sh tests >/dev/null

if [[ ! -f build-fuzz/CMakeCache.txt ]]; then
  cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVIK_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
cmake --build build-fuzz -j"$(nproc)" --target fuzzers

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# Longer inputs where a parser reads its file in blocks of 64 KiB.
declare -A max_len=([ArticleLoader]=140000)

names=()
for source in tests/fuzz/*Fuzz.cpp; do
  name=$(basename "$source" Fuzz.cpp)
  names+=("$name")
  mkdir -p "build-fuzz/corpus/$name" "build-fuzz/findings/$name" build-fuzz/logs
  options=(-max_total_time="$seconds" -timeout=10 -malloc_limit_mb=64 -rss_limit_mb=2048
           -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name/")
  [[ -n "${max_len[$name]:-}" ]] && options+=(-max_len="${max_len[$name]}")
  "build-fuzz/fuzz_$name" "${options[@]}" "build-fuzz/corpus/$name" "tests/fuzz/seeds/$name" \
    >"build-fuzz/logs/$name.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/logs/$name.log" | grep -o '[0-9]*$' || true)
    echo "fuzz $name: no finding in ${seconds} s (${runs:-?} inputs)"
  else
    failed=1
    echo "fuzz $name: FINDING (build-fuzz/logs/$name.log, input in build-fuzz/findings/$name/)"
    tail -n 40 "build-fuzz/logs/$name.log"
  fi
done
exit "$failed"

#!/usr/bin/env bash
# Figures of memory over many journeys from the title menu and back, headless on the virtual
# clock: the heap in use (bytes) and the resident memory (kB) after each of twenty games, twenty
# tutorials and twenty practices. The real program's resident memory over a row of games is in
# measure-program.sh. Usage: measure-memory.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
"$build/test_screens" --gtest_filter='*JourneysInARowTest*' | grep 'heap bytes in use' | while read -r line; do
  name=${line%%:*}
  figures=${line#*journey:}
  heap=$(tr ' ' '\n' <<<"$figures" | awk -F/ 'NF == 2 {print $1}')
  resident=$(tr ' ' '\n' <<<"$figures" | awk -F/ 'NF == 2 {print $2}')
  first=$(head -1 <<<"$heap"); second=$(sed -n 2p <<<"$heap"); last=$(tail -1 <<<"$heap")
  echo "$name: heap after the first $first bytes, after the second $second, after the last $last" \
       "(growth from the second to the last: $((last - second)) bytes);" \
       "resident $(head -1 <<<"$resident") kB after the first, $(tail -1 <<<"$resident") kB after the last"
done

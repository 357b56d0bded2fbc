#!/bin/sh
# Builds the syndicate-file fuzz target with clang and runs it for a bounded
# time: scripts/fuzz.sh [seconds]   (default 600)
# New inputs go to fuzz/corpus-work/; the seeds in fuzz/corpus/ stay as committed.
set -eu

seconds=${1:-600}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${POOLWISE_FUZZ_BUILD:-"$root/build-fuzz"}
work="$root/fuzz/corpus-work"

cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPOOLWISE_BUILD_FUZZ=ON -DPOOLWISE_BUILD_TESTS=OFF -DPOOLWISE_BUILD_BENCH=OFF
cmake --build "$build" --target syndicate_file_fuzz -j2

mkdir -p "$work"
# 50 members with 254-byte names need about 14 KB.
exec "$build/fuzz/syndicate_file_fuzz" -max_total_time="$seconds" -max_len=16384 \
    -print_final_stats=1 "$work" "$root/fuzz/corpus"

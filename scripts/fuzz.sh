#!/bin/sh
# Builds the fuzz targets with clang and runs them for a bounded time each:
# scripts/fuzz.sh [seconds] [target]   (default 600 s; every target in turn)
# Targets: syndicate_file_fuzz (the reader), load_fuzz (Load on a window),
# real_store_fuzz (Load and Save through the program's store, on real files).
# CI runs each for a minute: scripts/ci-fuzz.sh.
# New inputs go to fuzz/corpus-work/; the seeds in fuzz/corpus/ stay as committed.
set -eu

seconds=${1:-600}
targets=${2:-"syndicate_file_fuzz load_fuzz real_store_fuzz"}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${POOLWISE_FUZZ_BUILD:-"$root/build-fuzz"}
work="$root/fuzz/corpus-work"

cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPOOLWISE_BUILD_FUZZ=ON -DPOOLWISE_BUILD_TESTS=OFF -DPOOLWISE_BUILD_BENCH=OFF
# shellcheck disable=SC2086 # the targets are words
cmake --build "$build" --target $targets -j2

mkdir -p "$work"
for target in $targets; do
    echo "== $target: $seconds s"
    # 50 members with 254-byte names need about 14 KB.
    "$build/bin/$target" -max_total_time="$seconds" -max_len=16384 \
        -print_final_stats=1 "$work" "$root/fuzz/corpus"
done

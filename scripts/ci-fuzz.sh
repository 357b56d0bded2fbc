#!/usr/bin/env bash
# CI: builds the three fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs each briefly from the committed seeds.
# A crash, a sanitizer report or a failed check fails the step; the input that
# did it is left in the build folder. Long runs: scripts/fuzz.sh.
#   scripts/ci-fuzz.sh [seconds per target]   (default 60)
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${POOLWISE_FUZZ_BUILD:-"$root/build-fuzz"}
jobs=${JOBS:-$(nproc)}
targets=(syndicate_file_fuzz load_fuzz real_store_fuzz)

# Only the fuzz targets are built: no tests, no windows.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOOLWISE_BUILD_FUZZ=ON \
    -DPOOLWISE_BUILD_TESTS=OFF -DPOOLWISE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

# The store's target makes its files here.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failed=0
for target in "${targets[@]}"; do
    # A fresh corpus each run, so a result depends only on the commit.
    work="$build/ci-corpus/$target"
    rm -rf "$work"
    mkdir -p "$work"
    echo "== fuzz: $target, $seconds s"
    # 50 members with 254-byte names need about 14 KB.
    if ! (cd "$build" && TMPDIR="$scratch" "$build/bin/$target" -max_total_time="$seconds" \
        -max_len=16384 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/$target-" "$work" "$root/fuzz/corpus" \
        >"$build/$target.log" 2>&1); then
        tail -n 40 "$build/$target.log"
        echo "== fuzz: $target FAILED (input: $build/$target-*)"
        failed=1
    else
        grep -E '^stat::number_of_executed_units|^Done' "$build/$target.log" || true
    fi
done
exit "$failed"

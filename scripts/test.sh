#!/usr/bin/env bash
# Builds Poolwise and runs every test: the core tests and the window tests
# (offscreen) in a normal build, then all again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}

"$root/scripts/deps.sh"

passed=0
failed=0
run_suite() {
    local name=$1 dir=$2
    shift 2
    echo "== $name: configure and build"
    cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    echo "== $name: tests"
    local log="$dir/ctest.log" status=0
    (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600) 2>&1 | tee "$log" || status=1
    local total fails
    total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -1)
    fails=$(sed -n 's/.* \([0-9]*\) tests failed out of.*/\1/p' "$log" | tail -1)
    total=${total:-0}
    fails=${fails:-0}
    if [[ $status -ne 0 && $fails -eq 0 ]]; then
        fails=1
    fi
    passed=$((passed + total - fails))
    failed=$((failed + fails))
}

run_suite "release build" "$root/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite "sanitizer build" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DPOOLWISE_SANITIZE=ON \
    -DPOOLWISE_BUILD_BENCH=OFF

echo
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]

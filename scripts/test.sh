#!/usr/bin/env bash
# Builds Poolwise and runs every test: the core tests and the window tests
# (offscreen) in the packager's build (the Debian package, checked by
# scripts/ci-package.sh), then all again under
# AddressSanitizer and UndefinedBehaviorSanitizer with warnings as errors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}

"$root/scripts/deps.sh"

passed=0
failed=0
run_suite() {
    local name=$1 dir=$2
    shift 2
    if [[ $# -gt 0 ]]; then
        echo "== $name: configure and build"
        cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
        cmake --build "$dir" -j "$jobs"
    fi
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

# The packager's build, with no flags of ours (a warning there fails all the
# same): the Debian package, built once, linted, installed, run and purged;
# its tests are run in its own build tree.
JOBS=$jobs "$root/scripts/ci-package.sh" --tests-later "$root/build-deb"
run_suite "packager's build" "$root/build-deb/src/obj-$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
run_suite "sanitizer build" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DPOOLWISE_SANITIZE=ON \
    -DPOOLWISE_BUILD_TESTS=ON -DPOOLWISE_WERROR=ON

echo
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]

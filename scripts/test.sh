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
skipped=0
skipped_names=()
# Counts from ctest's JUnit report, so that a skipped test counts as skipped
# (not as passed) and is named with what it said about why.
# Each skipped test of a JUnit report on a line, with what it said it skipped.
skipped_tests() {
    awk '
        /<testcase / {
            match($0, /name="[^"]*"/)
            test = substr($0, RSTART + 6, RLENGTH - 7)
            notrun = $0 ~ /status="notrun"/
            why = ""
        }
        notrun && (why == "" || /SKIP   :/) && /(^|>)SKIP   :|\[  SKIPPED \]/ { sub(/.*<system-out>/, ""); why = why " | " $0 }
        /<\/testcase>/ { if (notrun) print test why; notrun = 0 }
    ' "$1"
}
run_suite() {
    local name=$1 dir=$2
    shift 2
    if [[ $# -gt 0 ]]; then
        echo "== $name: configure and build"
        cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
        cmake --build "$dir" -j "$jobs"
    fi
    echo "== $name: tests"
    local log="$dir/ctest.log" junit="$dir/ctest-junit.xml" status=0
    rm -f "$junit"
    (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600 --output-junit "$junit" \
        --test-output-size-passed 1000000) 2>&1 | tee "$log" || status=1
    local total=0 fails=0 skips=0 suite
    if [[ -f $junit ]]; then
        total=$(grep -m1 -oE '[[:space:]]tests="[0-9]+"' "$junit" | tr -dc 0-9)
        fails=$(grep -m1 -oE '[[:space:]]failures="[0-9]+"' "$junit" | tr -dc 0-9)
        skips=$(grep -m1 -oE '[[:space:]]skipped="[0-9]+"' "$junit" | tr -dc 0-9)
        local test
        while IFS= read -r test; do
            skipped_names+=("$name: $test")
        done < <(skipped_tests "$junit")
    fi
    total=${total:-0}
    fails=${fails:-0}
    skips=${skips:-0}
    if [[ $status -ne 0 && $fails -eq 0 ]]; then
        fails=1
    fi
    passed=$((passed + total - fails - skips))
    failed=$((failed + fails))
    skipped=$((skipped + skips))
}

# The packager's build, with no flags of ours (a warning there fails all the
# same): the Debian package, built once, linted, installed, run and purged;
# its tests are run in its own build tree.
JOBS=$jobs "$root/scripts/ci-package.sh" --tests-later "$root/build-deb"
run_suite "packager's build" "$root/build-deb/src/obj-$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
run_suite "sanitizer build" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DPOOLWISE_SANITIZE=ON \
    -DPOOLWISE_BUILD_TESTS=ON -DPOOLWISE_WERROR=ON

"$root/scripts/ci-fuzz.sh" 60 || failed=$((failed + 1))
"$root/scripts/ci-lint.sh" "$root/build-asan" || failed=$((failed + 1))

echo
for test in "${skipped_names[@]}"; do
    echo "skipped: $test"
done
echo "$passed passed, $failed failed, $skipped skipped"
[[ $failed -eq 0 ]]

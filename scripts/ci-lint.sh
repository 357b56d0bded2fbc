#!/usr/bin/env bash
# Style and common faults, checked by machine:
#   clang-format --dry-run -Werror over every C++ source in the repository;
#   clang-tidy (.clang-tidy) over the program's sources in the compile
#   database of BUILD (default: build), two at a time. Generated files (moc,
#   resources) live in the build tree and are left out; the tests are left
#   out to keep the run to a few minutes on two cores.
#     scripts/ci-lint.sh [BUILD]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
jobs=${JOBS:-2}
cd "$root"

echo "== clang-format"
mapfile -t sources < <(git ls-files -- '*.h' '*.cpp')
clang-format --dry-run -Werror "${sources[@]}"

echo "== clang-tidy"
if [[ ! -f "$build/compile_commands.json" ]]; then
    echo "ci-lint: no compile database in $build: configure it with CMake first" >&2
    exit 1
fi
run-clang-tidy -quiet -j "$jobs" -p "$build" \
    "^$root/(app|draw_check|ledger|simulation|syndicate|widgets)/[^/]*\.cpp$"

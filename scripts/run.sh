#!/usr/bin/env bash
# Builds Poolwise and starts it, with a settings file that points at the
# help book built beside it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"

"$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPOOLWISE_BUILD_TESTS=OFF -DPOOLWISE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target poolwise

export XDG_CONFIG_DIRS="$build/xdg${XDG_CONFIG_DIRS:+:$XDG_CONFIG_DIRS}"
exec "$build/bin/poolwise" "$@"

#!/bin/sh
# Renders app/resources/window-icon/poolwise-*.rgba from data/poolwise.svg.
# Run it after changing the drawing; gui_program_icon_test fails until then.
#   scripts/render-window-icon.sh [BUILD-DIR]      (default: build)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
cmake --build "$build" --target poolwise_render_window_icon
"$build/bin/poolwise_render_window_icon" "$here/data/poolwise.svg" \
    "$here/app/resources/window-icon"

#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need,
# when any is missing. As root it runs apt-get; otherwise it prints the line.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang pkg-config
    libclang-rt-14-dev  # libFuzzer and the sanitizers' run-time for clang
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools
    libqt6sql6-sqlite qt6-qpa-plugins libgl-dev
    libqt6svg6  # draws the program's icon
    qt6-charts-dev libqt6opengl6-dev  # Qt Charts needs the OpenGL module's CMake files
    libgtest-dev libbenchmark-dev poppler-utils
    fonts-dejavu-core fonts-comic-neue
    desktop-file-utils appstream
    python3  # scripts/check_layers.py, the layers test
    clang-format clang-tidy  # scripts/ci-lint.sh
    dpkg-dev debhelper lintian  # the Debian package (scripts/ci-package.sh)
    # The GNOME look, which the window test checks the windows under too.
    adwaita-qt6
)
if [[ "${1:-}" == "--with-display" ]]; then
    packages+=(xvfb xauth x11-apps x11-utils imagemagick openbox xdotool qt6ct python3-xlib)
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$package")
    fi
done
if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

line="apt-get install -y --no-install-recommends ${missing[*]}"
if [[ $(id -u) -ne 0 ]]; then
    echo "poolwise: these Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root, then run this again:" >&2
    echo "    sudo apt-get update && sudo $line" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# shellcheck disable=SC2086
apt-get install -y -qq --no-install-recommends ${missing[*]} >/dev/null

#!/usr/bin/env bash
# Takes the screenshots in docs/screenshots: every window as a user sees it
# under Xvfb with the openbox window manager and the qt6ct platform theme,
# once at the design font (8 points) in the default palette, once at a
# 12-point desktop font in a dark palette. Needs `scripts/deps.sh
# --with-display` and a build (scripts/run.sh builds one).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD:-$root/build}"
out="$root/docs/screenshots"

if [[ "${1:-}" != "--inside" ]]; then
    exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" --inside
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/fuzz/corpus/ann.pwdf" "$work/Syndicate.pwdf"
openbox >/dev/null 2>&1 &

# One desktop: its qt6ct settings and a settings file pointing at the help book.
desktop() { # name points palette(default|dark)
    local config="$work/$1"
    mkdir -p "$config/qt6ct"
    local scheme="" custom=false
    if [[ "$3" == dark ]]; then
        scheme=/usr/share/qt6ct/colors/darker.conf
        custom=true
    fi
    cat >"$config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=$scheme
custom_palette=$custom
style=Fusion
standard_dialogs=default

[Fonts]
fixed="Monospace,$2,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
general="Sans Serif,$2,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
CONF
    printf '[Poolwise]\nDataDir=%s\n' "$build/share/poolwise" >"$config/poolwise.ini"
    echo "$config"
}

# Waits for a window with this title and shoots it with its frame.
shoot() { # title file
    local id=""
    for _ in $(seq 50); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1) && break
        sleep 0.2
    done
    sleep 1
    if [[ -z "$id" ]]; then
        import -window root "$work/failed.png"
        cp "$work/failed.png" /tmp/wt14-failed.png
        echo "no window \"$1\"" >&2
        return 1
    fi
    import -frame -window "$id" "$2"
    echo "  $2"
}

keys() {
    xdotool search --onlyvisible --name "^Poolwise - " windowactivate --sync >/dev/null 2>&1 || true
    xdotool key --delay 150 "$@"
    sleep 0.7
}

run_desktop() { # config suffix
    local config=$1 suffix=$2 pid
    XDG_CONFIG_HOME="$config" QT_QPA_PLATFORMTHEME=qt6ct "$build/poolwise" &
    pid=$!
    shoot "Poolwise - Untitled" "$work/main.png"
    # A syndicate, so the tabs, the number boxes and the name box show.
    keys alt+f o
    xdotool type --delay 20 "$work/Syndicate.pwdf"
    keys Return
    shoot "Poolwise - .*" "$out/main-window$suffix.png"
    keys alt+a n
    shoot "Enter Saturdays or Wednesdays Numbers" "$out/draw-window$suffix.png"
    xdotool key Escape
    sleep 0.7
    keys alt+u r
    sleep 1
    xdotool key --delay 150 Tab Tab Tab Tab Tab space
    shoot "Imaginary Lotto" "$out/simulation-window$suffix.png"
    xdotool key Escape
    sleep 0.7
    keys alt+h a
    shoot "About Poolwise" "$out/about-box$suffix.png"
    xdotool key space
    sleep 0.7
    keys alt+h c
    shoot "Poolwise Help" "$out/help-window$suffix.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

run_desktop "$(desktop design 8 default)" ""
run_desktop "$(desktop dark 12 dark)" "-dark-12pt"

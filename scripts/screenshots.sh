#!/usr/bin/env bash
# Takes the screenshots in docs/screenshots: every window as a user sees it
# under Xvfb with the openbox window manager and the qt6ct platform theme,
# once at the design font (8 points) in the default palette, once at a
# 12-point desktop font in qt6ct's "darker" palette (the *-dark.png files).
# Needs `scripts/deps.sh --with-display`, python3 and a build (scripts/run.sh
# builds one). Re-runnable: every run replaces the pictures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD:-$root/build}"
out="$root/docs/screenshots"

if [[ "${1:-}" != "--inside" ]]; then
    exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" --inside
fi

# A fixed folder, since the main window's caption shows the file's path.
work="${TMPDIR:-/tmp}/Poolwise"
rm -rf "$work"
mkdir -p "$work"
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1

# A syndicate of four members, so the tabs, the number boxes and a check's
# winners show. Table entries are the number boxes' items (number - 1).
python3 - "$work/Syndicate.pwdf" <<'PY'
import struct, sys
names = [b"Ann Smith", b"Bob Jones", b"Carol White", b"Dave Brown"]
rows = [[3, 11, 17, 24, 36, 42], [1, 8, 15, 22, 29, 41],
        [5, 12, 17, 24, 33, 48], [2, 7, 19, 27, 38, 45]]
table = [0] * (51 * 6)
for i, row in enumerate(rows):
    table[i * 6:i * 6 + 6] = [n - 1 for n in row]
with open(sys.argv[1], "wb") as f:
    f.write(struct.pack("<4i", 18, 12, 19, 59) + struct.pack("<i", len(names)))
    f.write(b"".join(n + b"\r" for n in names))
    f.write(struct.pack("<306i", *table))
PY

# A year of published results, for the ledger's Import Draws.
python3 - "$work/results.csv" <<'PY'
import datetime, random, sys
random.seed(2026)
day = datetime.date(2026, 1, 3)
with open(sys.argv[1], "w", newline="") as f:
    f.write("DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\r\n")
    for week in range(52):
        balls = random.sample(range(1, 50), 7)
        date = (day + datetime.timedelta(weeks=week)).strftime("%d-%b-%Y")
        f.write(",".join([date] + [str(b) for b in balls]) + "\r\n")
PY

# One desktop: its qt6ct settings (Fusion style, this font size, this palette).
desktop() { # name points palette(default|dark)
    local config="$work/$1" scheme="" custom=false
    mkdir -p "$config/qt6ct"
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
    echo "$config"
}

# The id of the visible window with exactly this title, once it shows.
window() { # title
    local id
    for _ in $(seq 50); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1 || true)
        if [[ -n "$id" ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.2
    done
    import -window root "$work/failed.png"
    cp "$work/failed.png" "${TMPDIR:-/tmp}/poolwise-screenshots-failed.png"
    echo "no window \"$1\" (screen in ${TMPDIR:-/tmp}/poolwise-screenshots-failed.png)" >&2
    return 1
}

# Gives the window the keyboard, then types these keys one at a time.
keys() { # title key...
    local id
    id=$(window "$1")
    shift
    xdotool windowactivate --sync "$id" >/dev/null 2>&1 || xdotool windowfocus --sync "$id"
    sleep 0.3
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.4
    done
    sleep 0.8
}

# Shoots the window with its frame, active, and nothing around it.
shoot() { # title file
    local id
    id=$(window "$1")
    xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
    sleep 1
    import -frame -window "$id" "$2"
    echo "  $2: $(xwininfo -id "$id" | awk '/Absolute upper-left [XY]/ {printf "%s ", $4} /Width|Height/ {printf "%s ", $2}')"
}

# This week's numbers and bonus, each typed into its box and Tab to the next.
type_draw() {
    for number in 3 11 17 24 33 48 12; do
        xdotool type --delay 60 "$number"
        sleep 0.3
        xdotool key Tab
        sleep 0.2
    done
}

run_desktop() { # config suffix
    local config=$1 suffix=$2 pid main="Poolwise - $work/Syndicate.pwdf"
    XDG_CONFIG_HOME="$config" XDG_CONFIG_DIRS="$build/xdg" QT_QPA_PLATFORMTHEME=qt6ct \
        "$build/bin/poolwise" "$work/Syndicate.pwdf" &
    pid=$!
    shoot "$main" "$out/main-window$suffix.png"

    # This week's draw: Ann and Carol have four numbers each.
    keys "$main" alt+a n
    keys "Enter Saturdays or Wednesdays Numbers" Tab Tab Tab
    type_draw
    # From the bonus box past Help and Cancel to Check Syndicate.
    keys "Enter Saturdays or Wednesdays Numbers" Tab Tab space
    shoot "Enter Saturdays or Wednesdays Numbers" "$out/draw-window$suffix.png"
    keys "Enter Saturdays or Wednesdays Numbers" Escape

    # A year's run: from the weeks box past the payouts to Start/Re-Run.
    keys "$main" alt+u r
    keys "Imaginary Lotto" Tab Tab Tab Tab Tab space
    sleep 2
    shoot "Imaginary Lotto" "$out/simulation-window$suffix.png"
    keys "Imaginary Lotto" Tab space # Cancel

    keys "$main" alt+h a
    shoot "About Poolwise" "$out/about-box$suffix.png"
    keys "About Poolwise" space

    keys "$main" alt+h c
    sleep 2
    shoot "Poolwise Help" "$out/help-window$suffix.png"

    # The ledger: a year of results imported, then Ann's statement.
    keys "$main" ctrl+l
    keys "Syndicate Ledger" alt+i
    window "Import Draws" >/dev/null
    xdotool type --delay 20 "$work/results.csv"
    keys "Import Draws" Return
    sleep 1
    keys "Syndicate Ledger" Return # the summary's OK
    shoot "Syndicate Ledger" "$out/ledger-window$suffix.png"
    keys "Syndicate Ledger" alt+n
    shoot "Member Statement" "$out/ledger-statement$suffix.png"
    keys "Member Statement" Escape
    keys "Syndicate Ledger" Escape
    rm -f "$work/Syndicate.pwledger"

    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

run_desktop "$(desktop design 8 default)" ""
run_desktop "$(desktop dark 12 dark)" "-dark"

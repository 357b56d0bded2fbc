#!/usr/bin/env bash
# Builds and installs Poolwise as a packager would: the README's Install
# commands, exactly as written there, run in a clean copy of the checkout,
# with the install put into a staging root (DESTDIR). Then checks what landed,
# validates the desktop entry and the AppStream metainfo, and uninstalls.
# (CI checks the Debian package instead: scripts/ci-package.sh.)
# Prints "package check passed" at the end, or stops at the first fault.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-$root/build-package}

rm -rf "$work"
mkdir -p "$work/src" "$work/stage"
# The checkout's files (tracked, plus new ones not ignored), no build trees.
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
    tar --null -T - -cf -) | tar -C "$work/src" -xf -

# The commands under "## Install", up to the end of its first code block.
mapfile -t commands < <(awk '/^## Install/ {on = 1; next}
                             on && /^```/ {if (inside) exit; inside = 1; next}
                             inside' "$root/README.md")
if [[ ${#commands[@]} -eq 0 ]]; then
    echo "package check: no Install commands found in README.md" >&2
    exit 1
fi
export DESTDIR=$work/stage
cd "$work/src"
for command in "${commands[@]}"; do
    echo "== README: $command"
    bash -c "$command" 2>&1 | tee -a "$work/build.log"
done
if grep -E '(^|[^-])warning:' "$work/build.log"; then
    echo "package check: the Release build gave warnings (above)" >&2
    exit 1
fi

prefix=$DESTDIR/usr/local
fail=0
expect() {
    if [[ -s $1 ]]; then
        echo "landed: ${1#"$DESTDIR"}"
    else
        echo "MISSING: ${1#"$DESTDIR"}" >&2
        fail=1
    fi
}
expect "$prefix/bin/poolwise"
expect "$prefix/lib/poolwise/poolwise-print.so"
expect "$prefix/lib/poolwise/poolwise-chart.so"
expect "$prefix/lib/poolwise/poolwise-help.so"
expect "$prefix/lib/poolwise/poolwise-ledger.so"
expect "$prefix/share/poolwise/poolwise.qch"
expect "$prefix/etc/xdg/poolwise.ini"
expect "$prefix/share/applications/poolwise.desktop"
expect "$prefix/share/icons/hicolor/scalable/apps/poolwise.svg"
expect "$prefix/share/icons/hicolor/16x16/apps/poolwise.svg"
expect "$prefix/share/icons/hicolor/24x24/apps/poolwise.svg"
expect "$prefix/share/mime/packages/poolwise.xml"
expect "$prefix/share/metainfo/invalid.poolwise.Poolwise.metainfo.xml"
expect "$prefix/share/man/man1/poolwise.1"
expect "$prefix/share/doc/poolwise/LICENSE"
[[ $fail -eq 0 ]] || exit 1

# The settings file names the data directory as installed, not as staged.
grep -qx 'DataDir=/usr/local/share/poolwise' "$prefix/etc/xdg/poolwise.ini" || {
    echo "package check: poolwise.ini does not name /usr/local/share/poolwise" >&2
    cat "$prefix/etc/xdg/poolwise.ini" >&2
    exit 1
}
# A staging root is not registered: no MIME cache was made in it.
if [[ -e $prefix/share/mime/mime.cache ]]; then
    echo "package check: the staged install ran update-mime-database" >&2
    exit 1
fi
desktop-file-validate "$prefix/share/applications/poolwise.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/invalid.poolwise.Poolwise.metainfo.xml"
"$prefix/bin/poolwise" --version

# Uninstall takes away everything the install put down, and the folders it
# made for it.
cmake --build build --target uninstall >/dev/null
left=$(find "$DESTDIR" -mindepth 1)
if [[ -n $left ]]; then
    echo "package check: uninstall left files behind:" >&2
    echo "$left" >&2
    exit 1
fi
echo "package check passed"

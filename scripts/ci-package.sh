#!/usr/bin/env bash
# Builds the Debian package once (dpkg-buildpackage -us -uc -b) in a clean
# copy of the checkout, checks it with lintian (no error, no warning), then,
# as root, installs it with apt-get as a user would, runs it as an ordinary
# user on the offscreen platform, purges it, and checks that nothing of the
# package is left on disk.
#   ci-package.sh [--tests-later] [WORK]
# --tests-later: the tests are built but not run in dh_auto_test; the caller
# runs them in the package's build tree, WORK/src/obj-<multiarch>.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
options=""
if [[ ${1:-} == --tests-later ]]; then
    options="nocheck"
    shift
fi
work=${1:-$root/build-deb}
jobs=${JOBS:-$(nproc)}

"$root/scripts/deps.sh"

rm -rf "$work"
mkdir -p "$work/src"
# The checkout's files (tracked, plus new ones not ignored), no build trees.
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
    tar --null -T - -cf -) | tar -C "$work/src" -xf -

echo "== package: dpkg-buildpackage -us -uc -b"
(cd "$work/src" &&
    DEB_BUILD_OPTIONS="$options parallel=$jobs" dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1 || {
    tail -50 "$work/build.log" >&2
    echo "package: dpkg-buildpackage failed (log: $work/build.log)" >&2
    exit 1
}
# A compiler warning in the packager's build fails the check.
if grep -E '^[^ ]+:[0-9]+:[0-9]+: warning:' "$work/build.log"; then
    echo "package: the build gave compiler warnings (above)" >&2
    exit 1
fi
version=$(cd "$work/src" && dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
deb=$work/poolwise_${version}_${arch}.deb
[[ -s $deb ]] || { echo "package: $deb was not made" >&2; exit 1; }
echo "built: ${deb#"$work/"}"

echo "== package: lintian"
status=0
lintian --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
if [[ -s $work/lintian.log ]]; then
    cat "$work/lintian.log"
else
    echo "(lintian has nothing to say)"
fi
[[ $status -eq 0 ]] || { echo "package: lintian found errors or warnings" >&2; exit 1; }

# What the package holds, validated as the desktop would read it.
dpkg-deb -x "$deb" "$work/contents"
desktop-file-validate "$work/contents/usr/share/applications/poolwise.desktop"
appstreamcli validate --no-net "$work/contents/usr/share/metainfo/invalid.poolwise.Poolwise.metainfo.xml"

if [[ $(id -u) -ne 0 ]]; then
    echo "package: installing needs root; built and linted only"
    exit 0
fi
if dpkg-query -W -f='${Status}' poolwise 2>/dev/null | grep -q installed; then
    echo "package: poolwise is installed already; purge it first" >&2
    exit 1
fi

# The package's paths that are not on disk before the install: none of them
# may be there after the purge.
mapfile -t paths < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^/\?$')
new=()
for path in "${paths[@]}"; do
    [[ -e $path || -L $path ]] || new+=("$path")
done

echo "== package: apt-get install ./${deb##*/}"
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "$deb" >"$work/install.log" 2>&1 || {
    cat "$work/install.log" >&2
    exit 1
}
# The desktop learnt the file type and the entry (the triggers ran).
grep -q 'application/x-poolwise-syndicate' /usr/share/mime/types
grep -q 'application/x-poolwise-syndicate=poolwise.desktop' /usr/share/applications/mimeinfo.cache

# The settings file the program finds names where the help book landed.
grep -qx 'DataDir=/usr/share/poolwise' /etc/xdg/poolwise.ini
[[ -s /usr/share/poolwise/poolwise.qch ]]

echo "== package: poolwise as an ordinary user"
user=poolwise-ci
id -u "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/bash "$user"
# A session's runtime folder, as a login would make it.
runtime=/run/user/$(id -u "$user")
mkdir -p "$runtime"
chown "$user:" "$runtime"
chmod 700 "$runtime"
as_user() {
    runuser -u "$user" -- env -i HOME="/home/$user" PATH=/usr/bin:/bin \
        XDG_RUNTIME_DIR="$runtime" "$@"
}
as_user poolwise --version
# It starts, shows its window and stays up until ended; SIGTERM ends its
# event loop and it exits with 0.
# The shell between keeps the program's own exit status for us (runuser would
# pass the signal on and die of it itself).
as_user QT_QPA_PLATFORM=offscreen sh -c 'poolwise & echo $! >"$0"; wait $!; echo $? >"$1"' \
    "$runtime/ci-pid" "$runtime/ci-status" >"$work/run.out" 2>"$work/run.err" &
shell=$!
for _ in $(seq 50); do
    [[ -s $runtime/ci-pid ]] && break
    sleep 0.1
done
pid=$(cat "$runtime/ci-pid")
sleep 3
if ! kill -0 "$pid" 2>/dev/null; then
    echo "package: the installed program ended by itself:" >&2
    cat "$work/run.out" "$work/run.err" >&2
    exit 1
fi
kill -TERM "$pid"
wait "$shell" || true
status=$(cat "$runtime/ci-status" 2>/dev/null || echo "unknown")
rm -f "$runtime/ci-pid" "$runtime/ci-status"
cat "$work/run.err"
if [[ $status != 0 ]]; then
    echo "package: the installed program ended with $status" >&2
    exit 1
fi
echo "started as $user, ended by SIGTERM with status 0"

echo "== package: apt-get purge poolwise"
apt-get purge -y -qq poolwise >>"$work/install.log" 2>&1
left=()
for path in "${new[@]}"; do
    [[ -e $path || -L $path ]] && left+=("$path")
done
# Nor does the desktop still know the file type or the entry.
while IFS= read -r file; do left+=("$file"); done < <(
    grep -ls 'poolwise' /usr/share/mime/types /usr/share/applications/mimeinfo.cache || true)
echo "left on disk after the purge (${#left[@]}):"
[[ ${#left[@]} -eq 0 ]] || printf '  %s\n' "${left[@]}"
[[ ${#left[@]} -eq 0 ]] || { echo "package: the purge left the above" >&2; exit 1; }
echo "package check passed"

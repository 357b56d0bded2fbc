#!/bin/sh
# Builds the benchmarks twice, at -O3 (CMake's Release) and at -O2 (a Debian
# package's flags, from dpkg-buildflags; RelWithDebInfo is -O2 too), and
# prints, in one run:
#   start-up: the program against a bare Qt program, each from exec until its
#             first window is shown and its event loop has run (CPU time,
#             the two taking turns), and their ratio (target <= 1.5);
#   start-up on X: the same two on Xvfb with openbox, from exec until the
#             window is mapped and answers the window manager's ping, without
#             and with QT_QPA_PLATFORMTHEME=qt6ct (scripts/startup_x11.py;
#             skipped, saying so, without Xvfb, openbox or python3-xlib),
#             and beside them, for comparison, a bare Qt window holding one
#             label (bench/startup_one_label.cpp): what any window with
#             words pays that the bare window does not;
#   first Open dialog: the program's File > Open dialog shown once, in a
#             fresh process each time (scripts/open_dialog_bench.py), CPU
#             time from the command until it is shown and closed (target
#             <= 40 ms), offscreen and on Xvfb with openbox without and
#             with qt6ct;
# and for each build:
#   (a) the bare serial generator chain, as many calls as the largest run,
#   (b) the largest run's logic (10,400 weeks x 50 members), no window, by
#       the draw source this processor prefers, and by each source it can
#       run (WideAvx2, the wide path built for AVX2, and WideAvx512, its lane
#       work built for AVX-512, among them, each where the processor has it),
#   (c) the same run through the real window,
#   and the ratios (b)/(a) (target <= 0.9) and (c)/(b) (target <= 1.3);
# and, from the -O3 build, the ledger at ten years (bench/ledger_bench.cpp):
#   opened with its balances worked out (target <= 100 ms), one more draw
#   recorded (target <= 20 ms), and ten years of results imported for 50
#   members (target <= 1 s).
# Times are CPU time, medians of many repetitions: the machine may be busy.
#   scripts/bench.sh [REPETITIONS] [START-UP ROUNDS]     (default 25 and 21)
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
reps=${1:-25}
rounds=${2:-21}

o3="$here/build-release"
o2="$here/build-o2"
debian_flags="$(dpkg-buildflags --get CPPFLAGS 2>/dev/null) $(dpkg-buildflags --get CXXFLAGS 2>/dev/null || echo '-g -O2')"
debian_ldflags=$(dpkg-buildflags --get LDFLAGS 2>/dev/null || true)

cmake -S "$here" -B "$o3" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DPOOLWISE_BUILD_TESTS=OFF -DPOOLWISE_BUILD_BENCH=ON >/dev/null
cmake -S "$here" -B "$o2" -G Ninja -DCMAKE_BUILD_TYPE=None \
      -DCMAKE_CXX_FLAGS="$debian_flags" -DCMAKE_EXE_LINKER_FLAGS="$debian_ldflags" \
      -DPOOLWISE_BUILD_TESTS=OFF -DPOOLWISE_BUILD_BENCH=ON >/dev/null
cmake --build "$o3" -j2 --target simulation_bench poolwise_startup startup_minimal \
      startup_one_label open_dialog_bench >/dev/null
cmake --build "$o2" -j2 --target simulation_bench >/dev/null

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
startup=$(python3 "$here/scripts/startup_bench.py" "$o3/bin/poolwise_startup" \
                  "$o3/bin/startup_minimal" "$rounds")
echo "$startup" | head -n 1
echo "start-up ratio  Poolwise / minimal Qt      = $(echo "$startup" | tail -n 1 | cut -d' ' -f2)  (target <= 1.5)"
if command -v Xvfb >/dev/null && command -v openbox >/dev/null &&
   /usr/bin/python3 -c 'import Xlib' 2>/dev/null; then
    x11=$(/usr/bin/python3 "$here/scripts/startup_x11.py" "$o3/bin/poolwise_startup" \
                           "$o3/bin/startup_minimal" "$rounds" "$o3/bin/startup_one_label")
    echo "$x11" | grep -v '^x11-'
    echo "$x11" | grep '^x11-ratio' | while read -r _ theme ratio; do
        echo "start-up ratio on Xvfb, theme $theme        = $ratio  (target <= 1.5)"
    done
    echo "$x11" | grep '^x11-one-label-ratio' | while read -r _ theme ratio; do
        echo "  one label / minimal Qt, theme $theme      = $ratio  (for comparison: no target)"
    done
    x11_dialog=$(/usr/bin/python3 "$here/scripts/open_dialog_bench.py" --x11 \
                 "$o3/bin/open_dialog_bench" "$rounds")
    echo "$x11_dialog" | grep -v '^x11-open-dialog-ms'
    echo "$x11_dialog" | grep '^x11-open-dialog-ms' | while read -r _ theme ms; do
        echo "first Open dialog on Xvfb, theme $theme     = $ms ms  (target <= 40)"
    done
else
    echo "start-up on Xvfb: skipped (needs Xvfb, openbox, python3-xlib: scripts/deps.sh --with-display)"
    echo "first Open dialog on Xvfb: skipped (the same needs)"
fi

dialog=$(python3 "$here/scripts/open_dialog_bench.py" "$o3/bin/open_dialog_bench" "$rounds")
echo "$dialog" | head -n 1
echo "first Open dialog                          = $(echo "$dialog" | tail -n 1 | cut -d' ' -f2) ms  (target <= 40)"

for build in "$o3:-O3 (Release)" "$o2:-O2 (Debian package flags)"; do
    dir=${build%%:*}
    out="$dir/simulation_bench.json"
    "$dir/bin/simulation_bench" \
        --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
        --benchmark_enable_random_interleaving=true \
        --benchmark_out="$out" --benchmark_out_format=json >/dev/null 2>&1
    python3 - "$out" "${build#*:}" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
medians = {}
for b in data["benchmarks"]:
    if b.get("aggregate_name") == "median":
        medians[b["run_name"]] = b["cpu_time"]
print(f"--- {sys.argv[2]}")
a, b, c = medians["Generator"], medians["RunLogic"], medians["RunWindow"]
print(f"(a) serial bare chain            median cpu {a:8.3f} ms")
print(f"(b) run logic, preferred source  median cpu {b:8.3f} ms   (b)/(a) = {b / a:.2f}  (target <= 0.9)")
for name in sorted(k for k in medians if k.startswith("RunSource/")):
    t = medians[name]
    print(f"    {name:28s} median cpu {t:8.3f} ms   /(a) = {t / a:.2f}")
print(f"(c) run through the window       median cpu {c:8.3f} ms   (c)/(b) = {c / b:.2f}  (target <= 1.3)")
PY
done

ledger_out="$o3/ledger_bench.json"
cmake --build "$o3" -j2 --target ledger_bench >/dev/null
"$o3/bin/ledger_bench" --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
    --benchmark_out="$ledger_out" --benchmark_out_format=json >/dev/null 2>&1
python3 - "$ledger_out" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
medians = {b["run_name"]: b["cpu_time"] for b in data["benchmarks"]
           if b.get("aggregate_name") == "median"}
print("--- the ledger at ten years (520 draws x 50 members, 1,000 payments), -O3")
print(f"open and show the balances       median cpu {medians['OpenAndBalances']:8.3f} ms  (target <= 100)")
print(f"record one draw                  median cpu {medians['RecordOneDraw']:8.3f} ms  (target <= 20)")
print(f"import 520 draws for 50 members  median cpu {medians['ImportTenYears/process_time']:8.3f} ms  (target <= 1000)")
PY

#!/bin/sh
# Builds the benchmarks in Release and prints, in one run:
#   start-up: the program against a bare Qt program, each from exec until its
#             first window is shown and its event loop has run (CPU time,
#             the two taking turns), and their ratio (target <= 1.6);
#   (a) the bare serial generator chain, as many calls as the largest run,
#   (b) the largest run's logic (10,400 weeks x 50 members), no window,
#   (c) the same run through the real window,
#   and the ratios (b)/(a) (target <= 1.0) and (c)/(b) (target <= 1.3).
# Times are CPU time, medians of many repetitions: the machine may be busy.
#   scripts/bench.sh [REPETITIONS] [START-UP ROUNDS]     (default 25 and 21)
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-release"
reps=${1:-25}
rounds=${2:-21}

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DPOOLWISE_BUILD_TESTS=OFF -DPOOLWISE_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target simulation_bench poolwise_startup startup_minimal >/dev/null

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
startup=$(python3 "$here/scripts/startup_bench.py" "$build/bin/poolwise_startup" \
                  "$build/bin/startup_minimal" "$rounds")

out="$build/simulation_bench.json"
"$build/bin/simulation_bench" \
    --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
    --benchmark_enable_random_interleaving=true \
    --benchmark_out="$out" --benchmark_out_format=json >/dev/null 2>&1

python3 - "$out" "$startup" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
startup = sys.argv[2].splitlines()
medians = {}
for b in data["benchmarks"]:
    if b.get("aggregate_name") == "median":
        medians[b["run_name"]] = b["cpu_time"]
print(startup[0])
ratio = float(startup[-1].split()[1])
print(f"start-up ratio  Poolwise / minimal Qt      = {ratio:.2f}  (target <= 1.6)")
names = {"Generator": "(a) serial bare chain", "RunLogic": "(b) run logic",
         "RunWindow": "(c) run through the window"}
for key, label in names.items():
    print(f"{label:28s} median cpu {medians[key]:8.3f} ms")
print(f"(b) / (a)  run logic / serial chain      = "
      f"{medians['RunLogic'] / medians['Generator']:.2f}  (target <= 1.0)")
print(f"(c) / (b)  run through window / logic    = "
      f"{medians['RunWindow'] / medians['RunLogic']:.2f}  (target <= 1.3)")
PY

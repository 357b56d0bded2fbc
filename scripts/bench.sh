#!/bin/sh
# Builds the benchmarks in Release and runs them with repetitions, then prints
# each benchmark's median and the ratios between the simulation's three.
#   scripts/bench.sh [REPETITIONS]        (default 15)
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-release"
reps=${1:-15}

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DPOOLWISE_BUILD_TESTS=OFF -DPOOLWISE_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target simulation_bench

out="$build/simulation_bench.json"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/bench/simulation_bench" \
    --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
    --benchmark_enable_random_interleaving=true \
    --benchmark_out="$out" --benchmark_out_format=json >/dev/null

python3 - "$out" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
medians = {}
for b in data["benchmarks"]:
    if b.get("aggregate_name") == "median":
        medians[b["run_name"]] = (b["real_time"], b["cpu_time"], b["time_unit"])
for name, (real, cpu, unit) in medians.items():
    print(f"{name:12s} median real {real:9.3f} {unit}   cpu {cpu:9.3f} {unit}")
def ratio(a, b, limit):
    if a in medians and b in medians:
        real = medians[a][0] / medians[b][0]
        cpu = medians[a][1] / medians[b][1]
        print(f"{a}/{b} = {real:.2f} real, {cpu:.2f} cpu (target <= {limit})")
ratio("RunLogic", "Generator", 1.5)
ratio("RunWindow", "RunLogic", 3)
PY

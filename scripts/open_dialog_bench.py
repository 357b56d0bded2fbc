#!/usr/bin/env python3
"""The program's first File > Open dialog: bench/open_dialog_bench, run many
times (each run is a first opening), with its settings in a folder of its
own. Prints the median CPU time; the last line is machine-readable:
    open-dialog-ms <median>

    open_dialog_bench.py PROGRAM [ROUNDS]
"""
import os
import statistics
import subprocess
import sys
import tempfile


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    with tempfile.TemporaryDirectory(prefix="poolwise-dialog-") as home:
        env = dict(os.environ)
        env.setdefault("QT_QPA_PLATFORM", "offscreen")
        env["XDG_CONFIG_HOME"] = os.path.join(home, "config")
        env["XDG_STATE_HOME"] = os.path.join(home, "state")
        times = []
        for _ in range(rounds + 1):
            out = subprocess.run([program], env=env, check=True, capture_output=True, text=True)
            times.append(float(out.stdout.split()[-1]))
        times = times[1:]  # the first run warms the disk caches
    median = statistics.median(times)
    print(f"first Open dialog  median {median:7.1f} ms cpu   ({rounds} rounds)")
    print(f"open-dialog-ms {median:.1f}")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Start-up of the program against a bare Qt program: each is run from exec
until its first window is shown and its event loop has run, the two taking
turns, and the CPU time (user + system) of every run is measured.

    startup_bench.py POOLWISE MINIMAL [ROUNDS]

Prints both medians and their ratio; the last line is machine-readable:
    startup-ratio <ratio>
"""
import os
import resource
import statistics
import subprocess
import sys


def cpu_seconds(program, env):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run([program], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    poolwise, minimal = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 21
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    # One run each first, so that neither pays for cold caches.
    cpu_seconds(poolwise, env)
    cpu_seconds(minimal, env)
    times = {poolwise: [], minimal: []}
    for i in range(rounds):
        order = (poolwise, minimal) if i % 2 == 0 else (minimal, poolwise)
        for program in order:
            times[program].append(cpu_seconds(program, env))
    ours = statistics.median(times[poolwise])
    bare = statistics.median(times[minimal])
    print(f"start-up   Poolwise median {ours * 1000:7.1f} ms cpu   "
          f"minimal Qt median {bare * 1000:7.1f} ms cpu   ({rounds} rounds)")
    print(f"startup-ratio {ours / bare:.2f}")


if __name__ == "__main__":
    main()

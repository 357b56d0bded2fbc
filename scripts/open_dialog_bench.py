#!/usr/bin/env python3
"""The program's first File > Open dialog: bench/open_dialog_bench, run many
times (each run is a first opening), with its settings in a folder of its
own. Prints the median CPU time; the last line is machine-readable:
    open-dialog-ms <median>

    open_dialog_bench.py PROGRAM [ROUNDS]

With --x11 it is timed where users open it instead: on an X server (Xvfb)
with a window manager (openbox), without and with
QT_QPA_PLATFORMTHEME=qt6ct (needs what scripts/startup_x11.py needs, and
/usr/bin/python3 for python3-xlib); the last lines are then
    x11-open-dialog-ms <theme> <median>

    open_dialog_bench.py --x11 PROGRAM [ROUNDS]
"""
import os
import statistics
import subprocess
import sys
import tempfile


def median_ms(program, rounds, env):
    with tempfile.TemporaryDirectory(prefix="poolwise-dialog-") as home:
        env = dict(env)
        env["XDG_CONFIG_HOME"] = os.path.join(home, "config")
        env["XDG_STATE_HOME"] = os.path.join(home, "state")
        times = []
        for _ in range(rounds + 1):
            out = subprocess.run([program], env=env, check=True, capture_output=True, text=True)
            times.append(float(out.stdout.split()[-1]))
        times = times[1:]  # the first run warms the disk caches
    return statistics.median(times)


def on_x11(program, rounds):
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from startup_x11 import start_server
    server, manager, _, name = start_server()
    try:
        results = []
        for theme in ("", "qt6ct"):
            env = {k: v for k, v in os.environ.items()
                   if k not in ("QT_QPA_PLATFORMTHEME", "WAYLAND_DISPLAY")}
            env.update(DISPLAY=name, QT_QPA_PLATFORM="xcb")
            if theme:
                env["QT_QPA_PLATFORMTHEME"] = theme
            label = theme or "none"
            median = median_ms(program, rounds, env)
            print(f"first Open dialog on Xvfb (theme {label:5s})  median {median:7.1f} ms cpu   "
                  f"({rounds} rounds)")
            results.append((label, median))
        for label, median in results:
            print(f"x11-open-dialog-ms {label} {median:.1f}")
    finally:
        manager.terminate()
        manager.wait()
        server.terminate()
        server.wait()


def main():
    args = sys.argv[1:]
    x11 = "--x11" in args
    args = [a for a in args if a != "--x11"]
    if not args:
        sys.exit(__doc__)
    program = args[0]
    rounds = int(args[1]) if len(args) > 1 else 21
    if x11:
        on_x11(program, rounds)
        return
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    median = median_ms(program, rounds, env)
    print(f"first Open dialog  median {median:7.1f} ms cpu   ({rounds} rounds)")
    print(f"open-dialog-ms {median:.1f}")


if __name__ == "__main__":
    main()

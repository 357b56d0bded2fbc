#!/usr/bin/python3
"""Start-up where users start the program: on an X server (Xvfb) with a
window manager (openbox), the program against a bare Qt program, from exec
until the window is mapped and its event loop answers the window manager's
ping (_NET_WM_PING), without and with QT_QPA_PLATFORMTHEME=qt6ct. Both are
the start-up builds, told to stay (POOLWISE_STARTUP_STAY), and both are
ended the same way, by SIGTERM, once they have answered. The CPU time is that
of all the process's threads until the answer (from /proc, in nanoseconds);
the programs take turns.

    startup_x11.py POOLWISE MINIMAL [ROUNDS [ONE_LABEL]]

ONE_LABEL, if given, is a bare Qt program whose window holds one line of
text, timed in the same turns for comparison: what the bare window never
pays and every window with words does (the font database, a line of text).

Needs Xvfb, openbox and python3-xlib (scripts/deps.sh --with-display).
Prints medians and ratios; the last lines are machine-readable:
    x11-ratio <theme> <ratio>
    x11-one-label-ratio <theme> <ratio>     (with ONE_LABEL)
"""
import os
import select
import signal
import statistics
import subprocess
import sys
import time

from Xlib import X, display, protocol

TIMEOUT = 20.0  # seconds for one start


def cpu_ns(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as stat:
                total += int(stat.read().split()[0])
        except OSError:
            pass  # a thread that has just ended
    return total


def start_server():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp"], pass_fds=[write],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            sys.exit("Xvfb did not start")
        number += chunk
    os.close(read)
    name = ":" + number.decode().strip()
    env = dict(os.environ, DISPLAY=name)
    manager = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    conn = display.Display(name)
    root = conn.screen().root
    check = conn.intern_atom("_NET_SUPPORTING_WM_CHECK")
    deadline = time.monotonic() + TIMEOUT
    while root.get_full_property(check, X.AnyPropertyType) is None:
        if time.monotonic() > deadline:
            sys.exit("openbox did not start")
        time.sleep(0.05)
    return server, manager, conn, name


class Timer:
    def __init__(self, conn):
        self.conn = conn
        self.root = conn.screen().root
        # Qt answers a ping to the root window for StructureNotify.
        self.root.change_attributes(event_mask=X.PropertyChangeMask | X.StructureNotifyMask)
        self.client_list = conn.intern_atom("_NET_CLIENT_LIST")
        self.wm_pid = conn.intern_atom("_NET_WM_PID")
        self.protocols = conn.intern_atom("WM_PROTOCOLS")
        self.ping = conn.intern_atom("_NET_WM_PING")
        conn.sync()

    def window_of(self, pid):
        clients = self.root.get_full_property(self.client_list, X.AnyPropertyType)
        for wid in (clients.value if clients else []):
            window = self.conn.create_resource_object("window", wid)
            try:
                owner = window.get_full_property(self.wm_pid, X.AnyPropertyType)
                if owner and owner.value[0] == pid and \
                        window.get_attributes().map_state == X.IsViewable:
                    return window
            except Exception:  # a window that has just gone
                continue
        return None

    def wait(self, predicate):
        deadline = time.monotonic() + TIMEOUT
        while True:
            while self.conn.pending_events():
                event = self.conn.next_event()
                result = predicate(event)
                if result:
                    return result
            result = predicate(None)
            if result:
                return result
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError
            select.select([self.conn.fileno()], [], [], min(left, 0.002))

    # Seconds of CPU and of wall time from exec to the ping's answer.
    def run(self, program, env):
        started = time.monotonic()
        child = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        try:
            window = self.wait(lambda event: self.window_of(child.pid))
            stamp = int(time.monotonic() * 1000) & 0xFFFFFFFF
            ping = protocol.event.ClientMessage(
                window=window, client_type=self.protocols,
                data=(32, [self.ping, stamp, window.id, 0, 0]))
            window.send_event(ping, event_mask=0)
            self.conn.flush()

            def answered(event):
                return (event is not None and event.type == X.ClientMessage
                        and event.client_type == self.protocols
                        and event.data[1][0] == self.ping and event.data[1][1] == stamp)
            self.wait(answered)
            cpu = cpu_ns(child.pid) / 1e9
            wall = time.monotonic() - started
        finally:
            child.send_signal(signal.SIGTERM)
            child.wait(timeout=TIMEOUT)
        return cpu, wall


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    poolwise, minimal = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 21
    one_label = sys.argv[4] if len(sys.argv) > 4 else None
    programs = [poolwise, minimal] + ([one_label] if one_label else [])
    server, manager, conn, name = start_server()
    try:
        timer = Timer(conn)
        base = {k: v for k, v in os.environ.items()
                if k not in ("QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "WAYLAND_DISPLAY")}
        base.update(DISPLAY=name, POOLWISE_STARTUP_STAY="1")
        results = []
        for theme in ("", "qt6ct"):
            env = dict(base)
            if theme:
                env["QT_QPA_PLATFORMTHEME"] = theme
            for program in programs:
                timer.run(program, env)  # none pays for cold caches
            times = {program: [] for program in programs}
            for i in range(rounds):
                order = programs if i % 2 == 0 else programs[::-1]
                for program in order:
                    times[program].append(timer.run(program, env))
            label = theme or "none"
            ours = statistics.median(t[0] for t in times[poolwise])
            bare = statistics.median(t[0] for t in times[minimal])
            ours_wall = statistics.median(t[1] for t in times[poolwise])
            bare_wall = statistics.median(t[1] for t in times[minimal])
            print(f"x11 start-up (theme {label:5s})  Poolwise median {ours * 1000:6.1f} ms cpu "
                  f"{ours_wall * 1000:6.1f} ms wall   minimal Qt {bare * 1000:6.1f} ms cpu "
                  f"{bare_wall * 1000:6.1f} ms wall   ({rounds} rounds)")
            results.append(("x11-ratio", label, ours / bare))
            if one_label:
                text = statistics.median(t[0] for t in times[one_label])
                text_wall = statistics.median(t[1] for t in times[one_label])
                print(f"x11 start-up (theme {label:5s})  one label Qt {text * 1000:6.1f} ms cpu "
                      f"{text_wall * 1000:6.1f} ms wall")
                results.append(("x11-one-label-ratio", label, text / bare))
        for key, label, ratio in results:
            print(f"{key} {label} {ratio:.2f}")
    finally:
        manager.terminate()
        manager.wait()
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()

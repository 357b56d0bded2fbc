#!/usr/bin/env python3
"""Checks that includes run one way between the source folders, and that no
two files depend on each other.

    check_layers.py [ROOT]

Layers, highest first (a file may include its own folder and lower layers):
    app                                   entry point and main window
    ledger                                the syndicate's money, which checks
                                          its draws with the draw check's logic
    draw_check, simulation                the windows opened from it (peers:
                                          neither includes the other)
    widgets                               the window kit
    syndicate                             the shared logic
The plain-C++ logic (the files poolwise_core builds, and every header they
include) includes no Qt header and nothing from widgets/.
A unit is a header and its source (X.h, X.cpp); no chain of includes may run
from a unit back to itself. Prints every fault and exits 1 when there is one.
"""
import pathlib
import re
import sys

LAYERS = {"syndicate": 0, "widgets": 1, "draw_check": 2, "simulation": 2, "ledger": 3, "app": 4}
SUFFIXES = {".h", ".cpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
CORE_SOURCES = re.compile(r"target_sources\(\s*poolwise_core\s+PRIVATE([^)]*)\)", re.S)


def includes(path):
    text = path.read_text(encoding="utf-8", errors="replace")
    return [(kind == "<", name) for kind, name in INCLUDE.findall(text)]


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                        pathlib.Path(__file__).resolve().parent.parent)
    files = {}
    for folder in LAYERS:
        base = root / folder
        if base.is_dir():
            for path in sorted(base.rglob("*")):
                if path.suffix in SUFFIXES:
                    files[path.relative_to(root).as_posix()] = includes(path)

    faults = []

    # Up the layers, or across to a peer.
    for name, incs in files.items():
        here = name.split("/")[0]
        for system, target in incs:
            there = target.split("/")[0]
            if system or there not in LAYERS or there == here:
                continue
            if LAYERS[there] > LAYERS[here]:
                faults.append(f"{name}: includes {target} from a higher layer ({there} > {here})")
            elif LAYERS[there] == LAYERS[here]:
                faults.append(f"{name}: includes {target} from a peer folder ({there})")

    # The logic: the core's sources and every header they reach.
    core = set()
    for folder in LAYERS:
        cmake = root / folder / "CMakeLists.txt"
        if cmake.is_file():
            for block in CORE_SOURCES.findall(cmake.read_text(encoding="utf-8")):
                for source in block.split():
                    core.add(f"{folder}/{source}")
    pending = list(core)
    while pending:
        name = pending.pop()
        for system, target in files.get(name, []):
            if not system and target in files and target not in core:
                core.add(target)
                pending.append(target)
    for name in sorted(core):
        for system, target in files.get(name, []):
            if system and re.match(r"Q[A-Za-z]|Qt", target):
                faults.append(f"{name}: logic includes the Qt header {target}")
            elif not system and target.split("/")[0] == "widgets":
                faults.append(f"{name}: logic includes the window header {target}")

    # Cycles between units.
    def unit(name):
        return name.rsplit(".", 1)[0]

    graph = {}
    for name, incs in files.items():
        edges = graph.setdefault(unit(name), set())
        for system, target in incs:
            if not system and target in files and unit(target) != unit(name):
                edges.add(unit(target))
    state = {}
    stack = []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                cycle = stack[stack.index(nxt):] + [nxt]
                faults.append("include cycle: " + " -> ".join(cycle))
            elif nxt not in state:
                visit(nxt)
        stack.pop()
        state[node] = 2

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in state:
            visit(node)

    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layering fault(s)")
        return 1
    print(f"layers hold: {len(files)} files, {len(core)} of them logic")
    return 0


if __name__ == "__main__":
    sys.exit(main())

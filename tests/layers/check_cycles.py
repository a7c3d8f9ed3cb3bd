#!/usr/bin/env python3
"""Fails when the files of one folder of src/ include each other in a
circle. A file and its header count as one unit (a.cpp and a.h are "a"), so
a.cpp including b.h while b.cpp includes a.h is a circle too: calls inside a
folder go one way, and a newcomer can read a folder from its bottom file up.

    check_cycles.py SRC_DIR
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)


def main():
    src = pathlib.Path(sys.argv[1])
    graph = {}
    for path in src.rglob("*"):
        if path.suffix not in (".cpp", ".h"):
            continue
        unit = path.relative_to(src).with_suffix("").as_posix()
        edges = graph.setdefault(unit, set())
        for included in INCLUDE.findall(path.read_text(errors="replace")):
            target = pathlib.PurePosixPath(included).with_suffix("").as_posix()
            same_folder = pathlib.PurePosixPath(target).parent == \
                pathlib.PurePosixPath(unit).parent
            if target != unit and same_folder:
                edges.add(target)
    cycles = []
    state = {}  # unit -> 1 while on the path, 2 when done

    def visit(unit, path):
        state[unit] = 1
        for nxt in sorted(graph.get(unit, ())):
            if state.get(nxt) == 1:
                cycles.append(path[path.index(nxt):] + [nxt])
            elif nxt not in state:
                visit(nxt, path + [nxt])
        state[unit] = 2

    for unit in sorted(graph):
        if unit not in state:
            visit(unit, [unit])
    for cycle in cycles:
        print("includes in a circle: " + " -> ".join(cycle))
    return 1 if cycles else 0


if __name__ == "__main__":
    sys.exit(main())

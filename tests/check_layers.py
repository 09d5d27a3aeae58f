#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the shape of the program's includes: every quoted include names a header of the includer's own
layer or of a layer beneath it, and no file includes itself round a circle. A header and its source file
count as one unit, so that a circle through the source files counts too.

The layers, lowest first; each may use those listed for it:
    common      (common/)            nothing else
    system      (src/system/)        common
    toolkit     (src/toolkit/)       system, common
    game        (src/*.cpp, src/*.h) toolkit, system, common, and its window descriptions
    viewer      (helpviewer/)        common

Usage: check_layers.py SOURCE_DIR"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

# Each layer: its folder, where its includes are looked up (in order), and the layers it may use.
LAYERS = {
    "common": ("common", ["common"], set()),
    "system": ("src/system", ["src", "common"], {"common"}),
    "toolkit": ("src/toolkit", ["src", "common"], {"system", "common"}),
    "game": ("src", ["src", "common"], {"toolkit", "system", "common"}),
    "viewer": ("helpviewer", ["helpviewer", "common"], {"common"}),
}
# Made by the build from res/*.ui: the game's window descriptions, which include the toolkit's controls.
GENERATED = {"ui_Form1.h": "game", "ui_AboutBox.h": "game"}


def layer_of(path):
    folder = os.path.dirname(path)
    for name, (where, _, _) in LAYERS.items():
        if folder == where:
            return name
    return None


def program_files(root):
    for name, (where, _, _) in LAYERS.items():
        for entry in sorted(os.listdir(os.path.join(root, where))):
            if entry.endswith((".h", ".cpp")):
                yield os.path.join(where, entry)


def resolve(root, includer, header):
    """The file a quoted include names, as the includer's layer sees it, or None."""
    _, roots, _ = LAYERS[layer_of(includer)]
    for base in [os.path.dirname(includer)] + roots:
        candidate = os.path.normpath(os.path.join(base, header))
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def unit(path):
    return os.path.splitext(path)[0]


def circles(graph):
    """The strongly connected groups of more than one unit, and units that use themselves (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in graph.get(v, ()):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    problems = []
    graph = {}
    files = list(program_files(root))
    for path in files:
        layer = layer_of(path)
        with open(os.path.join(root, path), encoding="utf-8") as f:
            text = f.read()
        for header in INCLUDE.findall(text):
            if header.endswith(".moc") or header.startswith("moc_"):
                continue
            if header in GENERATED:
                used = GENERATED[header]
                if used != layer:
                    problems.append(f"{path}: includes {header}, the {used} layer's window description")
                continue
            target = resolve(root, path, header)
            if target is None:
                problems.append(f"{path}: \"{header}\" is none of the headers its layer ({layer}) may see")
                continue
            used = layer_of(target)
            if used != layer and used not in LAYERS[layer][2]:
                problems.append(f"{path}: includes {target}, of the {used} layer, which {layer} may not use")
            if unit(target) != unit(path):
                graph.setdefault(unit(path), set()).add(unit(target))
    for group in circles(graph):
        problems.append("include circle: " + " -> ".join(group))
    for p in problems:
        print(p)
    print(f"{len(files)} files, {sum(len(v) for v in graph.values())} includes between units: "
          f"{'no problem' if not problems else str(len(problems)) + ' problems'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Fails if a file of src/ includes one from a folder above its own. Folders of one layer may include each other."""

import re
import sys
from pathlib import Path

ENGINE = ("base reflect scene assets script tween http input audio physics render ecs animation particles "
          "timeline canvas gestures").split()
# Lowest first.
ORDER = [f"engine/{folder}" for folder in ENGINE] + "core net platform ui map battle editors root app".split()

# Angle brackets find our headers too, since src/ is a search path, so both forms count.
INCLUDE = re.compile(r'\s*#\s*include\s+(?:"([^"]+)"|<((?:engine|core|net|platform|ui|map|battle|editors|root|app)/[^>]+)>)')


def rank(path):
    return next((index for index, folder in enumerate(ORDER) if path.startswith(folder + "/")), None)


def faults(path, text):
    if rank(path) is None:
        yield f"src/{path}: its folder has no place in the order"
        return
    ceiling = rank(path)
    for number, line in enumerate(text.splitlines(), 1):
        if not (include := INCLUDE.match(line)):
            continue
        target = include[1] or include[2]
        if rank(target) is None or ".." in target:
            yield f'src/{path}:{number}: "{target}" is not a path from src/'
        elif rank(target) > ceiling:
            yield f'src/{path}:{number}: {ORDER[rank(path)]} may not include "{target}"'


def main():
    source = Path(__file__).resolve().parent.parent / "src"
    files = sorted(file for file in source.rglob("*") if file.suffix in (".h", ".cpp"))
    found = [fault for file in files for fault in faults(file.relative_to(source).as_posix(), file.read_text("utf-8"))]
    return "\n".join(found) or 0


if __name__ == "__main__":
    sys.exit(main())

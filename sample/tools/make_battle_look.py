#!/usr/bin/env python3
"""Writes the digits that battle numbers are drawn with: white strokes with a dark edge, to be tinted per kind."""
import json
from pathlib import Path

from painter import Picture, grown, line, union

WIDTH, HEIGHT = 40, 56
# Stroke paths of each digit in a box from (0, 0) to (1, 1.5), lower left first.
STROKES = {
    "0": [(0, 0, 1, 0, 1, 1.5, 0, 1.5, 0, 0)],
    "1": [(0.25, 1.2, 0.55, 1.5, 0.55, 0), (0.2, 0, 0.9, 0)],
    "2": [(0, 1.5, 1, 1.5, 1, 0.75, 0, 0.75, 0, 0, 1, 0)],
    "3": [(0, 1.5, 1, 1.5, 1, 0, 0, 0), (0.2, 0.75, 1, 0.75)],
    "4": [(0, 1.5, 0, 0.6, 1, 0.6), (0.8, 1.5, 0.8, 0)],
    "5": [(1, 1.5, 0, 1.5, 0, 0.75, 1, 0.75, 1, 0, 0, 0)],
    "6": [(1, 1.5, 0, 1.5, 0, 0, 1, 0, 1, 0.75, 0, 0.75)],
    "7": [(0, 1.5, 1, 1.5, 0.35, 0)],
    "8": [(0, 0, 1, 0, 1, 1.5, 0, 1.5, 0, 0), (0, 0.75, 1, 0.75)],
    "9": [(0, 0, 1, 0, 1, 1.5, 0, 1.5, 0, 0.75, 1, 0.75)],
}
MARGIN, SCALE, STROKE = 9, 22, 5.5


def digit(strokes):
    shapes = []
    for path in strokes:
        points = [MARGIN + value * SCALE for value in path]
        shapes.append(line(STROKE, *points))
    return union(*shapes)


def main():
    sheet = Picture(WIDTH * 10, HEIGHT)
    sprites = {}
    for index, (name, strokes) in enumerate(STROKES.items()):
        cell = Picture(WIDTH, HEIGHT)
        shape = digit(strokes)
        cell.fill(grown(shape, 3), (0.08, 0.06, 0.1, 0.9), softness=1.5)
        cell.fill(shape, (1, 1, 1, 1))
        sheet.paste(cell, index * WIDTH, 0)
        sprites[f"Digit{name}"] = {"rect": [index * WIDTH, 0, WIDTH, HEIGHT]}
    target = Path(__file__).resolve().parents[1] / "Assets/Bundles/icon/billboardbuttons"
    (target / "Digits.png").write_bytes(sheet.png())
    (target / "Digits.import.json").write_text(json.dumps({"sprites": sprites}, indent=1) + "\n")


if __name__ == "__main__":
    main()

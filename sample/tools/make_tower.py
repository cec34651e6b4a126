#!/usr/bin/env python3
"""Writes the village's watchtower as a glTF model: a few stacked prisms, coloured by vertex."""
import base64
import json
import math
import struct
from pathlib import Path

SIDES = 8
STONE, DARK_STONE, ROOF = (0.72, 0.70, 0.66), (0.55, 0.53, 0.52), (0.22, 0.36, 0.62)
# Each band runs from (radius, height) to (radius, height).
BANDS = [
    ((1.25, 0.0), (1.05, 0.7), DARK_STONE),
    ((1.05, 0.7), (0.90, 3.4), STONE),
    ((0.90, 3.4), (1.20, 3.7), DARK_STONE),
    ((1.20, 3.7), (1.20, 4.4), STONE),
    ((1.20, 4.4), (1.45, 4.4), ROOF),
    ((1.45, 4.4), (0.00, 6.2), ROOF),
]


def corner(ring, side):
    angle = 2 * math.pi * side / SIDES
    return ring[0] * math.sin(angle), ring[1], ring[0] * math.cos(angle)


def main():
    positions, colors = [], []
    for low, high, color in BANDS:
        for side in range(SIDES):
            a, b, c, d = corner(low, side), corner(low, side + 1), corner(high, side + 1), corner(high, side)
            triangles = [a, b, c] + ([a, c, d] if high[0] > 0 else [])
            positions += triangles
            colors += [color] * len(triangles)

    data = b"".join(struct.pack("<3f", *vector) for vector in positions + colors)
    vectors = {"bufferView": 0, "componentType": 5126, "count": len(positions), "type": "VEC3"}
    limits = {"min": [min(axis) for axis in zip(*positions)], "max": [max(axis) for axis in zip(*positions)]}
    model = {
        "asset": {"version": "2.0"},
        "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Body", "mesh": 0}],
        "meshes": [{"name": "Body", "primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 1}}]}],
        "accessors": [vectors | limits, vectors | {"byteOffset": len(data) // 2}],
        "bufferViews": [{"buffer": 0, "byteLength": len(data), "byteStride": 12}],
        "buffers": [{"byteLength": len(data),
                     "uri": "data:application/octet-stream;base64," + base64.b64encode(data).decode()}],
    }
    target = Path(__file__).resolve().parents[1] / "Assets/Bundles/village/Tower.gltf"
    target.write_text(json.dumps(model) + "\n")


if __name__ == "__main__":
    main()

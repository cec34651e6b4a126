#!/usr/bin/env python3
"""Writes the village's pennant as a skinned glTF model: a strip of cloth on a chain of bones, which wave."""
import base64
import json
import math
import struct
from pathlib import Path

LENGTH, HEIGHT = 2.4, 1.0
BONES, COLUMNS, KEYS = 5, 17, 17
RED, GOLD = (0.80, 0.16, 0.14), (0.98, 0.78, 0.25)
# Heights across the cloth, from -1 to 1, with their colours.
STRIPES = [(-1, RED), (-0.25, RED), (-0.2, GOLD), (0.2, GOLD), (0.25, RED), (1, RED)]
# The name, the seconds of one wave and its swing in degrees.
ANIMATIONS = [("Breeze", 1.8, 20), ("Gale", 0.6, 36)]
COMPONENT_TYPES = {"f": 5126, "H": 5123}
BONE_LENGTH = LENGTH / BONES


class Buffer:
    def __init__(self):
        self.data, self.views, self.accessors = b"", [], []

    def add(self, rows, kind, code="f"):
        """Answers the index of the new accessor."""
        packed = b"".join(struct.pack(f"<{len(row)}{code}", *row) for row in rows)
        self.views.append({"buffer": 0, "byteOffset": len(self.data), "byteLength": len(packed)})
        self.accessors.append({"bufferView": len(self.views) - 1, "componentType": COMPONENT_TYPES[code],
                               "count": len(rows), "type": kind,
                               "min": [min(part) for part in zip(*rows)], "max": [max(part) for part in zip(*rows)]})
        self.data += packed + bytes(-len(packed) % 4)
        return len(self.accessors) - 1


def cloth(buffer):
    positions, normals, colors, joints, weights, indices = [], [], [], [], [], []
    for facing in (1, -1):
        for column in range(COLUMNS):
            along = column / (COLUMNS - 1)
            chain = min(max(along * BONES - 0.5, 0), BONES - 1)
            bone = min(int(chain), BONES - 2)
            for row, (height, color) in enumerate(STRIPES):
                if column and row:
                    here, before = len(positions), len(positions) - len(STRIPES)
                    indices += [before - 1, here - 1, here, before - 1, here, before][::facing]
                positions.append((along * LENGTH, height * HEIGHT / 2 * (1 - 0.85 * along), 0))
                normals.append((0, 0, facing))
                colors.append(color)
                joints.append((bone, bone + 1, 0, 0))
                weights.append((1 - (chain - bone), chain - bone, 0, 0))
    return {"attributes": {"POSITION": buffer.add(positions, "VEC3"), "NORMAL": buffer.add(normals, "VEC3"),
                           "COLOR_0": buffer.add(colors, "VEC3"), "JOINTS_0": buffer.add(joints, "VEC4", "H"),
                           "WEIGHTS_0": buffer.add(weights, "VEC4")},
            "indices": buffer.add([(index,) for index in indices], "SCALAR", "H")}


def wave(buffer, name, seconds, swing):
    phases = [key / (KEYS - 1) for key in range(KEYS)]
    times = buffer.add([(phase * seconds,) for phase in phases], "SCALAR")
    samplers = []
    for bone in range(BONES):
        halves = [math.radians(swing) / 2 * math.sin(2 * math.pi * phase - 1.4 * bone) for phase in phases]
        turns = [(0, math.sin(half), 0, math.cos(half)) for half in halves]
        samplers.append({"input": times, "output": buffer.add(turns, "VEC4")})
    channels = [{"sampler": bone, "target": {"node": bone, "path": "rotation"}} for bone in range(BONES)]
    return {"name": name, "samplers": samplers, "channels": channels}


def main():
    buffer = Buffer()
    nodes = [{"name": f"Bone{bone}", "translation": [BONE_LENGTH if bone else 0, 0, 0]} for bone in range(BONES)]
    for bone in range(BONES - 1):
        nodes[bone]["children"] = [bone + 1]
    binds = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -bone * BONE_LENGTH, 0, 0, 1) for bone in range(BONES)]
    model = {
        "asset": {"version": "2.0"},
        "scenes": [{"nodes": [0, BONES]}],
        "nodes": nodes + [{"name": "Cloth", "mesh": 0, "skin": 0}],
        "meshes": [{"name": "Cloth", "primitives": [cloth(buffer)]}],
        "skins": [{"joints": list(range(BONES)), "inverseBindMatrices": buffer.add(binds, "MAT4")}],
        "animations": [wave(buffer, *animation) for animation in ANIMATIONS],
        "accessors": buffer.accessors,
        "bufferViews": buffer.views,
        "buffers": [{"byteLength": len(buffer.data),
                     "uri": "data:application/octet-stream;base64," + base64.b64encode(buffer.data).decode()}],
    }
    target = Path(__file__).resolve().parents[1] / "Assets/Bundles/village/Pennant.gltf"
    target.write_text(json.dumps(model) + "\n")


if __name__ == "__main__":
    main()

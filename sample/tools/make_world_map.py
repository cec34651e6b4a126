#!/usr/bin/env python3
"""Writes the world map: its trees and rocks as glTF models, and the 13 x 13 blocks of terrain that place them.

The map itself is large and is made again whenever it is missing or older than this file, so it is not kept in git:
    sample/tools/make_world_map.py [--if-stale]
"""
import base64
import json
import math
import random
import struct
import sys
from pathlib import Path

from painter import Picture

BUNDLE = Path(__file__).resolve().parents[1] / "Assets/Bundles/worldmap"
MAP = BUNDLE / "WorldMap.json"

BLOCKS, TILES, TILE = 13, 80, 10
HALF_BLOCK = TILES * TILE / 2

# Renderer pools, in the order of WorldMap.json's lists.
PINE, ROUND_TREE, ROCK = 0, 1, 2
GROUND, WATER, HILL, SAND = 0, 1, 2, 3

TRUNK, NEEDLES, DARK_NEEDLES, LEAVES, STONE = (
    (0.42, 0.28, 0.16), (0.24, 0.50, 0.27), (0.18, 0.40, 0.22), (0.42, 0.62, 0.26), (0.58, 0.56, 0.52))


def ring(radius, height, sides, side):
    angle = 2 * math.pi * side / sides
    return radius * math.sin(angle), height, radius * math.cos(angle)


def bands(shape, sides):
    """Triangles and their colours for stacked bands of (radius, height) to (radius, height)."""
    positions, colors = [], []
    for low, high, color in shape:
        for side in range(sides):
            a, b = ring(*low, sides, side), ring(*low, sides, side + 1)
            c, d = ring(*high, sides, side + 1), ring(*high, sides, side)
            triangles = [a, b, c] + ([a, c, d] if high[0] > 0 else [])
            positions += triangles
            colors += [color] * len(triangles)
    return positions, colors


def sphere_bands(radius, squash, rings, color, lift):
    shape = []
    for i in range(rings):
        a, b = math.pi * i / rings, math.pi * (i + 1) / rings
        shape.append(((radius * math.sin(a), lift - radius * squash * math.cos(a)),
                      (radius * math.sin(b), lift - radius * squash * math.cos(b)), color))
    return shape


MODELS = {
    # A pine about a tile high: a trunk under three tiers of needles.
    "Pine": bands([((0.5, 0.0), (0.4, 1.6), TRUNK), ((2.6, 1.4), (0.0, 4.4), NEEDLES),
                   ((2.1, 3.2), (0.0, 6.0), DARK_NEEDLES), ((1.5, 4.8), (0.0, 7.4), NEEDLES)], 7),
    "RoundTree": bands([((0.5, 0.0), (0.4, 2.2), TRUNK)], 6)[0:2],
    "Rock": bands([((1.0, 0.0), (0.8, 0.9), STONE), ((0.8, 0.9), (0.0, 1.3), STONE)], 5),
}
crown = bands(sphere_bands(2.4, 0.9, 4, LEAVES, 4.2), 7)
MODELS["RoundTree"] = (MODELS["RoundTree"][0] + crown[0], MODELS["RoundTree"][1] + crown[1])


def write_model(name, positions, colors):
    data = b"".join(struct.pack("<3f", *vector) for vector in positions + colors)
    vectors = {"bufferView": 0, "componentType": 5126, "count": len(positions), "type": "VEC3"}
    limits = {"min": [min(axis) for axis in zip(*positions)], "max": [max(axis) for axis in zip(*positions)]}
    model = {
        "asset": {"version": "2.0"},
        "scenes": [{"nodes": [0]}],
        "nodes": [{"name": name, "mesh": 0}],
        "meshes": [{"name": name, "primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 1}}]}],
        "accessors": [vectors | limits, vectors | {"byteOffset": len(data) // 2}],
        "bufferViews": [{"buffer": 0, "byteLength": len(data), "byteStride": 12}],
        "buffers": [{"byteLength": len(data),
                     "uri": "data:application/octet-stream;base64," + base64.b64encode(data).decode()}],
    }
    (BUNDLE / f"{name}.gltf").write_text(json.dumps(model) + "\n")


def tile_centre(row, col):
    """Offset from the block's centre; rows count from the north."""
    return (col + 0.5) * TILE - HALF_BLOCK, HALF_BLOCK - (row + 0.5) * TILE


def placed(pool_index, x, y, z, yaw=0.0, scale=(1, 1, 1)):
    return [pool_index, [round(x, 1), round(y, 2), round(z, 1)], [0, round(yaw), 0], [round(s, 2) for s in scale]]


class Block:
    """One kind of terrain: its pieces, and objects on the tiles that are not taken by water or hills."""

    def __init__(self):
        self.partials = [placed(GROUND, 0, 0, 0, scale=(TILES, 1, TILES))]
        self.objects, self.replaceable, self.tiles = [], [], [[] for _ in range(TILES * TILES)]

    def add_object(self, row, col, kind, rng):
        x, z = tile_centre(row, col)
        size = rng.uniform(0.8, 1.25)
        self.tiles[row * TILES + col].append(len(self.objects))
        self.objects.append(placed(kind, x + rng.uniform(-2.5, 2.5), 0, z + rng.uniform(-2.5, 2.5),
                                   rng.uniform(0, 360), (size, size * rng.uniform(0.9, 1.15), size)))
        self.replaceable.append(kind != ROCK)

    def asset(self):
        # Tiles beyond the last one with objects need no entry.
        last = max((i for i, tile in enumerate(self.tiles) if tile), default=-1)
        return {"TerrainPartials": self.partials, "ObjectsInfos": self.objects, "Replacements": self.replaceable,
                "TileObjects": [[tile] for tile in self.tiles[:last + 1]]}


def clumps(rng, count, spread):
    return [(rng.uniform(0, TILES), rng.uniform(0, TILES), rng.uniform(spread / 2, spread)) for _ in range(count)]


def density(row, col, centres):
    return max((1 - math.hypot(row - r, col - c) / radius for r, c, radius in centres), default=0)


def woodland(rng, clump_count, spread, thickness, lakes=(), hills=()):
    block = Block()
    blocked = []
    for x, z, radius in lakes:
        block.partials.append(placed(SAND, x, 0.05, z, scale=(radius * 0.23, 1, radius * 0.23)))
        block.partials.append(placed(WATER, x, 0.1, z, scale=(radius * 0.2, 1, radius * 0.2)))
        blocked.append((x, z, radius * 1.2))
    for x, z, radius in hills:
        block.partials.append(placed(HILL, x, 0, z, rng.uniform(0, 360), (radius, radius * 0.18, radius)))
        blocked.append((x, z, radius * 0.55))
    centres = clumps(rng, clump_count, spread)
    for row in range(TILES):
        for col in range(TILES):
            x, z = tile_centre(row, col)
            if any(math.hypot(x - bx, z - bz) < r for bx, bz, r in blocked):
                continue
            if rng.random() < thickness * density(row, col, centres) + 0.01:
                block.add_object(row, col, PINE if rng.random() < 0.7 else ROUND_TREE, rng)
            elif rng.random() < 0.004:
                block.add_object(row, col, ROCK, rng)
    return block


def sea():
    block = Block()
    block.partials = [placed(WATER, 0, 0, 0, scale=(TILES, 1, TILES))]
    return block


def world_map():
    rng = random.Random(13)
    terrains = [
        sea(),
        woodland(rng, 14, 16, 0.55),
        woodland(rng, 26, 22, 0.8),
        woodland(rng, 8, 14, 0.5, lakes=[(-120, 90, 140), (210, -200, 70)]),
        woodland(rng, 10, 14, 0.5, hills=[(150, 160, 170), (-200, -150, 130)]),
    ]
    indexes = []
    for row in range(BLOCKS):
        for col in range(BLOCKS):
            if row in (0, BLOCKS - 1) or col in (0, BLOCKS - 1):
                indexes.append(1)
            else:
                indexes.append(2 + (row * 7 + col * 3 + row * col) % 4)
    lit = {"castShadows": "On", "receiveShadows": True}
    return {
        "type": "WorldMapInfo",
        "Terrains": [terrain.asset() for terrain in terrains],
        "WorldObjectMeshRenderPool": [
            {"mesh": "@worldmap/Pine:Pine", "material": "@worldmap/Foliage"} | lit,
            {"mesh": "@worldmap/RoundTree:RoundTree", "material": "@worldmap/Foliage"} | lit,
            {"mesh": "@worldmap/Rock:Rock", "material": "@worldmap/Foliage"} | lit,
        ],
        "WorldTerrainMeshRenderPool": [
            {"mesh": "@Engine/Meshes/Plane", "material": "@worldmap/Meadow", "receiveShadows": True},
            {"mesh": "@Engine/Meshes/Plane", "material": "@worldmap/Water"},
            {"mesh": "@Engine/Meshes/Sphere", "material": "@worldmap/Hill", "receiveShadows": True},
            {"mesh": "@Engine/Meshes/Plane", "material": "@worldmap/Sand"},
        ],
        "WorldmapTerrainIndex": {"Length": BLOCKS, "TerrainIndexes": indexes},
    }


def border():
    """The band of a fort's land along its edge: a bright line outside, fading to a tint within."""
    size = 64
    picture = Picture(size, size)
    for row, pixels in enumerate(picture.rows):
        inward = (row + 0.5) / size
        alpha = 1.0 if inward < 0.18 else max(0.12, 0.7 - (inward - 0.18) * 2.5)
        pixels[:] = [(1.0, 1.0, 1.0, alpha)] * size
    return picture.png()


def main():
    BUNDLE.mkdir(parents=True, exist_ok=True)
    if "--if-stale" in sys.argv and MAP.exists() and MAP.stat().st_mtime >= Path(__file__).stat().st_mtime:
        return
    for name, (positions, colors) in MODELS.items():
        write_model(name, positions, colors)
    (BUNDLE / "Border.png").write_bytes(border())
    MAP.write_text(json.dumps(world_map(), separators=(",", ":")) + "\n")


if __name__ == "__main__":
    main()

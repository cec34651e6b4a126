#!/usr/bin/env python3
"""Draws the pictures that all of the sample's panels share: the atlas ui/common/Look and the title's backdrop."""

import math
import random

from painter import *
from panel_kit import write, write_json

INK, WHITE, CLEAR_WHITE = rgb("#1a1220"), rgb("#ffffff"), rgb("#ffffff", 0)
TONES = {
    "gold": ("#ffe9a0", "#d98c1e"), "steel": ("#f2f7fc", "#8797b0"), "red": ("#ff7a66", "#b3262e"),
    "blue": ("#6cb8f5", "#2458a8"), "green": ("#9ade62", "#2f8a3a"), "wood": ("#c98d52", "#7a4824"),
    "paper": ("#fff8e2", "#e0c48e"), "violet": ("#e0a0ff", "#7436c4"), "navy": ("#33486f", "#1a2540"),
    "dark": ("#3a2c3c", "#1a1220"),
}


def tone(name, high, low):
    return shaded(*map(rgb, TONES[name]), high, low)


def framed(width, height, shape, face, trim="gold", trim_width=4):
    picture = Picture(width, height).fill(shape, INK).fill(grown(shape, -2), tone(trim, height, -height / 3))
    return picture.fill(grown(shape, -2 - trim_width), INK).fill(grown(shape, -3.5 - trim_width), face)


def window():
    shape = box(2, 2, 158, 158, 26)
    picture = framed(160, 160, shape, shaded(rgb("#2b3d63"), rgb("#1b2743"), 104, 56), trim_width=6)
    picture.fill(rim(grown(shape, -19), 2), rgb("#e8c26a", 0.3))
    for x in (23, 137):
        for y in (23, 137):
            stud = star(x, y, 13, 8, points=4)
            picture.fill(grown(stud, 2), INK).fill(stud, tone("gold", y + 10, y - 10))
    return picture


def ribbon():
    picture = Picture(256, 112)
    for tail in (polygon(3, 6, 70, 6, 70, 84, 3, 84, 26, 45), polygon(253, 6, 186, 6, 186, 84, 253, 84, 230, 45)):
        picture.fill(grown(tail, 2), INK).fill(tail, shaded(rgb("#a3242e"), rgb("#65141f"), 84, 6))
    band = box(46, 18, 210, 110, 8)
    picture.fill(band, INK).fill(grown(band, -2), tone("gold", 110, 0))
    return picture.fill(grown(band, -7), shaded(rgb("#d4433f"), rgb("#8e1d29"), 104, 24))


def button(name, width=96, radius=22):
    shape, face = box(1, 1, width - 1, 95, radius), box(4, 11, width - 4, 92, radius - 3)
    picture = Picture(width, 96).fill(shape, INK).fill(grown(shape, -3), mix(rgb(TONES[name][1]), INK, 0.4))
    picture.fill(face, tone(name, 110, 14))
    return picture.fill(rim(grown(face, -2), 2.5), shaded(rgb("#ffffff", 0.6), CLEAR_WHITE, 92, 50))


def plate(top, bottom, edge, radius=14):
    shape = box(1, 1, 63, 63, radius)
    return Picture(64, 64).fill(shape, edge).fill(grown(shape, -2.5), shaded(top, bottom, 48, 16))


def tab(face, trim):
    return framed(80, 80, box(1, -30, 79, 79, 22), face, trim, 3)


def tintable(size, shape, paint=WHITE, softness=1.0):
    return Picture(size, size, clear=CLEAR_WHITE).fill(shape, paint, softness)


def surfaces():
    """Name, picture, and the border for slicing."""
    yield "Window", window(), [48] * 4
    yield "Ribbon", ribbon(), [80, 0, 80, 0]
    yield "Ring", Picture(160, 160).fill(rim(disc(80, 80, 71), 15), INK).fill(
        rim(disc(80, 80, 71), 9), tone("gold", 160, 0)), None
    yield "Disc", tintable(128, disc(64, 64, 62)), None
    yield "Glow", tintable(128, disc(64, 64, 64), lambda x, y: (1, 1, 1, (1 - disc(64, 64, 0)(x, y) / 65) ** 2)), None
    yield "Medal", framed(128, 128, disc(64, 64, 62), tone("navy", 128, 0)), None
    for name in ("gold", "blue", "green", "red"):
        yield "Button" + name.title(), button(name), [28, 32, 28, 28]
    yield "ButtonRound", button("red", radius=47), None
    yield "Slot", framed(96, 96, box(1, 1, 95, 95, 16), tone("navy", 70, 26), "steel", 3), [24] * 4
    yield "Tab", tab(tone("navy", 50, 0), "steel"), [28, 4, 28, 28]
    yield "TabOn", tab(tone("blue", 90, 0), "gold"), [28, 4, 28, 28]
    yield "Plaque", framed(80, 80, box(1, 1, 79, 79, 20), tone("navy", 54, 26), trim_width=3), [26] * 4
    yield "Inset", plate(rgb("#0d1425", 0.85), rgb("#111a30", 0.85), rgb("#0a0f1c")), [18] * 4
    yield "Field", plate(rgb("#0b1120"), rgb("#16213a"), rgb("#7f93ba")), [18] * 4
    yield "Row", plate(rgb("#3a517e"), rgb("#2d4068"), rgb("#556f9f")), [18] * 4
    yield "RowBright", plate(rgb("#7a6238"), rgb("#57452c"), rgb("#e8c26a")), [18] * 4
    yield "Pill", plate(rgb("#0b1120"), rgb("#1a2540"), rgb("#a88a4a"), 31), [31] * 4
    yield "Round", tintable(64, box(1, 1, 63, 63, 16)), [18] * 4
    yield "Shade", tintable(64, box(-9, -9, 73, 73), lambda x, y: (1, 1, 1, min(max(y - 2, 0) / 48, 1))), None
    yield "Knob", framed(64, 64, disc(32, 32, 31), tone("gold", 64, 0), trim_width=3), None
    yield "BarBack", framed(48, 48, box(1, 1, 47, 47, 16), rgb("#0b1120"), trim_width=2), [18] * 4
    yield "BarFill", tintable(32, box(0, 0, 32, 32, 10), shaded(WHITE, rgb("#a8a8a8"), 24, 6)), [10] * 4


def sword(flip):
    def points(*numbers):
        return [100 - value if flip and i % 2 == 0 else value for i, value in enumerate(numbers)]

    return [(polygon(*points(27, 37, 74, 86, 90, 90, 86, 74, 37, 27)), "steel"),
            (line(8, *points(13, 13, 30, 30)), "wood"), (line(8, *points(20, 43, 43, 20)), "gold")]


def gear():
    spokes = (line(17, 50 - x, 50 - y, 50 + x, 50 + y) for x, y in ((35, 0), (0, 35), (25, 25), (25, -25)))
    return without(union(disc(50, 50, 32), *spokes), disc(50, 50, 14))


def log(x, y):
    return [(line(30, x, y, x + 24, y + 14), "wood"), (disc(x, y, 15), "paper"), (disc(x, y, 3), "wood")]


SHIELD = union(box(16, 50, 84, 88, 5), common(common(disc(30, 58, 54), disc(70, 58, 54)), box(0, 0, 100, 58)))

# Each is a list of parts on a square of 100 units, from the back to the front.
ICONS = {
    "Gold": [(disc(50, 50, 42), "gold"), (rim(disc(50, 50, 32), 1), "gold"), (star(50, 49, 21, 10), "gold")],
    "Gem": [(polygon(50, 10, 92, 60, 74, 84, 26, 84, 8, 60), "violet"), (polygon(50, 12, 67, 60, 50, 83, 33, 60), "violet")],
    "Food": [(line(5, 50, 8, 50, 70), "green"), *((line(15, 50 + side * 8, y, 50 + side * 22, y + 13), "gold")
                                                   for y in (58, 41, 24) for side in (-1, 1)),
             (line(15, 50, 72, 50, 85), "gold")],
    "Wood": [*log(54, 27), *log(22, 27), *log(38, 56)],
    "Mail": [(box(8, 20, 92, 80, 6), "paper"), (polygon(11, 79, 89, 79, 50, 44), "paper"), (disc(50, 46, 10), "red")],
    "Trophy": [(rim(box(13, 52, 87, 80, 14), 6), "gold"), (box(44, 20, 56, 46), "gold"), (box(28, 9, 72, 23, 3), "wood"),
               (common(oval(50, 74, 27, 36), box(0, 0, 100, 89)), "gold"), (star(50, 67, 12, 5.5), "paper")],
    "Bag": [(polygon(40, 66, 28, 89, 50, 84, 72, 89, 60, 66), "wood"), (oval(50, 39, 38, 31), "wood"),
            (line(7, 37, 68, 63, 68), "red"), (disc(50, 37, 12), "gold")],
    "Chat": [(union(box(8, 32, 92, 86, 20), polygon(26, 36, 20, 12, 52, 36)), "paper"),
             *((disc(x, 59, 4), "blue") for x in (30, 50, 70))],
    "Swords": [*sword(True), *sword(False)],
    "Shield": [(SHIELD, "steel"), (grown(SHIELD, -9), "blue"), (star(50, 54, 16, 7), "gold")],
    "Map": [(polygon(8, 14, 36, 22, 64, 14, 92, 22, 92, 86, 64, 78, 36, 86, 8, 78), "paper"),
            (polygon(36, 22, 64, 14, 64, 78, 36, 86), "green"),
            (union(disc(58, 66, 13), polygon(47, 59, 69, 59, 58, 38)), "red")],
    "Castle": [(box(24, 12, 76, 54), "steel"), *((box(x - 11, 12, x + 11, 62), "steel") for x in (22, 78)),
               *((polygon(x - 15, 62, x + 15, 62, x, 90), "red") for x in (22, 78)),
               (common(box(41, -9, 59, 38, 9), box(0, 12, 100, 100)), "wood")],
    "Gear": [(gear(), "steel")],
    "Gift": [(box(16, 10, 84, 58, 3), "red"), *((rim(oval(x, 80, 13, 8), 6), "gold") for x in (35, 65)),
             (box(10, 54, 90, 72, 3), "red"), (box(43, 10, 57, 73), "gold")],
    "Scroll": [(box(22, 18, 78, 82), "paper"), *((line(13, 18, y, 82, y), "wood") for y in (15, 85)),
               *((line(0.1, 34, y, 66, y), "dark") for y in (36, 50, 64))],
    "Star": [(grown(star(50, 47, 42, 19), 2), "gold")],
    "Flag": [(polygon(24, 84, 90, 84, 74, 64, 90, 44, 24, 44), "red"), (line(7, 21, 11, 21, 88), "wood")],
    "Crown": [(polygon(18, 28, 10, 74, 33, 54, 50, 84, 67, 54, 90, 74, 82, 28), "gold"), (box(16, 16, 84, 30, 4), "gold"),
              (disc(50, 46, 6), "red")],
    "Helmet": [(oval(50, 78, 11, 15), "red"), (union(disc(50, 48, 29), box(21, 10, 79, 48, 9)), "steel"),
               (union(box(31, 42, 69, 48, 3), box(47, 18, 53, 46, 3)), "dark"), (box(21, 56, 79, 59, 1), "gold")],
    "Search": [(line(12, 60, 40, 84, 16), "wood"), (disc(42, 58, 31), "gold"), (disc(42, 58, 21), "blue")],
    "Close": [(union(line(17, 26, 26, 74, 74), line(17, 26, 74, 74, 26)), "paper")],
    "Check": [(line(17, 18, 50, 40, 26, 84, 76), "green")],
    "Plus": [(union(line(19, 50, 20, 50, 80), line(19, 20, 50, 80, 50)), "green")],
    "Arrow": [(line(16, 22, 63, 50, 35, 78, 63), "gold")],
}


def icon(parts):
    picture = Picture(128, 128, scale=1.28)
    for shape, name in parts:
        picture.fill(grown(shape, 3), INK).fill(shape, tone(name, 88, 12))
    return picture


def write_atlas():
    sprites = sorted([*surfaces(), *((name, icon(parts), None) for name, parts in ICONS.items())],
                     key=lambda sprite: -sprite[1].height)
    atlas, places, gap = Picture(1024, 1024), {}, 4
    left, bottom, shelf = gap, gap, sprites[0][1].height
    for name, picture, border in sprites:
        if left + picture.width + gap > atlas.width:
            left, bottom, shelf = gap, bottom + shelf + gap, picture.height
        atlas.paste(picture, left, bottom)
        places[name] = {"rect": [left, bottom, picture.width, picture.height], **({"border": border} if border else {})}
        left += picture.width + gap
    write("Bundles/ui/common/Look.png", atlas.png())
    write_json("Bundles/ui/common/Look.import.json", {"sprites": places})
    # Scripts reach a sprite by its name through this template.
    write_json("Bundles/ui/common/Sprites.json", {"name": "Sprites", "children": [
        {"name": name, "components": [{"type": "Image", "sprite": "@ui/common/Look:" + name}]} for name in places]})
    # Or by its name through a loader that a panel puts under itself, which keeps the atlas while the panel lives.
    write_json("Bundles/ui/common/LookSprites.json",
               {"type": "ImageAsset", "spriteList": ["@ui/common/Look:" + name for name in places]})
    write_json("Bundles/ui/common/LookLoader.json",
               {"name": "LookLoader", "components": [{"type": "ImageAssetLoader", "m_ImageAsset": "@ui/common/LookSprites"}]})


def ridge(height, roughness, seed):
    chance = random.Random(seed)
    waves = [(0.05 * 1.9 ** octave, chance.uniform(0, 6), roughness / 2 ** octave) for octave in range(5)]
    heights = [height + sum(size * (1 - 2 * abs(math.sin(step / 20 * rate + phase))) for rate, phase, size in waves)
               for step in range(2001)]
    return lambda x, y: (y - heights[int(x * 20)]) * 0.7


def citadel(picture, stone):
    for x, width, top in ((41, 2.6, 52.5), (59, 2.6, 51.5), (45.5, 3, 56), (54.5, 3, 55), (50, 4, 60)):
        left, right = x - width / 2, x + width / 2
        picture.fill(box(left, 40, right, top + 0.3), stone).fill(polygon(left - 0.5, top, right + 0.5, top, x, top + width * 1.4), stone)
        picture.fill(box(x - 0.3, top - 2.6, x + 0.3, top - 1.2, 0.3), rgb("#ffd979"))
    picture.fill(line(0.15, 50, 65, 50, 68.4), stone).fill(polygon(50, 68.4, 52.8, 67.7, 50, 67), rgb("#c8373a"))
    picture.fill(box(41, 40, 59, 49), stone).fill(box(49, 43, 51, 47.4, 1), rgb("#ffbe5c"))
    for step in range(14):
        picture.fill(box(41.5 + step * 1.25, 48.5, 42.2 + step * 1.25, 49.7), stone)


def write_backdrop():
    """A square, of which a tall screen shows the middle."""
    picture, chance = Picture(1280, 1280, scale=12.8), random.Random(7)
    sky = [rgb(code) for code in ("#ffcf87", "#e98a6b", "#80508a", "#33336c", "#151c42", "#0c1230", "#0c1230")]
    for row, pixels in enumerate(picture.rows):
        band = max(row / 12.8 - 46, 0) / 11
        pixels[:] = [mix(sky[int(band)], sky[int(band) + 1], band % 1)] * picture.width
    for _ in range(130):
        y = chance.uniform(68, 100)
        picture.fill(disc(chance.uniform(0, 100), y, chance.uniform(0.05, 0.13)), rgb("#ffffff", (y - 64) / 45))
    picture.fill(disc(50, 55, 15), rgb("#ffe2a8", 0.35), softness=150).fill(disc(50, 55, 11.5), rgb("#fff0c8"), softness=2)
    picture.fill(ridge(51, 3.4, 3), shaded(rgb("#9c5f8c"), rgb("#d98a80"), 55, 42))
    picture.fill(ridge(45, 2.6, 8), shaded(rgb("#55407a"), rgb("#8c5a86"), 49, 35))
    stone = rgb("#27224c")
    citadel(picture, stone)
    picture.fill(lambda x, y: (y - 36 - 8.5 * math.exp(-((x - 50) / 17) ** 4) - 0.5 * math.sin(x / 2)) * 0.7,
                 shaded(stone, rgb("#3d3263"), 42, 28))
    picture.fill(ridge(30, 2, 5), shaded(rgb("#181a3c"), rgb("#0c1228"), 32, 10))
    write("Bundles/ui/common/Dusk.png", picture.png())


if __name__ == "__main__":
    write_atlas()
    write_backdrop()

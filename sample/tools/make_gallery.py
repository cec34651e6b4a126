#!/usr/bin/env python3
"""Writes the sample's emoji, and the scene "Gallery" with its pictures: a contact sheet of every image mode, shape and
kind of text. See it with `orbis run sample --scene Gallery`."""

import json
import math
import struct
import zlib
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "Assets"
CLEAR, INK, GOLD, WHITE = (0, 0, 0, 0), (70, 40, 20, 255), (255, 200, 60, 255), (255, 255, 255, 255)
RED, BLUE, NAVY = (225, 60, 70, 255), (70, 150, 225, 255), (38, 52, 84, 255)


def write(path, content):
    target = ASSETS / path
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(content if isinstance(content, bytes) else content.encode())


def write_png(path, width, height, paint, **settings):
    """`paint` gives the colour at a point in pixels from the lower left; nine samples a pixel smooth its edges."""

    def pixel(x, y):
        samples = [paint(x + (i + 0.5) / 3, y + (j + 0.5) / 3) for i in range(3) for j in range(3)]
        alpha = sum(sample[3] for sample in samples)
        return bytes([sum(s[c] * s[3] for s in samples) // max(alpha, 1) for c in range(3)] + [alpha // 9])

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    rows = b"".join(b"\0" + b"".join(pixel(x, y) for x in range(width)) for y in reversed(range(height)))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    write(path + ".png",
          b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    if settings:
        write(path + ".import.json", json.dumps(settings) + "\n")


def face(x, y, skin, mouth):
    """A face of radius 1 about the origin; `mouth` bends up when positive."""
    if math.hypot(x, y) > 1:
        return CLEAR
    if math.hypot(abs(x) - 0.36, (y - 0.25) * 0.7) < 0.12:
        return INK
    if abs(x) < 0.48 and abs(y + 0.4 - mouth * (x * x - 0.1)) < 0.08:
        return INK
    return skin


def heart(x, y):
    x, y = x * 1.2, y * 1.2 + 0.15
    return RED if (x * x + y * y - 1) ** 3 < x * x * y ** 3 else CLEAR


EMOJI = {
    "smile": lambda x, y: face(x, y, GOLD, 1.1),
    "sad": lambda x, y: face(x, y, BLUE, -1.1),
    "angry": lambda x, y: face(x, y, RED, -0.3),
    "heart": heart,
}


def write_emoji():
    painters = list(EMOJI.values())
    write_png("Resources/Emoji/Atlas", 128, 128,
              lambda x, y: painters[int(y // 64) * 2 + int(x // 64)]((x % 64 - 32) / 30, (y % 64 - 32) / 30))
    material = {"type": "Material", "shader": "@Engine/Shaders/UI/Emoji",
                "textures": {"_EmojiTex": "@Resources/Emoji/Atlas"}}
    write("Resources/Emoji/Material.json", json.dumps(material) + "\n")
    lines = [f"{name}\t[E{index + 1}]\t1\t{index % 2 / 2}\t{index // 2 / 2}\t0.5\n" for index, name in enumerate(EMOJI)]
    write("Resources/emoji.txt", "name\tkey\tframes\tx\ty\tsize\n" + "".join(lines))


def portrait(x, y):
    head = face((x - 48) / 30, (y - 88) / 30, (250, 205, 160, 255), 1.1)
    if head != CLEAR:
        return head
    return RED if math.hypot((x - 48) / 42, y / 60) < 1 else (60 + int(y / 3), 110 + int(y / 2), 190, 255)


def frame(x, y):
    depth = 16 - math.hypot(max(abs(x - 24) - 8, 0), max(abs(y - 24) - 8, 0))
    return CLEAR if depth < 0 else GOLD if depth < 6 else BLUE if math.hypot(x - 24, y - 24) < 6 else NAVY


def write_pictures():
    write_png("Resources/Gallery/Portrait", 96, 128, portrait)
    write_png("Resources/Gallery/Frame", 48, 48, frame, border=[16] * 4)
    write_png("Resources/Gallery/Tile", 32, 32, lambda x, y: GOLD if abs(x - 16) + abs(y - 16) < 12 else RED,
              wrapMode="Repeat")
    octagon = [[0, 16], [0, 48], [16, 64], [48, 64], [64, 48], [64, 16], [48, 0], [16, 0]]
    write_png("Resources/Gallery/Gem", 64, 64, lambda x, y: BLUE if max(abs(x - 32), abs(y - 32)) < 12 else GOLD,
              border=[20] * 4, points=octagon, triangles=[index for i in range(1, 7) for index in (0, i, i + 1)])


def element(size, *components, children=(), at=(0, 0)):
    rect = {"type": "RectTransform", "sizeDelta": size, "anchoredPosition": at}
    return {"components": [rect, *components], **({"children": list(children)} if children else {})}


def image(sprite, kind="Image", **fields):
    return {"type": kind, "sprite": "@Resources/Gallery/" + sprite, **fields}


def text(words, kind="Text", **fields):
    return {"type": kind, "text": words, "fontSize": 34, "alignment": "MiddleLeft", **fields}


def cell(caption, *components, children=()):
    label = text(caption, fontSize=19, alignment="UpperCenter", color="#b8c4dc")
    return element([0, 0], children=[element([140, 112], *components, children=children, at=[0, 20]),
                                     element([168, 30], label, at=[0, -57])])


def image_cells():
    def shape(kind, **fields):
        return image("Portrait", "LImage", m_UsePolyMesh=False, m_ShapeType=kind, **fields)

    yield cell("Simple", image("Portrait"))
    yield cell("Aspect kept", image("Portrait", preserveAspect=True))
    for mode in ("Sliced", "Tiled"):
        yield cell(mode, image("Frame", imageType=mode))
        yield cell(mode + ", hollow", image("Frame", imageType=mode, fillCenter=False))
    yield cell("Tiled, repeating", image("Tile", imageType="Tiled"))
    yield cell("Raw, a part", {"type": "RawImage", "texture": "@Resources/Gallery/Portrait", "uvRect": [0, 0.4, 1, 0.6]})
    for method, origins in (("Horizontal", 2), ("Vertical", 2), ("Radial90", 4), ("Radial180", 4), ("Radial360", 4)):
        for origin in range(origins):
            yield cell(f"{method} {origin}",
                       image("Portrait", imageType="Filled", fillMethod=method, fillOrigin=origin, fillAmount=0.65))
    yield cell("Anticlockwise", image("Portrait", imageType="Filled", fillOrigin=2, fillAmount=0.65, fillClockwise=False))
    yield cell("Polygon", image("Gem", "LImage"))
    yield cell("Polygon, sliced", image("Gem", "LImage", imageType="Sliced"))
    yield cell("Polygon, hollow", image("Gem", "LImage", imageType="Sliced", fillCenter=False))
    yield cell("Square, top", shape("Square", m_ShapeAnchors="Top"))
    yield cell("Square, bottom", shape("Square", m_ShapeAnchors="Bottom"))
    yield cell("Circle, top", shape("Circle", m_ShapeAnchors="Top"))
    yield cell("Circle, closer", shape("Circle", m_ShapeAnchors="Top", m_ShapeScale=0.8))
    yield cell("Circle, 70%", shape("Circle", m_CircleShape_FillPercent=0.7))
    yield cell("Six segments", shape("Circle", m_CircleShape_Segements=6))
    turned = {**element([150, 100], image("Tile", imageType="Tiled")), "rotation": [0, 0, 30]}
    yield cell("Stencil mask", shape("Circle"), {"type": "Mask"}, children=[turned])
    yield cell("Rectangle mask", {"type": "RectMask2D"}, children=[turned])
    unmasked = {**element([150, 100], image("Tile", "UnmaskImage", imageType="Tiled")), "rotation": [0, 0, 30]}
    yield cell("Outside a mask", shape("Circle"), {"type": "InvMask", "showMaskGraphic": False}, children=[unmasked])
    yield cell("Diagonal grey", image("Portrait"), {"type": "UIDiagonalGray", "m_TopPercent": 0.3, "m_BottomPercent": 0.7})
    yield cell("Screen captured", {"type": "ScreenCaptureImage"})


def text_lines():
    outline = {"type": "Outline", "effectColor": "#7a3010", "effectDistance": [3, 3]}
    for components in (
        [text("Plain, <b>bold</b>, <i>italic</i>, <color=#ffc83c>gold</color> and <size=52>large</size> text")],
        [text("联盟领地 <color=#7fd8ff><b>已占领</b></color>, with an outline"), outline],
        [text("Underlined from end to end", color="#7fd8ff"), {"type": "Underline", "LineOffset": 5}],
        [text("Well fought [E1] we lost the gate [E2][E3] thanks [E4]", "EmojiText", material="@Resources/Emoji/Material")],
        [text("The northern fort calls for reinforcements before nightfall. 北方要塞请求增援，请在天黑之前出发。 "
              "Lines wrap between words and between ideographs.")],
    ):
        yield element([0, 0], *components)


def write_scene():
    grid = {"type": "GridLayoutGroup", "cellSize": [168, 180], "childAlignment": "UpperCenter"}
    column = {"type": "VerticalLayoutGroup", "spacing": 16, "padding": [44, 28, 44, 28], "childControlWidth": True,
              "childControlHeight": True}
    page = [element([1020, 90], text("<b>Images and texts</b>", fontSize=56, color="#ffc83c", alignment="MiddleCenter"),
                    at=[0, 870]),
            {**element([1020, 1260], grid, at=[0, 170]), "children": "CELLS"},
            {**element([1000, 480], image("Frame", imageType="Tiled", fillCenter=False), column, at=[0, -700]),
             "children": "LINES"}]
    canvas = {"name": "Gallery", "children": "PAGE",
              "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "screenMatchMode": "Expand"},
                             {"type": "Image", "color": "#161c2c"}]}
    scene = json.dumps({"objects": [canvas]})
    # One element a line keeps the file short and its changes readable.
    for marker, elements in (("PAGE", page), ("CELLS", image_cells()), ("LINES", text_lines())):
        rows = ",\n".join(json.dumps(each, ensure_ascii=False) for each in elements)
        scene = scene.replace(f'"{marker}"', f"[\n{rows}\n]")
    write("Scenes/Gallery.json", scene + "\n")


if __name__ == "__main__":
    write_emoji()
    write_pictures()
    write_scene()

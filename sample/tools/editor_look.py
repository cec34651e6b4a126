#!/usr/bin/env python3
"""The look that the editors share, for a landscape window of 1600 x 900 units. Run, it writes Resources/Editor: the
sprites, the controls' templates, the file dialog and the colour picker. Imported, it gives the helpers that the editors'
own generators build their scenes with."""

import json
import math

from make_gallery import write, write_png

PANEL, BAR, FIELD, BUTTON, ACCENT = "#20252f", "#171b23", "#11141a", "#3c465a", "#2f6fd0"
INK, MUTED, GOLD, DANGER, CLEAR = "#eef1f6", "#a6b0c2", "#ffc85a", "#8e3b42", "#00000000"
UI_LAYER = 5


def node(name, *components, children=(), **fields):
    described = {"name": name, **fields}
    if components:
        described["components"] = list(components)
    if children:
        described["children"] = list(children)
    return described


def part(kind, **fields):
    return {"type": kind, **fields}


def fill(left=0, bottom=0, right=0, top=0, low=(0, 0), high=(1, 1)):
    """A rectangle that keeps these distances from the anchors `low` and `high`, by default its parent's corners."""
    return part("RectTransform", anchorMin=low, anchorMax=high, sizeDelta=[-left - right, -bottom - top],
                anchoredPosition=[(left - right) / 2, (bottom - top) / 2])


def box(anchor, x, y, width, height):
    """A rectangle whose own point `anchor` stands at (x, y) from the same point of its parent."""
    return part("RectTransform", anchorMin=anchor, anchorMax=anchor, pivot=anchor, anchoredPosition=[x, y],
                sizeDelta=[width, height])


def top_strip(height, down=0, left=0, right=0):
    return {**fill(left, 0, right, 0, low=(0, 1)), "pivot": [0.5, 1], "sizeDelta": [-left - right, height],
            "anchoredPosition": [(left - right) / 2, -down]}


def plate(color, sprite="Plate", **fields):
    return part("Image", sprite=f"@Resources/Editor/{sprite}", imageType="Sliced", color=color, **fields)


def words(text, size=16, color=INK, alignment="MiddleLeft", **fields):
    return part("Text", text=text, fontSize=size, color=color, alignment=alignment, raycastTarget=False,
                **{"verticalOverflow": "Overflow", **fields})


def column(spacing, padding=(0, 0, 0, 0)):
    return part("VerticalLayoutGroup", spacing=spacing, padding=padding, childControlWidth=True,
                childControlHeight=True, childForceExpandWidth=True)


def tall(height):
    return part("LayoutElement", preferredHeight=height)


FIT_HEIGHT = part("ContentSizeFitter", verticalFit="PreferredSize")


def instance(template, name, *components, **fields):
    return node(name, *components, template=f"@Resources/Editor/{template}", **fields)


def says(text):
    """The overrides that give an instance's child "Text" its text."""
    return {"Text": {"components": [part("Text", text=text)]}}


def button(name, text, place, color=BUTTON, *more):
    return instance("Button", name, place, part("Image", color=color), *more, overrides=says(text))


def scroll_list(name, place, content, *more, spacing=4):
    """A scroll view whose column of rows is the object `content`, with the components `more`."""
    rows = node(content, top_strip(0), column(spacing), FIT_HEIGHT, *more)
    handle = node("Handle", fill(), plate("#8592ab99"))
    bar = node("Bar", fill(-6, low=(1, 0)), part("Scrollbar", direction="BottomToTop", handleRect="#/Handle"),
               children=[handle])
    view = part("ScrollRect", content=f"#/View/{content}", viewport="#/View", verticalScrollbar="#/Bar",
                horizontal=False, movementType="Clamped")
    return node(name, place, part("Image", color=CLEAR), view,
                children=[node("View", fill(right=10), part("RectMask2D"), children=[rows]), bar])


def canvas(**fields):
    """The components of an editor's root canvas."""
    return [part("Canvas", **fields), part("GraphicRaycaster"),
            part("CanvasScaler", referenceResolution=[1600, 900], screenMatchMode="Expand")]


def write_json(path, tree):
    """One object a line, indented by its depth."""

    def lines(described, depth):
        key = "objects" if "objects" in described else "children"
        own = json.dumps({k: v for k, v in described.items() if k != key}, ensure_ascii=False)
        if key not in described:
            return " " * depth + own
        below = ",\n".join(lines(child, depth + 1) for child in described[key])
        return " " * depth + own[:-1] + (", " if len(own) > 2 else "") + f'"{key}": [\n{below}]}}'

    write(path + ".json", lines(tree, 0) + "\n")


def depth_in_plate(x, y):
    """How far a point lies inside a square of 24 pixels with round corners."""
    across, up = abs(x - 12) - 7, abs(y - 12) - 7
    return 5 - math.hypot(max(across, 0), max(up, 0)) - min(max(across, up), 0)


def write_sprites():
    white, nothing = (255, 255, 255, 255), (255, 255, 255, 0)

    def card(x, y):
        # Dark with a bright edge: tinted with any pure colour, it shows that colour and keeps its text readable.
        depth = depth_in_plate(x, y)
        if depth < 0:
            return nothing
        return (225, 225, 225, 255) if x < 4 else (96, 104, 122, 255) if depth < 1 else (46, 52, 66, 255)

    def shape(inside):
        return lambda x, y: white if inside(x, y) else nothing

    write_png("Resources/Editor/Plate", 24, 24, shape(lambda x, y: depth_in_plate(x, y) > 0), border=[8] * 4)
    write_png("Resources/Editor/Card", 24, 24, card, border=[8] * 4)
    write_png("Resources/Editor/Tick", 24, 24, shape(lambda x, y: 4 < x < 20 and abs(y - 7 - abs(x - 9.5)) < 2.2))
    write_png("Resources/Editor/Arrow", 24, 24, shape(lambda x, y: 8 + abs(x - 12) < y < 15))
    write_png("Resources/Editor/Ring", 24, 24,
              lambda x, y: {3: white, 4: (0, 0, 0, 255)}.get(int(math.hypot(x - 12, y - 12) / 2.3), nothing))
    write_png("Resources/Editor/Folder", 24, 24, shape(lambda x, y: 2 < x < 22 and 4 < y < (20 if x < 11 else 17)))
    write_png("Resources/Editor/Sheet", 24, 24, shape(lambda x, y: 5 < x < 19 and 3 < y < min(21, 35 - x)))


def icon(name, sprite, place, color=INK):
    return node(name, place, part("Image", sprite=f"@Resources/Editor/{sprite}", color=color, raycastTarget=False))


def controls():
    caption = node("Text", fill(8, 0, 8, 0), words("", supportRichText=False))
    option = node("Item", top_strip(28), plate(BUTTON), part("Toggle", graphic="#/Tick"),
                  children=[icon("Tick", "Tick", box((1, 0.5), -4, 0, 20, 20)), caption])
    options = node("Options", {**fill(low=(0, 0), high=(1, 0)), "pivot": [0.5, 1], "sizeDelta": [0, 400]},
                   plate(BUTTON), children=[option], active=False)
    return [
        node("Button", plate(BUTTON), part("Button"),
             children=[node("Text", fill(), words("", alignment="MiddleCenter"))]),
        node("Input", plate(FIELD), part("InputField", textComponent="#/Text"), children=[caption]),
        node("Toggle", plate(FIELD), part("Toggle", graphic="#/Tick"), children=[icon("Tick", "Tick", fill(), GOLD)]),
        node("Dropdown", plate(BUTTON), part("Dropdown", captionText="#/Text", listTemplate="#/Options"),
             children=[caption, icon("Arrow", "Arrow", box((1, 0.5), -4, 0, 20, 20)), options]),
    ]


def file_dialog():
    def entry(name, sprite, color):
        label = node("Text", fill(40, 0, 8, 0), words("", supportRichText=False, horizontalOverflow="Overflow"))
        return node(name, plate("#ffffff", "Card"), part("Button"), tall(32), active=False,
                    children=[icon("Icon", sprite, box((0, 0.5), 12, 0, 22, 22), color), label])

    window = node("Window", box((0.5, 0.5), 0, 0, 860, 620), plate(PANEL), children=[
        node("Title", top_strip(48, left=20, right=20), words("", 20, GOLD)),
        button("Up", "上一级", box((0, 1), 20, -52, 90, 32)),
        instance("Input", "Path", top_strip(32, 52, 118, 20)),
        scroll_list("List", fill(20, 68, 10, 96), "Entries", spacing=2),
        node("Notice", box((0, 0), 20, 16, 500, 36), words("", color=GOLD)),
        button("Cancel", "取消", box((1, 0), -140, 16, 110, 36)),
        button("Open", "打开", box((1, 0), -20, 16, 110, 36), ACCENT),
        entry("FolderEntry", "Folder", GOLD),
        entry("FileEntry", "Sheet", MUTED),
    ])
    dialog = part("FileDialog", title="#Title", notice="#Notice", pathField="#Path", list="#List", upButton="#Up",
                  folderEntry="#FolderEntry", fileEntry="#FileEntry", openButton="#Open", cancelButton="#Cancel")
    return node("FileDialog", *canvas(sortingOrder=20000), part("Image", color="#000000a0"), dialog, children=[window])


def color_picker():
    def pad(name, place):
        marker = icon("Marker", "Ring", box((0.5, 0.5), 0, 0, 18, 18))
        return node(name, place, part("ColorPad", marker="#/Marker"), children=[marker])

    picker = part("ColorPicker", shades="#Shades", hues="#Hues", swatch="#Swatch", code="#Code")
    return node("ColorPicker", box((0.5, 0.5), 0, 0, 250, 230), plate(BUTTON), picker, children=[
        pad("Shades", fill(12, 52, 48, 12)),
        pad("Hues", fill(-36, 52, 12, 12, low=(1, 0))),
        node("Swatch", box((0, 0), 12, 12, 70, 28), plate("#ffffff")),
        instance("Input", "Code", box((1, 0), -12, 12, 146, 28)),
    ])


if __name__ == "__main__":
    write_sprites()
    for template in controls() + [file_dialog(), color_picker()]:
        write_json("Resources/Editor/" + template["name"], template)

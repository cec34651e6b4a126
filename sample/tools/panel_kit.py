"""What a generator needs to write a panel in the sample's look. make_panels.py shows it in use.

A place is a `RectTransform`, on a design screen of 1080 x 1920."""

import json
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "Assets"
CREAM, MUTED, GOLD, INK = "#f7eed8", "#aab9d6", "#ffd979", "#1a1220"
TOP, BOTTOM, LEFT, RIGHT, MIDDLE = (0.5, 1), (0.5, 0), (0, 0.5), (1, 0.5), (0.5, 0.5)
TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT = (0, 1), (1, 1), (0, 0), (1, 0)
OUTLINE = {"type": "Outline", "effectColor": INK + "c0", "effectDistance": [2, 2]}


def write(path, content):
    target = ASSETS / path
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(content if isinstance(content, bytes) else content.encode())


def spell(value, indent=""):
    """JSON that keeps on one line whatever fits there."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(indent + flat) <= 150 or not isinstance(value, (dict, list)):
        return flat
    inner = indent + "  "
    if isinstance(value, list):
        return "[\n" + ",\n".join(inner + spell(item, inner) for item in value) + f"\n{indent}]"
    return "{\n" + ",\n".join(f'{inner}"{key}": {spell(item, inner)}' for key, item in value.items()) + f"\n{indent}}}"


def write_json(path, value):
    write(path, spell(value) + "\n")


def write_panel(panel):
    write_json(f"Bundles/ui/{panel['name'].lower()}/{panel['name']}.json", panel)


def _place(low, high, pivot, position, size):
    return {"type": "RectTransform", "anchorMin": low, "anchorMax": high, "pivot": pivot, "anchoredPosition": position,
            "sizeDelta": size}


def at(anchor, x, y, width, height):
    """Its own `anchor` point lies (x, y) from the parent's."""
    return _place(anchor, anchor, anchor, (x, y), (width, height))


def fill(left=0, bottom=0, right=0, top=0):
    return _place((0, 0), (1, 1), MIDDLE, ((left - right) / 2, (bottom - top) / 2), (-left - right, -bottom - top))


def across(anchor, y, height, margin=0):
    """As wide as the parent, at its TOP, MIDDLE or BOTTOM."""
    return _place((0, anchor[1]), (1, anchor[1]), anchor, (0, y), (-2 * margin, height))


def node(name, *components, children=(), **fields):
    """A component may also be a list of them."""
    flat = [each for given in components for each in (given if isinstance(given, list) else [given])]
    parts = {"name": name, **fields, "components": flat, "children": list(children)}
    return {key: value for key, value in parts.items() if value not in (None, [])}


def change(*components, name=None, **fields):
    """An entry of an instance's `overrides`."""
    return node(name, *components, **fields)


def instance(template, name, *components, **fields):
    return node(name, *components, template="@ui/common/" + template, **fields)


def sprite(name):
    return "@ui/common/Look:" + name


def image(name, **fields):
    return {"type": "Image", "sprite": sprite(name), "raycastTarget": False, **fields}


def sliced(name, **fields):
    return image(name, imageType="Sliced", **{"raycastTarget": True, **fields})


def text(words="", size=38, color=CREAM, alignment="MiddleCenter", **fields):
    return {"type": "Text", "text": words, "fontSize": size, "color": color, "alignment": alignment,
            "verticalOverflow": "Overflow", "raycastTarget": False, **fields}


def localized(text_id):
    """Fills the text beside it from the language's table, also when the language changes."""
    return {"type": "LocalizedText", "LocalizedId": text_id, "OnlyRunOnce": False}


def call(method, target="#", **argument):
    return [{"target": target, "method": method, **argument}]


def button(name, place, text_id, colour="Gold", *components):
    """`colour` is Gold, Blue, Green or Red. A click calls the panel's, or in a row the list's, On<name>Click, unless
    `components` give the button other calls."""
    return instance("Button", name, place, {"type": "Image", "sprite": sprite("Button" + colour)}, *components,
                    overrides={"Label": change(localized(text_id))})


def window(name, title_id, width, height, *children):
    """A whole panel: a titled window over a veil, with `children` in its body."""
    return instance("Window", name, overrides={
        "WindowNode": change(at(MIDDLE, 0, 0, width, height)),
        "WindowNode/Ribbon/TitleTxt": change(localized(title_id)),
        "WindowNode/Body": change(children=children)})

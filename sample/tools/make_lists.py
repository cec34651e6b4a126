#!/usr/bin/env python3
"""Writes the panels Ranking, Bag and Chat, which show long lists through the virtual views, and the portraits that
the ranking draws in circles."""

import math

from make_gallery import face, write_png
from panel_kit import *

ROUTER = {"type": "UIControl"}
HIT_AREA = {"type": "Image", "color": "#00000000"}
FACE_SIZE = (96, 128)
FACES = [((250, 205, 160, 255), (225, 60, 70, 255), 1.1), ((200, 150, 110, 255), (70, 150, 225, 255), 0.8),
         ((240, 190, 150, 255), (90, 170, 90, 255), 1.3), ((160, 110, 80, 255), (230, 170, 60, 255), 1.0),
         ((255, 215, 180, 255), (150, 90, 200, 255), 0.9), ((215, 165, 125, 255), (60, 60, 70, 255), 1.2)]


def write_faces():
    """Six portraits side by side: a face over a coat, on a sky."""
    width, height = FACE_SIZE

    def paint(x, y):
        index = min(int(x // width), len(FACES) - 1)
        skin, coat, smile = FACES[index]
        local = x - index * width
        head = face((local - 48) / 30, (y - 88) / 30, skin, smile)
        if head[3]:
            return head
        if math.hypot((local - 48) / 42, y / 60) < 1:
            return coat
        return (60 + int(y / 3), 110 + int(y / 2), 190, 255)

    sprites = {f"Face{index}": {"rect": [index * width, 0, width, height]} for index in range(len(FACES))}
    write_png("Bundles/ui/ranking/Faces", width * len(FACES), height, paint, sprites=sprites)


def faces():
    """Lets a script choose the portrait by its place."""
    return {"type": "SpriteSet", "dataList": [f"@ui/ranking/Faces:Face{index}" for index in range(len(FACES))]}


def bold(size, color=CREAM, **fields):
    return [text(size=size, color=color, fontStyle="Bold", **fields), OUTLINE]


def routed_button(name, place, *components, children=()):
    return node(name, place, *components, {"type": "Button", "onClick": call("OnButtonClick")}, ROUTER, children=children)


def virtual_list(name, place, controller, view, *items, **scroll):
    """A list object with its scroll view, its virtual view and its controller; `items` are the templates."""
    return node(name, place, HIT_AREA, {"type": "RectMask2D"},
                {"type": "ScrollRect", "content": f"#{name}Content", "horizontal": False, **scroll}, view, controller,
                children=[node("Content", fill(), id=f"{name}Content", children=items)])


def rank_row(name, mine):
    """A row of the ranking. The player's own is taller and brighter, and its name wraps rather than being cut."""
    portrait = {"type": "LImage", "sprite": "@ui/ranking/Faces:Face0", "m_UsePolyMesh": False,
                "m_ShapeType": "Circle", "m_ShapeAnchors": "Top", "m_ShapeScale": 0.9, "raycastTarget": False}
    height, name_fields = (196, {"horizontalOverflow": "Wrap"}) if mine else \
        (132, {"horizontalOverflow": "Overflow"})
    return node(name, across(TOP, 0, height), {"type": "LoopListViewItem"}, sliced("RowBright" if mine else "Row"),
                children=[
        node("MedalImg", at(LEFT, 20, 0, 84, 84), image("Medal")),
        node("RankTxt", at(LEFT, 4, 0, 116, 84), bold(36, GOLD if mine else CREAM, horizontalOverflow="Overflow")),
        node("Ring", at(LEFT, 130, 0, 108, 108), image("Disc", color="#e8c26a" if mine else "#2f5f9e"), children=[
            node("FaceImg", fill(6, 6, 6, 6), portrait, faces())]),
        node("NameTxt", fill(262, 60, 280, 14),
             bold(30 if mine else 36, alignment="LowerLeft" if mine else "MiddleLeft", supportRichText=False, **name_fields)),
        node("AllianceTxt", fill(262, 14, 280, height - 66), text(size=28, color=MUTED, alignment="MiddleLeft")),
        node("PowerTxt", at(RIGHT, -136, 0, 220, 60), bold(34, GOLD, alignment="MiddleRight")),
        routed_button("ProfileBtn", at(RIGHT, -20, 0, 96, 96), image("ButtonRound", raycastTarget=True),
                      children=[node("Icon", fill(22, 22, 22, 22), image("Search"))])])


def ranking():
    view = {"type": "VirtualListView", "itemSpacing": 8}
    controller = {"type": "LoopListViewController", "mLoopListViewInitParam": {"itemDefaultSize": 140}}
    return window("Ranking", "rank_title", 980, 1500,
                  node("MeTxt", across(TOP, 0, 60), text(size=32, color=MUTED, alignment="MiddleLeft", horizontalOverflow="Overflow")),
                  virtual_list("RankListView", fill(top=80, bottom=150), controller, view,
                               rank_row("LoopListItem", False), rank_row("MeLoopListItem", True)),
                  button("TopBtn", at(BOTTOM_LEFT, 40, 10, 400, 112), "rank_top", "Blue"),
                  button("MeBtn", at(BOTTOM_RIGHT, -40, 10, 400, 112), "rank_me", "Green"))


def bag():
    # The picked stack's gold rim lies behind it and shows round its edge, so that its icon and count stay readable.
    cell = node("LoopGridItem", at(TOP_LEFT, 0, 0, 192, 192), {"type": "LoopGridItem"}, children=[
        node("PickedImg", fill(-8, -8, -8, -8), sliced("Round", color="#ffd979", raycastTarget=False), active=False),
        routed_button("SlotBtn", fill(), sliced("Slot", raycastTarget=True), children=[
            node("IconImg", fill(28, 34, 28, 22), image("Gold")),
            node("CountTxt", fill(10, 10, 18, 8), bold(32, alignment="LowerRight"))])])
    # Four columns fill the view's 852 units with even margins, wide enough for the rim.
    view = {"type": "VirtualGridView", "fixedColumnCount": 4, "itemSize": [192, 192], "itemSpacing": [16, 16],
            "padding": [18, 18, 18, 18]}
    # How full the bag is, as a bar that writes its numbers over itself.
    slots = [node("SlotsLabel", at(BOTTOM_LEFT, 10, 24, 200, 60), text(size=32, color=MUTED, alignment="MiddleLeft"),
                  localized("bag_slots")),
             instance("Bar", "CapacityObj", at(BOTTOM_RIGHT, -10, 30, 640, 48),
                      {"type": "UIObjectBar", "sliderComponent": "#CapacityObj", "textComponent": "#Amount"},
                      children=[node("Amount", fill(), bold(30))])]
    return window("Bag", "bag_title", 940, 1420,
                  virtual_list("BagGridView", fill(top=0, bottom=200), {"type": "LoopGridViewController"}, view, cell),
                  node("DetailTxt", across(BOTTOM, 100, 90), bold(38, alignment="MiddleCenter")), *slots)


EMOJI_MATERIAL = "@Resources/Emoji/Material"
PHRASE_WIDTH = 300


def chat_line(name, side, row):
    """A line of the chat with the speaker's face at the `side`, LEFT or RIGHT. Its words wrap, and the script makes
    the line as tall as they need. A line with a link stays on one line, since the link's markup, which it hides, would
    take room in the wrapping."""
    align, near = ("MiddleLeft", TOP_LEFT) if side == LEFT else ("MiddleRight", TOP_RIGHT)

    def words(bottom, top):
        return fill(116, bottom, 24, top) if side == LEFT else fill(24, bottom, 116, top)

    # The speaker's name keeps to the top of a line that grows.
    speaker = {"type": "RectTransform", "anchorMin": (0, 1), "anchorMax": (1, 1), "pivot": TOP,
               "anchoredPosition": (46 if side == LEFT else -46, -12), "sizeDelta": (-140, 46)}

    return node(name, across(TOP, 0, 150), {"type": "LoopListViewItem"}, sliced(row), children=[
        node("Ring", at(near, 16 if side == LEFT else -16, -16, 80, 80), image("Disc", color="#2f5f9e"), children=[
            node("FaceImg", fill(4, 4, 4, 4), {"type": "LImage", "sprite": "@ui/ranking/Faces:Face1", "m_UsePolyMesh": False,
                                               "m_ShapeType": "Circle", "m_ShapeAnchors": "Top", "raycastTarget": False},
                 faces())]),
        node("SpeakerTxt", speaker, text(size=28, color=GOLD, alignment=align, supportRichText=False)),
        *([routed_button("TranslateBtn", at(TOP_RIGHT, -16, -8, 240, 56), HIT_AREA, children=[
            node("TranslateTxt", fill(), text(size=28, color="#6cb8f5", alignment="MiddleRight"))])] if side == LEFT else []),
        node("BodyHypertext", words(14, 58),
             {"type": "EmojiText", "fontSize": 34, "color": CREAM, "alignment": "UpperLeft", "raycastTarget": False,
              "horizontalOverflow": "Wrap", "verticalOverflow": "Overflow", "material": EMOJI_MATERIAL}),
        node("LinkTxt", words(14, 58),
             {"type": "RegexHypertext", "fontSize": 34, "color": CREAM,
              "alignment": "UpperLeft" if side == LEFT else "UpperRight", "horizontalOverflow": "Overflow"})])


def phrases(y, height):
    """A strip of ready phrases that scrolls sideways. Each phrase is as wide as the others, since the strip moves to
    a phrase by its number, and the rows colour themselves in turn."""
    chip = node("PhraseScrollItem", at(LEFT, 0, 0, PHRASE_WIDTH, height), {"type": "ScrollItem"},
                {"type": "SetBgImageCtrl", "_oddSprite": "#OddImg", "_evenSprite": "#EvenImg"}, active=False, children=[
        node("OddImg", fill(6, 10, 6, 10), sliced("RowBright", raycastTarget=False)),
        node("EvenImg", fill(6, 10, 6, 10), sliced("Row", raycastTarget=False)),
        routed_button("PhraseBtn", fill(), HIT_AREA),
        node("PhraseHypertext", fill(16, 10, 16, 10),
             {"type": "EmojiText", "fontSize": 28, "color": CREAM, "alignment": "MiddleCenter", "raycastTarget": False,
              "horizontalOverflow": "Overflow", "material": EMOJI_MATERIAL})])
    # The strip moves its content along x and sets y to the content's local y, which is its anchored y only while
    # both have their anchor and pivot at the strip's own pivot.
    content = node("PhraseContent", at(LEFT, 0, 0, 0, height),
                   {"type": "HorizontalLayoutGroup", "childAlignment": "MiddleLeft", "childControlWidth": False,
                    "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False},
                   {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"})
    strip = node("PhraseScroll", {**across(BOTTOM, y + height / 2, height), "pivot": LEFT, "sizeDelta": (-110, height)},
                 HIT_AREA, {"type": "RectMask2D"},
                 {"type": "ScrollRect", "content": "#PhraseContent", "viewport": "#PhraseScroll", "horizontal": True,
                  "vertical": False}, {"type": "ScrollRectController"}, children=[content, chip])
    more = instance("IconButton", "MoreBtn", at(BOTTOM_RIGHT, 0, y + (height - 100) / 2, 100, 100),
                    {"type": "Image", "sprite": sprite("ButtonRound")},
                    overrides={"Icon": change(fill(22, 22, 22, 22), image("Arrow"), rotation=[0, 0, 90])})
    return [strip, more]


def chat():
    view = {"type": "VirtualListView", "itemSpacing": 6}
    controller = {"type": "LoopListViewController", "mLoopListViewInitParam": {"itemDefaultSize": 150}}
    # The panel hears each change of what is written, and counts it against the limit.
    field = instance("InputField", "MessageInputField", at(BOTTOM_LEFT, 0, 20, 620, 100),
                     {"type": "InputField", "characterLimit": 200,
                      "onValueChanged": call("OnInputValueChange", "#Chat", object="#")},
                     overrides={"Placeholder": change(localized("chat_placeholder"))})
    # The player's own lines stand on the other side, on rows of their own.
    lines = virtual_list("ChatListView", fill(top=24, bottom=330), controller, view,
                         chat_line("LoopListItem", LEFT, "Row"), chat_line("MineLoopListItem", RIGHT, "RowBright"))
    return window("Chat", "chat_title", 980, 1500, lines, *phrases(204, 110),
                  node("WarnTxt", across(BOTTOM, 150, 54), text(size=30, color="#ff7a66")),
                  node("LengthTxt", at(BOTTOM_LEFT, 0, 122, 620, 30), text(size=24, color=MUTED, alignment="MiddleRight")),
                  field, button("SendBtn", at(BOTTOM_RIGHT, 0, 20, 260, 100), "chat_send", "Green"))


if __name__ == "__main__":
    write_faces()
    for each in (ranking(), bag(), chat()):
        write_panel(each)

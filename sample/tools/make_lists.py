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


def virtual_list(name, place, controller, view, item, **scroll):
    """A list object with its scroll view, its virtual view and its controller; `item` is the template."""
    return node(name, place, HIT_AREA, {"type": "RectMask2D"},
                {"type": "ScrollRect", "content": f"#{name}Content", "horizontal": False, **scroll}, view, controller,
                children=[node("Content", fill(), id=f"{name}Content", children=[item])])


def ranking():
    portrait = {"type": "LImage", "sprite": "@ui/ranking/Faces:Face0", "m_UsePolyMesh": False,
                "m_ShapeType": "Circle", "m_ShapeAnchors": "Top", "m_ShapeScale": 0.9, "raycastTarget": False}
    row = node("LoopListItem", across(TOP, 0, 132), {"type": "LoopListViewItem"}, sliced("Row"), children=[
        node("MedalImg", at(LEFT, 20, 0, 84, 84), image("Medal")),
        node("RankTxt", at(LEFT, 4, 0, 116, 84), bold(36, horizontalOverflow="Overflow")),
        node("Ring", at(LEFT, 130, 0, 108, 108), image("Disc", color="#2f5f9e"), children=[
            node("FaceImg", fill(6, 6, 6, 6), portrait, faces())]),
        node("NameTxt", fill(262, 60, 280, 14), bold(36, alignment="MiddleLeft", supportRichText=False)),
        node("AllianceTxt", fill(262, 14, 280, 66), text(size=28, color=MUTED, alignment="MiddleLeft")),
        node("PowerTxt", at(RIGHT, -136, 0, 220, 60), bold(34, GOLD, alignment="MiddleRight")),
        routed_button("ProfileBtn", at(RIGHT, -20, 0, 96, 96), image("ButtonRound", raycastTarget=True),
                      children=[node("Icon", fill(22, 22, 22, 22), image("Search"))])])
    view = {"type": "VirtualListView", "itemSpacing": 8}
    controller = {"type": "LoopListViewController", "mLoopListViewInitParam": {"itemDefaultSize": 140}}
    return window("Ranking", "rank_title", 980, 1500,
                  node("MeTxt", across(TOP, 0, 60), text(size=32, color=MUTED, alignment="MiddleLeft")),
                  virtual_list("RankListView", fill(top=80, bottom=150), controller, view, row),
                  button("TopBtn", at(BOTTOM_LEFT, 40, 10, 400, 112), "rank_top", "Blue"),
                  button("MeBtn", at(BOTTOM_RIGHT, -40, 10, 400, 112), "rank_me", "Green"))


def bag():
    cell = node("LoopGridItem", at(TOP_LEFT, 0, 0, 200, 200), {"type": "LoopGridItem"}, children=[
        routed_button("SlotBtn", fill(), sliced("Slot", raycastTarget=True), children=[
            node("IconImg", fill(28, 34, 28, 22), image("Gold")),
            node("CountTxt", fill(10, 10, 18, 8), bold(32, alignment="LowerRight"))]),
        node("PickedImg", fill(-6, -6, -6, -6), sliced("Field", color="#ffd979", raycastTarget=False), active=False)])
    view = {"type": "VirtualGridView", "fixedColumnCount": 4, "itemSize": [200, 200], "itemSpacing": [16, 16],
            "padding": [10, 10, 10, 10]}
    return window("Bag", "bag_title", 940, 1420,
                  virtual_list("BagGridView", fill(top=0, bottom=130), {"type": "LoopGridViewController"}, view, cell),
                  node("DetailTxt", across(BOTTOM, 20, 90), bold(38, alignment="MiddleCenter")))


def chat():
    line = node("LoopListItem", across(TOP, 0, 150), {"type": "LoopListViewItem"}, sliced("Row"), children=[
        node("Ring", at(TOP_LEFT, 16, -16, 80, 80), image("Disc", color="#2f5f9e"), children=[
            node("FaceImg", fill(4, 4, 4, 4), {"type": "LImage", "sprite": "@ui/ranking/Faces:Face1", "m_UsePolyMesh": False,
                                               "m_ShapeType": "Circle", "m_ShapeAnchors": "Top", "raycastTarget": False},
                 faces())]),
        node("SpeakerTxt", fill(116, 96, 24, 12), text(size=28, color=GOLD, alignment="MiddleLeft", supportRichText=False)),
        routed_button("TranslateBtn", at(TOP_RIGHT, -16, -8, 240, 56), HIT_AREA, children=[
            node("TranslateTxt", fill(), text(size=28, color="#6cb8f5", alignment="MiddleRight"))]),
        node("BodyHypertext", fill(116, 14, 24, 58),
             {"type": "EmojiText", "fontSize": 34, "color": CREAM, "alignment": "MiddleLeft", "raycastTarget": False,
              "horizontalOverflow": "Overflow", "material": "@Resources/Emoji/Material"}),
        node("LinkTxt", fill(116, 14, 24, 58),
             {"type": "RegexHypertext", "fontSize": 34, "color": CREAM, "alignment": "MiddleLeft",
              "horizontalOverflow": "Overflow"})])
    view = {"type": "VirtualListView", "itemSpacing": 6}
    controller = {"type": "LoopListViewController", "mLoopListViewInitParam": {"itemDefaultSize": 150}}
    field = instance("InputField", "MessageInputField", at(BOTTOM_LEFT, 0, 20, 620, 100),
                     {"type": "InputField", "characterLimit": 60},
                     overrides={"Placeholder": change(localized("chat_placeholder"))})
    return window("Chat", "chat_title", 980, 1500,
                  virtual_list("ChatListView", fill(top=24, bottom=210), controller, view, line),
                  node("WarnTxt", across(BOTTOM, 136, 60), text(size=30, color="#ff7a66")),
                  field, button("SendBtn", at(BOTTOM_RIGHT, 0, 20, 260, 100), "chat_send", "Green"))


if __name__ == "__main__":
    write_faces()
    for each in (ranking(), bag(), chat()):
        write_panel(each)

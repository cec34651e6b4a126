#!/usr/bin/env python3
"""Writes the battle editor's scene, Scenes/BattleEditor.json, and the small hero icons that its places show,
Bundles/icon/smallheroicon."""

from editor_look import (ACCENT, BAR, BUTTON, CLEAR, DANGER, FIELD, FIT_HEIGHT, GOLD, INK, MUTED, PANEL, UI_LAYER, box,
                         button, canvas, column, fill, instance, node, part, plate, top_strip, words, write_json)

HEROES = {1001: ("Knight", "#3b67c4"), 1002: ("Archer", "#3c9a52"), 1003: ("Mage", "#8a4cc0")}
STAR_COLORS = {**{n: "#ffc85a" for n in range(1, 6)}, **{n: "#d070ff" for n in range(6, 10)}, 10: "#ff5a4a"}


def icon(rank, hero_type):
    name, color = HEROES[hero_type]

    def star(number):
        place = (number - 1) % 5 if number < 10 else 2
        return node(f"Star{number}Obj", box((0.5, 0), (place - 2) * 30, 6, 24, 24),
                    part("Image", sprite="@Resources/Editor/Plate", color=STAR_COLORS[number]), active=False)

    return node(f"heroIcon_small_rank{rank}_{hero_type}", part("RectTransform", sizeDelta=[210, 210]),
                plate(color, "Card"), children=[
                    node("Portrait", box((0.5, 0.5), 0, 14, 120, 120), plate("#ffffff30"), children=[
                        node("Initial", fill(), words(name[0], 64, INK, "MiddleCenter", fontStyle="Bold"))]),
                    node("Rank", box((1, 1), -8, -6, 60, 28), words(f"R{rank}", 16, GOLD, "MiddleRight")),
                    node("nameTxt", top_strip(30, 6, 12, 60), words("", 16, INK)),
                    node("layerLv", box((0, 0), 10, 34, 90, 26), children=[
                        node("lvTxt", fill(), words("", 16, INK))]),
                    node("layerStar", fill(), children=[star(n) for n in range(1, 11)]),
                ])


def slot():
    """A place of the picker: the add button while empty, the icon and its buttons while it holds a hero."""
    fields = [("HeroRankInput", "阶"), ("HeroStarInput", "星"), ("HeroLevelInput", "等级")]
    menu = node("HeroMenuPanel", box((0.5, 0.5), 0, 0, 210, 100), plate(BUTTON), children=[
        node(f"Row{i}", box((0, 1), 10, -4 - i * 31, 190, 30), children=[
            node("Label", box((0, 0.5), 0, 0, 60, 30), words(text, 15, MUTED)),
            instance("Input", name, box((1, 0.5), 0, 0, 120, 27))])
        for i, (name, text) in enumerate(fields)])
    has_hero = node("HasHeroObject", fill(), children=[
        node("HeroIconNode", box((0.5, 0.5), 0, 20, 210, 210)),
        button("HeroMenuBtn", "设置", box((0, 0), 8, 8, 98, 30)),
        button("DeleteHeroBtn", "移除", box((1, 0), -8, 8, 98, 30), DANGER),
    ])
    add = button("AddHeroBtn", "+ 添加英雄", box((0.5, 0.5), 0, 0, 180, 60), ACCENT)
    item = part("UISelectHero_HeroItem", HasHeroObject="#HasHeroObject", AddHeroBtn="#AddHeroBtn",
                HeroIconNode="#HeroIconNode", HeroMenuBtn="#HeroMenuBtn", DeleteHeroBtn="#DeleteHeroBtn",
                HeroMenuPanel="#HeroMenuPanel", HeroRankInput="#HeroRankInput", HeroStarInput="#HeroStarInput",
                HeroLevelInput="#HeroLevelInput")
    return node("TempLateUIHeroItem", part("RectTransform", sizeDelta=[226, 264]), plate("#ffffff", "Card"), item,
                active=False, children=[has_hero, add, menu])


def side(name, title, y):
    row = node(name, box((0.5, 0.5), 0, 0, 1230, 264),
               part("HorizontalLayoutGroup", spacing=20, childControlWidth=False, childControlHeight=False,
                    childAlignment="MiddleCenter"))
    return node(f"{name}Side", box((0.5, 0), 0, y, 1560, 290), plate(PANEL), children=[
        node("Title", box((0, 0.5), 16, 0, 140, 40), words(title, 20, GOLD)), row])


def toggle_with(name, text, x):
    return node(f"{name}Row", box((0, 0.5), x, 0, 190, 36), children=[
        instance("Toggle", name, box((0, 0.5), 0, 0, 28, 28)),
        node("Label", box((0, 0.5), 36, 0, 150, 36), words(text, 15, INK))])


def bar():
    """The editor's own bar. It is no part of the picker, so that it stays while a battle plays: the automatic mode
    can then be switched off, and the line at its right keeps the last battle's end in view."""
    url = instance("Input", "UrlField", box((1, 0.5), -16, 0, 330, 36))
    return node("Bar", top_strip(60), plate(BAR), children=[
        node("Title", box((0, 0.5), 16, 0, 200, 40), words("战斗编辑器", 22, GOLD)),
        button("RandomHeroesButton", "随机英雄", box((0, 0.5), 220, 0, 130, 40)),
        button("PlayBattleButton", "开始战斗", box((0, 0.5), 360, 0, 130, 40), ACCENT),
        toggle_with("AutoRunToggle", "自动连续战斗", 510),
        button("LoadResourceButton", "播放内置战报", box((0, 0.5), 700, 0, 140, 40)),
        node("BattleStatus", box((0, 0.5), 856, 0, 240, 36), words("", 15, GOLD)),
        node("UrlLabel", box((1, 0.5), -356, 0, 150, 36), words("请求地址(可空)", 15, MUTED, "MiddleRight")),
        url,
    ])


def picker():
    select = part("UISelectHero", TempLateUIHeroItem="#TempLateUIHeroItem", PlayerHeroNode="#PlayerHeroNode",
                  EnemyHeroNode="#EnemyHeroNode", PlayBattleButton="#PlayBattleButton", AutoRunToggle="#AutoRunToggle",
                  LoadResourceButton="#LoadResourceButton", InputField="#UrlField",
                  RandomHeroesButton="#RandomHeroesButton", StatusText="#BattleStatus")
    return node("UISelectHero", fill(), select, children=[
        side("PlayerHeroNode", "我方 A", 440), side("EnemyHeroNode", "敌方 B", 100), slot()])


def battle_view():
    """The log of every battle since the editor started, under the bar; it stays after a battle until it is closed or
    the next one begins."""
    lines = node("Lines", top_strip(0), column(0, (0, 0, 4, 4)), FIT_HEIGHT, children=[
        node("Log", part("RectTransform"), words("", 17, INK, "UpperLeft", horizontalOverflow="Wrap"))])
    handle = node("Handle", fill(), plate("#8592ab99"))
    scroll_bar = node("Bar", fill(-6, low=(1, 0)), part("Scrollbar", direction="BottomToTop", handleRect="#/Handle"),
                      children=[handle])
    scroll = part("ScrollRect", content="#/View/Lines", viewport="#/View", verticalScrollbar="#/Bar",
                  horizontal=False, movementType="Clamped")
    log = node("LogScroll", fill(24, 20, 20, 60), part("Image", color=CLEAR), scroll,
               children=[node("View", fill(right=12), part("RectMask2D"), children=[lines]), scroll_bar])
    return node("BattleView", fill(top=60), plate("#000000b0"), active=False, children=[
        node("Window", box((0.5, 0.5), 0, 0, 1000, 760), plate(PANEL), children=[
            node("Heading", top_strip(44, 8, 20, 160), words("战斗过程", 22, GOLD)),
            button("CloseButton", "关闭", box((1, 1), -16, -10, 110, 36)),
            log])])


def scene():
    controller = part("HeroBattleEditorController", UiSelectHero="#UISelectHero", BattleScene="HB_Church")
    ui = node("BattleEditorCanvas", *canvas(renderMode="ScreenSpaceCamera", worldCamera="#EditorCamera"),
              layer=UI_LAYER, children=[picker(), battle_view(), bar()])
    camera = node("EditorCamera", part("Camera", orthographic=True, clearFlags="SolidColor",
                                       backgroundColor="#2a3142", cullingMask=32), position=[0, -2000, 0])
    return {"objects": [node("BattleEditor", controller), camera, ui]}


if __name__ == "__main__":
    write_json("Scenes/BattleEditor", scene())
    for hero_type in HEROES:
        for rank in (1, 2, 3):
            written = icon(rank, hero_type)
            write_json(f"Bundles/icon/smallheroicon/{written['name']}", written)

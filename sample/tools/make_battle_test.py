#!/usr/bin/env python3
"""Writes the battle test scene, Scenes/BattleTest.json: a timeline battle of three heroes in four places, which the
scripts' "HeroBattlePlayer" runs from the sample's battle description, with its buttons, and a curve to try flights."""

import math

from editor_look import (ACCENT, BAR, BUTTON, GOLD, INK, MUTED, UI_LAYER, box, button, canvas, node, part, plate,
                         top_strip, words, write_json)

HEROES = {"Knight": "#3b67c4", "Archer": "#3c9a52", "Mage": "#8a4cc0"}
CAMERA_AT, CAMERA_TILT = (0, 3.2, -9), 12
# The depth of the heroes in front, whose labels keep the plain scale.
FRONT_ROW = -0.6


def material(color):
    return {"type": "Material", "shader": "@Engine/Shaders/Lit", "colors": {"_Color": color}}


def shape(name, mesh, position, scale, color):
    return node(name, part("MeshFilter", mesh=f"@Engine/Meshes/{mesh}"),
                part("MeshRenderer", materials=[material(color)]), position=position, scale=scale)


def hero(name, hp):
    swing = {"curves": [{"path": "Body", "property": "localRotation",
                         "keys": [[0, 0, 0, 0], [0.15, 25, 0, 0], [0.4, 0, 0, 0]]}]}
    # The dead fall backwards from their feet and stay down: the state has no way back by itself.
    fall = {"curves": [{"path": "Body", "property": "localRotation", "keys": [[0, 0, 0, 0], [0.35, -82, 0, 0]]}]}
    animator = part("Animator", controller={"layers": [{"states": [
        {"name": "Idle"}, {"name": "Attack", "clip": swing, "transitions": [{"to": "Idle"}]},
        {"name": "Dead", "clip": fall}]}]})
    battle_hero = part("BattleHero", _HPValue=hp, _HPMaxValue=hp, _nodeNames=["hit", "head"],
                       _nodes=[f"#{name}Hit", f"#{name}Head"])
    return node(name, animator, battle_hero, children=[
        node("Body", children=[
            shape("Torso", "Cylinder", [0, 0.75, 0], [0.7, 0.75, 0.45], HEROES[name]),
            shape("Head", "Sphere", [0, 1.75, 0], [0.5, 0.5, 0.5], "#f0c8a0")]),
        node(f"{name}Hit", position=[0, 1.1, 0]), node(f"{name}Head", position=[0, 2.3, 0])])


def slot(name, team, position, x, z, who=None, hp=0):
    tester = part("HeroTester", _battleController="#Battle", _battleTester="#Battle")
    return node(name, part("HeroSlot", heroTeam=team, heroPosition=position), tester, position=[x, 0, z],
                rotation=[0, 90 if team == "Player" else -90, 0], children=[hero(who, hp)] if who else [])


def label(name, x, z, y=2.35):
    # A little over the crown of the head (2.0), and scaled with its depth before the camera, so that the label of a
    # hero further back reads as large as the others.
    tilt = math.radians(CAMERA_TILT)
    depth = (y - CAMERA_AT[1]) * -math.sin(tilt) + (z - CAMERA_AT[2]) * math.cos(tilt)
    front = (y - CAMERA_AT[1]) * -math.sin(tilt) + (FRONT_ROW - CAMERA_AT[2]) * math.cos(tilt)
    size = round(0.01 * depth / front, 5)
    return node(name, part("RectTransform", sizeDelta=[320, 60]), part("Canvas", renderMode="WorldSpace"),
                position=[x, y, z], scale=[size, size, size],
                children=[node("Text", part("RectTransform", sizeDelta=[320, 60]),
                               words("", 16, INK, "MiddleCenter", fontStyle="Bold"))])


def curve():
    points = [node(f"P{i}", position=p) for i, p in enumerate([[-2.5, 0.3, 2.5], [-1.2, 3.5, 2.5], [1.2, 3.5, 2.5], [2.5, 0.3, 2.5]])]
    flyer = shape("Flyer", "Sphere", [-2.5, 0.3, 2.5], [0.3, 0.3, 0.3], "#ffb040")
    flyer["components"].append(part("DoBezierTest", p0="#P0", p1="#P1", p2="#P2", p3="#P3", duration=1.5))
    return node("Curve", children=[*points, flyer])


def controls():
    buttons = [("LoadButton", "载入战斗", "#Battle", "Load", BUTTON), ("RunButton", "开始战斗", "#Battle", "RunBattle", ACCENT),
               ("ClearButton", "清除", "#Battle", "Clear", BUTTON), ("CurveButton", "曲线测试", "#Flyer", "Test", BUTTON)]
    bar = node("Bar", top_strip(60), plate(BAR), children=[
        node("Title", box((0, 0.5), 16, 0, 200, 40), words("战斗测试", 22, GOLD)),
        *[button(name, text, box((0, 0.5), 200 + i * 150, 0, 140, 40), color,
                 part("Button", onClick=[{"target": target, "method": method}]))
          for i, (name, text, target, method, color) in enumerate(buttons)],
    ])
    status = node("BattleStatus", box((0.5, 0), 0, 30, 1200, 44), words("", 20, INK, "MiddleCenter"))
    hint = node("Hint", box((1, 0.5), -16, 0, 560, 40), words("我方在左，敌方在右；空的位置不参战", 14, MUTED, "MiddleRight"))
    bar["children"].append(hint)
    return node("BattleTestCanvas", *canvas(renderMode="ScreenSpaceCamera", worldCamera="#UICamera"), layer=UI_LAYER,
                children=[bar, status])


def scene():
    battle = node("Battle", part("HeroBattleSceneTest", luaBattleFile="@Resources/GuideHeroBattleReport"),
                  part("HeroBattleController", _slotList=["#A1", "#A2", "#B1", "#B2"], _camera="#SceneCamera",
                       _nodeNameList=["1_center", "2_center"], _nodeList=["#A1", "#B1"]),
                  children=[slot("A1", "Player", 1, -1.8, -0.6, "Knight", 1900), slot("A2", "Player", 2, -3.6, 1.2, "Mage", 1900),
                            slot("B1", "Enemy", 1, 1.8, -0.6, "Archer", 1700), slot("B2", "Enemy", 2, 3.6, 1.2)])
    # Each at the same height over its hero, so that every label sits alike.
    labels = node("Labels", children=[label("Label11", -1.8, -0.6), label("Label12", -3.6, 1.2), label("Label21", 1.8, -0.6)])
    camera = node("SceneCamera", part("Camera", isMain=True, fieldOfView=38, clearFlags="SolidColor",
                                      backgroundColor="#2a3142", cullingMask=1), position=list(CAMERA_AT),
                  rotation=[CAMERA_TILT, 0, 0])
    sun = node("Light", part("Light", color="#fff4e0", intensity=1.1), rotation=[50, -30, 0])
    # Wide and deep enough to reach the window's lower edge and its sides, whatever the window's shape.
    ground = shape("Ground", "Plane", [0, 0, 6], [4, 1, 2.4], "#4a5a48")
    ui_camera = node("UICamera", part("Camera", orthographic=True, depth=100, clearFlags="Depth", cullingMask=32),
                     position=[0, -1000, 0])
    return {"objects": [battle, labels, curve(), camera, sun, ground, ui_camera, controls()]}


if __name__ == "__main__":
    write_json("Scenes/BattleTest", scene())

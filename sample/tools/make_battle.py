#!/usr/bin/env python3
"""Writes what the sample's battle reports show: heroes of simple shapes that move by their animators, the effects of
their skills, the numbers and tips that pop over them, their bars, the arena and the battle panel."""

import math

from make_gallery import CLEAR, write_png
from make_panels import bold, panel, BUTTON
from panel_kit import *

INK_RGBA = (26, 18, 32, 255)
TEAMS = {1: "#3f7fd6", 2: "#c8453c"}


def digit_picture(digit, fill_rgba):
    """A digit of seven bars, outlined in ink, in 40 x 60 pixels."""
    segments = {0: "abcdef", 1: "mn", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd", 6: "afgecd", 7: "abc",
                8: "abcdefg", 9: "abcdfg"}[digit]
    bars = {"a": (8, 50, 32, 56), "g": (8, 27, 32, 33), "d": (8, 4, 32, 10), "f": (5, 30, 11, 53),
            "b": (29, 30, 35, 53), "e": (5, 7, 11, 30), "c": (29, 7, 35, 30),
            # A one stands in the middle, so that it sits as close to its neighbours as the other digits.
            "m": (17, 30, 23, 53), "n": (17, 7, 23, 30)}

    def distance(x, y):
        nearest = 99
        for name in segments:
            left, bottom, right, top = bars[name]
            dx, dy = max(left - x, 0, x - right), max(bottom - y, 0, y - top)
            nearest = min(nearest, math.hypot(dx, dy))
        return nearest

    def paint(x, y):
        away = distance(x, y)
        return fill_rgba if away == 0 else INK_RGBA if away < 3.2 else CLEAR

    return paint


def write_digits():
    tones = {"Hit": (255, 244, 230, 255), "Heal": (120, 235, 110, 255), "Crit": (255, 196, 40, 255)}
    for tone, colour in tones.items():
        for digit in range(10):
            write_png(f"Bundles/icon/digits/{tone}{digit}", 40, 60, digit_picture(digit, colour))
    write_png("Bundles/character/effects/Dot", 64, 64, lambda x, y: (
        255, 255, 255, int(255 * max(0.0, 1 - math.hypot(x - 32, y - 32) / 32) ** 1.6)))


def pop_animator(rise=70, seconds=1.0, start=40, peak=1.35):
    """Pops up, rises from `start` above the head and fades out over the tip's second."""
    clip = {"curves": [
        {"path": "Pop", "property": "localScale", "keys": [[0, 0.3, 0.3, 1], [0.12, peak, peak, 1], [0.25, 1, 1, 1]]},
        {"path": "Pop", "property": "localPosition.y", "keys": [[0, start], [seconds, start + rise]]},
        {"path": "Pop", "component": "Engine.CanvasGroup", "property": "alpha", "keys": [[0, 1], [seconds * 0.7, 1],
                                                                                   [seconds, 0]]}]}
    return {"type": "Animator", "controller": {"layers": [{"states": [{"name": "Play", "clip": clip}]}]}}


def tip(name, *children, more=(), size=(400, 120), animator=None):
    return node(name, {"type": "RectTransform", "sizeDelta": list(size)}, {"type": "Billboard"}, {"type": "DmageTips"},
                animator or pop_animator(), *more, children=[
                    node("Pop", {"type": "RectTransform", "sizeDelta": list(size)}, {"type": "CanvasGroup"},
                         children=list(children))])


def number_tip(name, tone, big=False):
    size = [52, 78] if big else [40, 60]
    places = [node(f"Bit{place}", {"type": "RectTransform", "sizeDelta": size},
                   {"type": "Image", "sprite": f"@icon/digits/{tone}0", "raycastTarget": False})
              for place in range(5, 0, -1)]
    digits = node("Digits", fill(), {"type": "HorizontalLayoutGroup", "childAlignment": "MiddleCenter", "spacing": -6,
                                     "childControlWidth": False, "childControlHeight": False}, children=places)
    number = {"type": "ImageNumber", "bits": [f"#Bit{place}" for place in range(1, 6)],
              "sprites": [f"@icon/digits/{tone}{digit}" for digit in range(10)]}
    return tip(name, digits, more=[number])


def text_tip(name, size, color, words=""):
    return tip(name, node("Label", fill(), bold(size, color, horizontalOverflow="Overflow", text=words)))


def write_tips():
    bundle = "Bundles/icon/billboardbuttons"
    write_json(f"{bundle}/HitInfo.json", number_tip("HitInfo", "Hit"))
    write_json(f"{bundle}/ParHitInfo.json", number_tip("ParHitInfo", "Hit"))
    write_json(f"{bundle}/HealInfo.json", number_tip("HealInfo", "Heal"))
    write_json(f"{bundle}/CritHitInfo.json", number_tip("CritHitInfo", "Crit", big=True))
    write_json(f"{bundle}/MissInfo.json", text_tip("MissInfo", 44, "#c9d4e8", "MISS"))
    # A skill's name is one line that rises from above the health bar, which it would otherwise cover.
    write_json(f"{bundle}/BattleEffectName.json", tip(
        "BattleEffectName", node("Label", fill(), bold(36, GOLD)), size=(520, 60),
        animator=pop_animator(rise=56, start=84, peak=1.15)))
    bar = lambda name, colour: node(name, fill(4, 4, 4, 4), {"type": "Image", "color": colour, "imageType": "Filled",
                                                               "fillMethod": "Horizontal", "raycastTarget": False})
    write_json("Bundles/ui/battlestatus/HeroStatus.json", node(
        "HeroStatus", {"type": "RectTransform", "sizeDelta": [150, 22]}, {"type": "Billboard"},
        {"type": "Image", "color": "#1a1220d0", "raycastTarget": False},
        children=[bar("HPRedSlider", "#ff9a3c"), bar("HPSlider", "#5ee06a")]))


def material(colour, shader="@shader/Surface"):
    return {"type": "Material", "shader": shader, "colors": {"_Color": colour}}


def part(name, mesh, position, scale, look, rotation=None, children=(), bundle="character/look"):
    fields = {"position": position, "scale": scale}
    if rotation:
        fields["rotation"] = rotation
    return node(name, {"type": "MeshFilter", "mesh": f"@Engine/Meshes/{mesh}"},
                {"type": "MeshRenderer", "materials": [f"@{bundle}/{look}"]}, children=children, **fields)


LOOKS = {"Blue": TEAMS[1], "Red": TEAMS[2], "Skin": "#f0c8a0", "Green": "#6fa04a", "Steel": "#c9d2de",
         "Wood": "#8a5a2e", "Gold": "#e8b838", "White": "#f4f0e6", "Purple": "#7a4cc4", "Dark": "#3a3040"}

# Each hero: its team's look, and what it holds in its right hand (a child of "Arm", whose end is the node "Hand").
HEROES = {
    "Knight": ("Blue", "Skin", [part("Sword", "Cube", [0, 0.45, 0], [0.08, 0.9, 0.16], "Steel")], "Cube"),
    "Mage": ("Purple", "Skin", [part("Staff", "Cylinder", [0, 0.5, 0], [0.06, 0.6, 0.06], "Wood"),
                               part("Orb", "Sphere", [0, 1.1, 0], [0.22, 0.22, 0.22], "Gold")], "Cone"),
    "Archer": ("Green", "Skin", [part("Bow", "Cube", [0, 0.35, 0.1], [0.05, 0.8, 0.05], "Wood")], None),
    "Priest": ("White", "Skin", [part("Book", "Cube", [0, 0.1, 0.1], [0.25, 0.3, 0.08], "Gold")], "Cone"),
    "Orc": ("Red", "Green", [part("Axe", "Cube", [0, 0.45, 0], [0.1, 0.9, 0.1], "Wood",
                                   children=[part("Blade", "Cube", [0, 0.45, 0.2], [3.5, 0.3, 3], "Steel")])], "Cube"),
    "Shaman": ("Red", "Green", [part("Totem", "Cylinder", [0, 0.5, 0], [0.08, 0.6, 0.08], "Dark"),
                                part("Skull", "Sphere", [0, 1.1, 0], [0.2, 0.2, 0.2], "White")], "Cone"),
}


def hero_model(name):
    body, skin, held, hat = HEROES[name]
    arm = node("Arm", position=[0.42, 1.35, 0], children=[
        part("Sleeve", "Cylinder", [0, -0.3, 0], [0.16, 0.3, 0.16], body),
        node("Hand", position=[0, -0.6, 0.1], children=held)])
    parts = [
        part("Legs", "Cylinder", [0, 0.35, 0], [0.42, 0.35, 0.42], "Dark"),
        part("Torso", "Cylinder", [0, 1.0, 0], [0.62, 0.45, 0.5], body),
        node("Chest", position=[0, 1.1, 0.2]),
        part("Head", "Sphere", [0, 1.75, 0], [0.48, 0.48, 0.48], skin),
        node("Crown", position=[0, 2.35, 0]),
        part("LeftArm", "Cylinder", [-0.42, 1.05, 0], [0.16, 0.3, 0.16], body),
        arm, node("Feet")]
    if hat == "Cone":
        parts.append(part("Hat", "Cone", [0, 2.15, 0], [0.5, 0.45, 0.5], body))
    elif hat == "Cube":
        parts.append(part("Helm", "Cube", [0, 1.95, 0], [0.5, 0.18, 0.5], "Steel"))
    swing = [[0, 0, 0, 0], [0.15, -120, 0, 0], [0.3, 30, 0, 0], [0.5, 0, 0, 0]]
    states = [
        {"name": "Idle", "loop": True, "clip": {"curves": [
            {"path": name, "property": "localPosition.y", "interpolation": "Smooth",
             "keys": [[0, 0], [0.6, 0.06], [1.2, 0]]}]}},
        {"name": "Attack", "transitions": [{"to": "Idle"}], "clip": {"curves": [
            {"path": name, "property": "localPosition.z", "interpolation": "Smooth",
             "keys": [[0, 0], [0.2, 1.2], [0.45, 1.2], [0.7, 0]]},
            {"path": f"{name}/Arm", "property": "localRotation", "keys": swing}]}},
        {"name": "Cast", "transitions": [{"to": "Idle"}], "clip": {"curves": [
            {"path": f"{name}/Arm", "property": "localRotation",
             "keys": [[0, 0, 0, 0], [0.2, -160, 0, 0], [0.6, -160, 0, 0], [0.8, 0, 0, 0]]},
            {"path": name, "property": "localPosition.y", "keys": [[0, 0], [0.3, 0.25], [0.8, 0]]}]}},
        {"name": "Hit", "transitions": [{"to": "Idle"}], "clip": {"curves": [
            {"path": name, "property": "localPosition.z", "keys": [[0, 0], [0.08, -0.35], [0.35, 0]]},
            {"path": name, "property": "localRotation", "keys": [[0, 0, 0, 0], [0.08, -12, 0, 0], [0.35, 0, 0, 0]]}]}},
        # Over on its side, which reads as fallen from either side of the field.
        {"name": "Dead", "clip": {"curves": [
            {"path": name, "property": "localRotation", "interpolation": "Smooth",
             "keys": [[0, 0, 0, 0], [0.5, 0, 0, 90]]},
            {"path": name, "property": "localPosition.y", "keys": [[0, 0], [0.5, 0.4]]}]}},
    ]
    animator = {"type": "Animator", "controller": {"parameters": {"Normal": 1, "Action": 0}, "layers": [
        {"states": states, "anyState": [{"to": "Dead", "when": ["Normal == 2"], "duration": 0.1}]}]}}
    return node(f"{name}_battle", animator, children=[node(name, children=parts)])


def particles(name, *more, children=(), **system):
    settings = {"type": "ParticleSystem", "loop": False, **system}
    return node(name, settings, {"type": "ParticleSystemRenderer", **more[0]} if more else
                {"type": "ParticleSystemRenderer"}, children=list(children))


GLOW = ["@character/effects/Glow"]


def effects():
    """Each is a template of the bundle character/effects, and plays from each activation."""
    yield "Slash", node("Slash", children=[particles(
        "Sparks", {"renderMode": "Stretch", "lengthScale": 2.5, "materials": GLOW}, bursts=[[0, 40]], shape="Sphere",
        radius=0.2, lifetime=[0.25, 0.5], speed=[4, 8], size=[0.08, 0.16], drag=2,
        colorOverLifetime=["#ffffff", "#ffd070", "#ff502000"])])
    yield "Fireball", node("Fireball", children=[
        particles("Core", {"materials": GLOW}, loop=True, rate=80, shape="Sphere", radius=0.15, lifetime=[0.2, 0.35],
                  speed=[0.2, 0.6], size=[0.45, 0.7], colorOverLifetime=["#fff0b0c0", "#ff8020a0", "#ff200000"],
                  sizeOverLifetime=[1, 0.3]),
        particles("Smoke", {"materials": GLOW}, loop=True, rate=40, shape="Sphere", radius=0.1, lifetime=[0.4, 0.7],
                  speed=[0.1, 0.3], size=[0.2, 0.4], space="World", colorOverLifetime=["#ff6020a0", "#40202000"]),
        node("Tail", {"type": "TrailRenderer", "time": 0.35, "width": 0.45, "colors": ["#ffb040", "#ff301000"],
                      "widths": [1, 0], "materials": GLOW})])
    yield "Boulder", node("Boulder", children=[
        part("Rock", "Sphere", [0, 0, 0], [0.55, 0.5, 0.55], "Stone", bundle="character/effects"),
        particles("Dust", {"materials": GLOW}, loop=True, rate=30, shape="Sphere", radius=0.3, lifetime=[0.3, 0.6],
                  speed=[0.2, 0.5], size=[0.2, 0.35], space="World", colorOverLifetime=["#c8a070a0", "#60402000"])])
    yield "Arrow", node("Arrow", children=[
        part("Shaft", "Cube", [0, 0, 0], [0.05, 0.05, 0.8], "Shaft", bundle="character/effects"),
        part("Tip", "Cone", [0, 0, 0.45], [0.12, 0.15, 0.12], "Iron", rotation=[90, 0, 0], bundle="character/effects"),
        node("Tail", {"type": "TrailRenderer", "time": 0.25, "width": 0.12, "colors": ["#d0ffb0", "#60ff4000"],
                      "widths": [1, 0], "materials": GLOW})])
    yield "Heal", node("Heal", children=[particles(
        "Sparkles", {"materials": GLOW}, bursts=[[0, 30], [0.25, 20]], shape="Ring", radius=0.7, lifetime=[0.6, 1.0],
        speed=[0.2, 0.5], size=[0.15, 0.3], acceleration=[0, 3, 0], colorOverLifetime=["#d0ffd0", "#40ff6000"])])
    yield "Aura", node("Aura", children=[particles(
        "Flames", {"materials": GLOW}, loop=True, rate=90, shape="Ring", radius=0.9, lifetime=[0.5, 0.9],
        speed=[0.2, 0.5], size=[0.5, 0.9], acceleration=[0, 3, 0], colorOverLifetime=["#b070ff90", "#8030ff70", "#3010a000"])])
    yield "Meteor", node("Meteor", children=[
        particles("Core", {"materials": GLOW}, loop=True, rate=45, shape="Sphere", radius=0.2, lifetime=[0.2, 0.35],
                  speed=[0.2, 0.5], size=[0.5, 0.8], colorOverLifetime=["#ff90ff70", "#a030ff60", "#4010ff00"]),
        node("Tail", {"type": "TrailRenderer", "time": 0.4, "width": 0.8, "colors": ["#e0a0ff", "#4020ff00"],
                      "widths": [1, 0], "materials": GLOW})])
    yield "Blast", node("Blast", children=[particles(
        "Burst", {"materials": GLOW}, bursts=[[0, 60]], shape="Sphere", radius=0.3, lifetime=[0.3, 0.6], speed=[3, 6],
        size=[0.3, 0.6], drag=3, colorOverLifetime=["#ffffff", "#c060ff", "#4000ff00"])])


def arena():
    # Three in front and two behind, the player's side nearer the camera.
    places = [(-3, 0), (0, 0), (3, 0), (-1.5, 2.6), (1.5, 2.6)]
    slots = lambda prefix, z, back: [node(f"{prefix}{n + 1}Node", position=[x, 0, z + back * depth])
                                     for n, (x, depth) in enumerate(places)]
    camera = node("SceneCamera_HeroBattle", {"type": "Camera", "isMain": True, "depth": 10, "fieldOfView": 45,
                                             "farClipPlane": 120, "cullingMask": 33, "clearFlags": "SolidColor",
                                             "backgroundColor": "#8fb4d8"},
                  {"type": "CustomRendererSetup"},
                  {"type": "CustomAfterOpaquePass", "Name": "Heroes", "RenderQueueRange": [10000, 99999]},
                  {"type": "CustomAfterTransparentPass", "Name": "AboveTheDark", "RenderQueueRange": [100000, 130000]},
                  position=[0, 17, -17], rotation=[45, 0, 0], children=[
                      node("BlackScreen", {"type": "MeshFilter", "mesh": "@Engine/Meshes/Quad"},
                           {"type": "MeshRenderer", "materials": ["@battle/Veil"]}, position=[0, 0, 1],
                           scale=[4, 4, 1], active=False)])
    labels = node("BillboardCamera_HeroBattle", {"type": "Camera", "depth": 11, "cullingMask": 0,
                                                 "clearFlags": "Nothing", "enabled": False})
    ground = [
        node("Ground", {"type": "MeshFilter", "mesh": "@Engine/Meshes/Plane"},
             {"type": "MeshRenderer", "materials": ["@battle/Sand"]}, position=[0, 0, 12], scale=[6, 1, 6]),
        node("Field", {"type": "MeshFilter", "mesh": "@Engine/Meshes/Plane"},
             {"type": "MeshRenderer", "materials": ["@battle/Turf"]}, position=[0, 0.01, -1], scale=[1.9, 1, 1.3])]
    rocks = [part(f"Rock{i}", "Sphere", [x, 0, z], [s, s * 0.6, s], "Rock", bundle="battle") for i, (x, z, s) in
             enumerate([(-8, 11, 1.6), (8, 13, 2.2), (7, -8, 1.3), (-7.5, -5, 1.8), (-2, 16, 1.4), (3, 22, 2.5),
                       (-9, 24, 3)])]
    manager = node("Battle", {"type": "HeroBattleManager"}, children=[
        node("PlayerFormation", children=slots("Hero", -3, -1)),
        node("EnemyFormation", rotation=[0, 180, 0], children=slots("Enemy", -3, -1)),
        node("1_center", position=[0, 1, -4]), node("2_center", position=[0, 1, 4]),
        node("1_sky", position=[0, 9, -4]), node("2_sky", position=[0, 9, 4])])
    sun = node("Sun", {"type": "Light", "color": "#fff2dc", "intensity": 0.9}, rotation=[55, -30, 0])
    # The arena brings its ambient as well as its sun, so that it looks the same in whatever scene it stands.
    lighting = {"type": "StaticLightingSettingsComponent", "StaticLightingConfiguration": "@battle/ArenaLighting"}
    return node("Arena", lighting, children=[camera, labels, sun, *ground, *rocks, manager])


def battle_panel():
    top = node("TopBar", across(TOP, 0, 200), children=[
        node("Shade", fill(-40, 0, -40, -8), image("Shade", color="#0a1022d0")),
        node("Coins", at(TOP_LEFT, 40, -48, 240, 72), sliced("Pill"), children=[
            node("CoinImg", at(LEFT, -20, 0, 90, 90), image("Gold")),
            node("CoinTxt", fill(70, 0, 24, 0), bold(36, GOLD, alignment="MiddleRight"))]),
        node("RoundTxt", at(TOP_LEFT, 310, -56, 300, 64), bold(36, alignment="MiddleLeft", horizontalOverflow="Overflow")),
        instance("Button", "SpeedBtn", at(TOP_RIGHT, -290, -40, 170, 96), {"type": "Image", "sprite": sprite("ButtonBlue")},
                 overrides={"Label": change(name="SpeedTxt")}),
        button("SkipBtn", at(TOP_RIGHT, -40, -40, 220, 96), "battle_skip", "Red")])
    result = node("ResultNode", at(MIDDLE, 0, 160, 760, 300), sliced("Window"), active=False, children=[
        node("ResultTxt", across(TOP, -40, 120), bold(86, GOLD)),
        node("RewardImg", at(BOTTOM, -60, 50, 100, 100), image("Gold")),
        node("RewardTxt", at(BOTTOM, 60, 50, 200, 100), bold(52, alignment="MiddleLeft"))])
    return node("UIPveBattle", panel(20), children=[top, result])


def main():
    write_digits()
    write_tips()
    for name in HEROES:
        write_json(f"Bundles/character/{name.lower()}/{name}_battle.json", hero_model(name))
    for name, colour in LOOKS.items():
        write_json(f"Bundles/character/look/{name}.json", material(colour))
    write_json("Bundles/character/effects/Glow.json", {"type": "Material", "shader": "@Engine/Shaders/Unlit/Additive",
                                                        "textures": {"_MainTex": "@character/effects/Dot"}})
    for name, template in effects():
        write_json(f"Bundles/character/effects/{name}.json", template)
    write_json("Bundles/battle/Arena.json", arena())
    write_json("Bundles/battle/ArenaLighting.json",
               {"type": "LightingConfiguration", "_ambientSkyColor": "#595e6b", "_fog": False})
    write_json("Bundles/battle/Sand.json", material("#c2a878"))
    write_json("Bundles/battle/Rock.json", material("#6a6070"))
    # Effects own their materials, since an effect drawn over the dark of a skill pause moves them to a later queue.
    for name, colour in {"Stone": "#5a4c44", "Shaft": "#a8743a", "Iron": "#d8e0ea"}.items():
        write_json(f"Bundles/character/effects/{name}.json", material(colour))
    write_json("Bundles/ui/battlestatus/BattleLabels.json", node("BattleLabels", {"type": "RectTransform"}))
    write_json("Bundles/battle/Turf.json", material("#7d9c52"))
    write_json("Bundles/battle/Veil.json", {"type": "Material", "shader": "@shader/Veil",
                                            "colors": {"_Color": "#05070ec0"}})
    write_panel(battle_panel())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the templates, parameters and pictures of the three reward effects. They are made of images only, so they draw
in any canvas and in their panel's order."""

import json
import math

from make_gallery import CLEAR, write, write_png

COIN, GLOW = "@ui/rewards/Coin", "@ui/rewards/Glow"


def coin(x, y):
    x, y = (x - 48) / 46, (y - 48) / 46
    radius = math.hypot(x, y)
    if radius > 1:
        return CLEAR
    if radius > 0.92:
        return (140, 84, 12, 255)
    if 0.68 < radius < 0.76 or abs(x) + abs(y) * 0.7 < 0.33:
        return (214, 140, 24, 255)
    return (255, int(208 + 28 * y), int(80 + 50 * y), 255)


def glow(x, y):
    x, y = (x - 48) / 48, (y - 48) / 48
    fade = max(0, 1 - math.hypot(x, y))
    rays = max(0, 1 - 9 * min(abs(x), abs(y)))
    return (255, 255, 255, int(255 * min(1, 2.2 * fade ** 2 + 1.5 * fade * rays)))


def picture(name, sprite, size, *components, color="#ffffff", **more):
    return {"name": name, **more, "components": [
        {"type": "RectTransform", "sizeDelta": [size, size]},
        {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": False}, *components]}


def animator(curves, end=None):
    """Plays once from each activation. `end` is a time, and the method to call then."""
    clip = {"curves": curves, "events": [{"time": end[0], "function": end[1]}] if end else []}
    return {"type": "Animator", "controller": {"layers": [{"states": [{"name": "Play", "clip": clip}]}]}}


def scale(*keys, path=""):
    return {"path": path, "property": "localScale", "keys": [[time, size, size, 1] for time, size in keys]}


def fade(*keys):
    return {"component": "Engine.Image", "property": "color.a", "keys": keys}


def shine(name, reporter, color, **more):
    burst = animator([scale((0, 0.3), (0.12, 1.1), (0.4, 1.4)), fade((0.12, 1), (0.4, 0))], (0.4, "OnAnimationComplete"))
    return picture(name, GLOW, 220, {"type": reporter}, burst, color=color, **more)


def effect(name, control, *components, children=()):
    """Inactive, so that a script can set its fields before it wakes."""
    return {"name": name, "active": False, "components": [{"type": "RectTransform"}, {"type": control}, *components],
            "children": children}


def speeding_up(seconds):
    return {"keys": [[0, 0, 0, 0], [seconds, 1, 2 / seconds, 0]]}


def assets():
    mover = {"type": "UIPropAcquisitionTrailControl"}
    pop = scale((0, 0), (0.15, 1.3), (0.3, 1), (0.45, 1), (0.5, 0), path="Icon")
    yield "uipropacquisition/UIPropAcquisitionParams", {
        "type": "UIPropAcquisitionParamManager", "RotateToUpFlyCurve": speeding_up(0.5),
        "RotateToDestinationCurve": speeding_up(0.45), "RotateToDownCurve": speeding_up(0.4)}
    yield "uipropacquisition/UIPropAcquisition", effect(
        "UIPropAcquisition", "UIPropAcquisitionItemFlyControl", animator([pop], (0.5, "StartFly")),
        children=[picture("Icon", COIN, 120), picture("ItemFlyPanel", COIN, 96, mover, active=False)])
    yield "uipropacquisition/UIPropAcquisition_trail", picture(
        "Trail", GLOW, 140, mover, animator([fade((0.45, 1), (0.55, 0))]), color="#9fdcff")
    yield "uipropacquisition/UIPropAcquisition_below", shine("Shine", "UIPropAcquisitionShiningItem", "#9fdcff")

    yield "uiresobtain/UIResObtainParams", {
        "type": "UIResObtainParamManager", "Stage1Time": 0.25, "Stage2Time": 0.6, "Scale": 1, "TimeRange": [0.02, 0.07]}
    yield "uiresobtain/UIResObtain", picture(
        "UIResObtain", COIN, 80, {"type": "UIResObtainItemFlyControl", "Stage1RangeRadius": 220}, active=False)

    yield "uiresourcefield/UIResourceField", effect(
        "UIResourceField", "UIResourceFieldItemFlyControl", animator([pop], (0.5, "StartFly")),
        children=[picture("Icon", COIN, 120)])
    yield "uiresourcefield/UIResourceField_trail", picture(
        "Trail", GLOW, 140, animator([fade((0.2, 1), (0.3, 0))]), color="#ffe08a")
    yield "uiresourcefield/UIResourceField_top", {
        "name": "Top", "components": [{"type": "RectTransform"}],
        "children": [shine(f"Item{index + 1}_glowObj", "UIResourceFieldTopItem", color, active=False)
                     for index, color in enumerate(["#ffe08a", "#a8f08a", "#d8b08a"])]}


if __name__ == "__main__":
    write_png("Bundles/ui/rewards/Coin", 96, 96, coin)
    write_png("Bundles/ui/rewards/Glow", 96, 96, glow)
    for path, asset in assets():
        write(f"Bundles/ui/{path}.json", json.dumps(asset) + "\n")

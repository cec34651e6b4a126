#!/usr/bin/env python3
"""Writes the templates of ui/common, and the panels Loading, Login, Hud and Settings."""

from panel_kit import *

ROUTER = {"type": "UIControl"}
BUTTON = [{"type": "Button", "onClick": call("OnButtonClick")}, ROUTER]
HIT_AREA = {"type": "Image", "color": "#00000000"}


def panel(index):
    return [fill(), {"type": "UIBase", "m_index": index}, {"type": "CanvasGroup"}]


def bold(size, color=CREAM, **fields):
    return [text(size=size, color=color, fontStyle="Bold", **fields), OUTLINE]


def toggle(mark):
    return [{"type": "Toggle", "graphic": mark, "onValueChanged": call("OnToggleChange")}, ROUTER]


def bar_fill(colour):
    return node("Track", fill(7, 7, 7, 7), children=[node("Fill", fill(), sliced("BarFill", color=colour))])


def controls():
    yield node("Button", at(MIDDLE, 0, 0, 360, 108), sliced("ButtonGold"), BUTTON,
               children=[node("Label", fill(16, 10, 16, 2), bold(40, "#ffffff"))])
    yield node("IconButton", at(MIDDLE, 0, 0, 112, 112), image("Medal", raycastTarget=True), BUTTON,
               children=[node("Icon", fill(20, 20, 20, 20), image("Star"))])
    yield node("Toggle", at(MIDDLE, 0, 0, 480, 72), HIT_AREA, toggle("#Mark"), children=[
        node("Box", at(LEFT, 0, 0, 64, 64), sliced("Field"), children=[node("Mark", fill(-2, 0, -10, -10), image("Check"))]),
        node("Label", fill(left=88), text(alignment="MiddleLeft"))])
    yield node("Tab", at(MIDDLE, 0, 0, 260, 88), sliced("Tab"), toggle("#Mark"),
               children=[node("Mark", fill(), sliced("TabOn")), node("Label", fill(top=6), bold(36))])
    yield node("Bar", at(MIDDLE, 0, 0, 600, 48), sliced("BarBack"),
               {"type": "Slider", "interactable": False, "disabledColor": "#ffffff", "fillRect": "#Fill"},
               children=[bar_fill("#ffcb4d")])
    yield node("Slider", at(MIDDLE, 0, 0, 480, 44), sliced("BarBack"), ROUTER,
               {"type": "Slider", "fillRect": "#Fill", "handleRect": "#Knob", "onValueChanged": call("OnSliderChange")},
               children=[bar_fill("#6cb8f5"), node("Rail", fill(20, 0, 20, 0), children=[
                   node("Knob", fill(-34, -12, -34, -12), image("Knob", raycastTarget=True))])])
    yield node("InputField", at(MIDDLE, 0, 0, 600, 96), sliced("Field"), ROUTER,
               {"type": "InputField", "textComponent": "#Words", "placeholder": "#Placeholder",
                "onEndEdit": call("OnInputValueEnd")}, children=[
        node("Placeholder", fill(28, 8, 28, 8), text(color="#66779b", alignment="MiddleLeft")),
        node("Words", fill(28, 8, 28, 8), text(alignment="MiddleLeft", supportRichText=False))])
    option = node("Option", across(TOP, 0, 88, 4), HIT_AREA, {"type": "Toggle", "graphic": "#Chosen"}, children=[
        node("Chosen", fill(2, 6, 2, 6), sliced("RowBright")), node("Name", fill(left=24), text(alignment="MiddleLeft"))])
    yield node("Dropdown", at(MIDDLE, 0, 0, 480, 88), sliced("Field"),
               {"type": "Dropdown", "captionText": "#Caption", "listTemplate": "#Options"}, children=[
        node("Caption", fill(28, 0, 80, 0), text(alignment="MiddleLeft")),
        node("Arrow", at(RIGHT, -20, 0, 48, 48), image("Arrow")),
        node("Options", {**across(BOTTOM, -4, 880), "pivot": TOP}, sliced("Field"), active=False, children=[option])])


def surfaces():
    yield node("Row", across(TOP, 0, 140), sliced("Row"))
    yield node("Inset", fill(), sliced("Inset"))
    yield node("Slot", at(MIDDLE, 0, 0, 160, 160), sliced("Slot"), children=[
        node("IconImg", fill(20, 20, 20, 20), image("Gold")),
        node("CountTxt", fill(8, 10, 16, 8), bold(30, alignment="LowerRight"))])
    close = instance("IconButton", "CloseBtn", at(TOP_RIGHT, 18, 22, 100, 100), {"type": "Image", "sprite": sprite("ButtonRound")},
                     overrides={"Icon": change(fill(20, 24, 20, 16), {"type": "Image", "sprite": sprite("Close")})})
    yield node("Window", panel(100), {"type": "Image", "color": "#060914b8"}, children=[
        node("WindowNode", at(MIDDLE, 0, 0, 980, 1400), sliced("Window"), children=[
            node("Body", fill(44, 44, 44, 96)),
            node("Ribbon", at(TOP, 0, 48, 640, 112), sliced("Ribbon"), children=[node("TitleTxt", fill(bottom=16), bold(46))]),
            close])])
    yield node("Backdrop", fill(), {"type": "Image", "color": "#0c1228"}, children=[
        # So wide that the picture always takes the screen's height.
        node("Dusk", fill(-4000, 0, -4000, 0), {"type": "Image", "sprite": "@ui/common/Dusk", "preserveAspect": True}),
        node("Crown", at(TOP, 0, -110, 150, 150), image("Crown")),
        node("Name", across(TOP, -240, 210), text("ORBIS", 184, GOLD, fontStyle="Bold"), {**OUTLINE, "effectDistance": [4, 5]}),
        node("Motto", across(TOP, -450, 60), text(size=42), localized("title_motto")),
        node("VersionTxt", at(BOTTOM_RIGHT, -32, 20, 500, 44), text(size=28, color=MUTED, alignment="MiddleRight"))])


def tips():
    """Tips on pages that turn by themselves, by a swipe, by a tap on either half or on a dot. A tip's plate grows by
    whole lines with its words."""
    words = node("TipTxt", at(TOP, 0, 0, 840, 42), text(size=32, color=MUTED, alignment="UpperCenter"),
                 {"type": "LayoutElement", "preferredHeight": 42}, {"type": "UITextFitController"})
    plate = node("TipPlate", at(MIDDLE, 0, 0, 880, 0), sliced("Plaque", color="#0a102299", raycastTarget=False),
                 {"type": "VerticalLayoutGroup", "padding": [20, 14, 20, 14], "childAlignment": "UpperCenter",
                  "childControlWidth": False, "childControlHeight": True, "childForceExpandWidth": False,
                  "childForceExpandHeight": False},
                 {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}, children=[words])
    page = node("LoopListItem", at(TOP_LEFT, 0, 0, 900, 150), {"type": "LoopListViewItem"},
                children=[node("TipBtn", fill(), HIT_AREA, BUTTON), plate])
    pages = node("TipsListView", at(BOTTOM, 0, 150, 900, 150), HIT_AREA, {"type": "RectMask2D"},
                 {"type": "ScrollRect", "content": "#TipsContent", "horizontal": True, "vertical": False},
                 {"type": "VirtualListView", "arrangement": "LeftToRight"},
                 {"type": "LoopListViewController", "m_LoopListType": "PageView", "DotItem": "#DotBtn",
                  "DotRoot": "#DotsNode"},
                 children=[node("Content", fill(), id="TipsContent", children=[page])])
    dot = node("DotBtn", at(MIDDLE, 0, 0, 48, 48), HIT_AREA, BUTTON, active=False, children=[
        node("dotSmall", at(MIDDLE, 0, 0, 18, 18), image("Disc", color=MUTED)),
        node("dotBig", at(MIDDLE, 0, 0, 26, 26), image("Disc", color=GOLD))])
    dots = node("DotsNode", at(BOTTOM, 0, 96, 300, 48),
                {"type": "HorizontalLayoutGroup", "spacing": 4, "childAlignment": "MiddleCenter",
                 "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                 "childForceExpandHeight": False})
    return [pages, dots, dot]


def loading():
    return node("Loading", panel(900), children=[
        instance("Backdrop", "Backdrop"),
        node("StateTxt", at(BOTTOM, 0, 400, 880, 60), text(size=40, alignment="MiddleLeft")),
        node("PercentTxt", at(BOTTOM, 0, 400, 880, 60), bold(40, GOLD, alignment="MiddleRight")),
        instance("Bar", "ProgressSlider", at(BOTTOM, 0, 330, 900, 56)), *tips()])


def language_choice(place, owner):
    return instance("Dropdown", "LanguageDropdown", place,
                    {"type": "Dropdown", "onValueChanged": call("OnDropdownChange", "#" + owner, object="#")})


def login():
    form = node("Form", at(BOTTOM, 0, 100, 860, 620), sliced("Window"), children=[
        node("AccountLabel", across(TOP, -50, 50, 74), text(size=34, color=MUTED, alignment="MiddleLeft"), localized("login_account")),
        instance("InputField", "AccountInputField", across(TOP, -108, 96, 70), {"type": "InputField", "characterLimit": 24},
                 overrides={"Placeholder": change(localized("login_placeholder"))}),
        instance("Toggle", "AutoToggle", across(TOP, -232, 72, 70), overrides={"Label": change(localized("login_auto"))}),
        button("EnterBtn", at(BOTTOM, 0, 140, 520, 132), "login_enter", "Green"),
        node("NoticeTxt", across(BOTTOM, 44, 84, 60), text(size=30, color=MUTED))])
    return node("Login", panel(910), children=[
        instance("Backdrop", "Backdrop"), form, language_choice(at(TOP_RIGHT, -28, -28, 290, 84), "Login")])


def counter(resource, x):
    return node(resource, at(TOP_RIGHT, x, -34, 222, 64), sliced("Pill"), children=[
        node(resource + "Img", at(LEFT, -18, 0, 80, 80), image(resource)),
        node(resource + "Txt", fill(60, 0, 20, 0), bold(32, alignment="MiddleRight", horizontalOverflow="Overflow"))])


def hud():
    player = node("Player", at(TOP_LEFT, 20, -20, 170, 170), image("Disc", color="#2f5f9e", raycastTarget=True), children=[
        node("Face", fill(20, 16, 20, 20), image("Helmet")),
        node("Ring", fill(-6, -6, -6, -6), image("Ring")),
        node("Level", at(BOTTOM_RIGHT, 8, -8, 68, 68), image("Medal"), children=[node("LevelTxt", fill(), bold(28, GOLD))])])
    top = node("TopBar", across(TOP, 0, 250), children=[
        node("Shade", fill(-40, 0, -40, -8), image("Shade", color="#0a1022e6")),
        player, counter("Food", -528), counter("Wood", -276), counter("Gold", -24),
        node("NameTxt", at(TOP_LEFT, 216, -120, 560, 56), bold(38, alignment="MiddleLeft", supportRichText=False)),
        node("LinkImg", at(TOP_RIGHT, -32, -137, 22, 22), image("Disc")),
        node("LinkTxt", at(TOP_RIGHT, -66, -120, 220, 56), text(size=28, alignment="MiddleRight"), OUTLINE)])
    entry = node("EntryListItem", at(MIDDLE, 0, 0, 170, 170), {"type": "ListItem"}, active=False, children=[
        instance("IconButton", "EntryBtn", at(TOP, 0, 0, 128, 128), overrides={"Icon": {"name": "IconImg"}}),
        node("TitleTxt", across(BOTTOM, 0, 42), text(size=27, horizontalOverflow="Overflow"), OUTLINE),
        node("BadgeObj", at(TOP_RIGHT, -12, 6, 52, 52), image("ButtonRound"), children=[node("BadgeTxt", fill(bottom=3), bold(26))])])
    grid = {"type": "GridLayoutGroup", "cellSize": [170, 170], "spacing": [0, 12], "padding": [24, 44, 24, 30],
            "childAlignment": "UpperCenter"}
    fold = instance("IconButton", "FoldBtn", {**at(TOP_RIGHT, -48, -10, 88, 88), "pivot": BOTTOM_RIGHT},
                    {"type": "LayoutElement", "ignoreLayout": True},
                    overrides={"Icon": change(image("Arrow"), name="FoldImg")})
    menu = node("MenuNode", across(BOTTOM, -26, 240, -12), sliced("Plaque"), grid,
                {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}, children=[fold])
    # Says why the screen is as it is, such as a map without forts while the server does not answer.
    notice = node("NoticeNode", at(TOP, 0, -270, 940, 150), image("Shade", color="#0a1022d0"), active=False, children=[
        node("NoticeTxt", fill(30, 10, 30, 10), text(size=34), OUTLINE)])
    return node("Hud", panel(10), children=[
        top, notice, menu,
        node("MenuList", fill(), {"type": "ListController", "Content": "#MenuNode"}, children=[entry])])


def settings():
    def row(index, text_id, control):
        label = node("Label", fill(left=32), text(alignment="MiddleLeft"), localized(text_id))
        return instance("Row", text_id, across(TOP, -index * 144, 128), children=[label, control])

    player = instance("Row", "settings_player", across(TOP, -576, 128), children=[
        node("IdTxt", fill(left=32), text(alignment="MiddleLeft")),
        button("CopyBtn", at(RIGHT, -24, 0, 240, 88), "settings_copy", "Blue")])
    return window("Settings", "settings_title", 920, 1264,
                  row(0, "settings_language", language_choice(at(RIGHT, -24, 0, 440, 88), "Settings")),
                  row(1, "settings_music", instance("Slider", "MusicSlider", at(RIGHT, -36, 0, 420, 44))),
                  row(2, "settings_sounds", instance("Toggle", "SoundsToggle", at(RIGHT, -24, 0, 72, 72))),
                  row(3, "settings_notch", instance("Toggle", "NotchToggle", at(RIGHT, -24, 0, 72, 72))),
                  player,
                  row(5, "settings_gold_offer", button("BuyBtn", at(RIGHT, -24, 0, 240, 88), "settings_buy", "Green")),
                  node("NoticeTxt", across(BOTTOM, 176, 60), text(size=32, color=MUTED)),
                  button("HelpBtn", at(BOTTOM_LEFT, 0, 40, 400, 112), "settings_help"),
                  button("SwitchBtn", at(BOTTOM_RIGHT, 0, 40, 400, 112), "settings_switch", "Blue"))


if __name__ == "__main__":
    for template in (*controls(), *surfaces()):
        write_json(f"Bundles/ui/common/{template['name']}.json", template)
    for each in (loading(), login(), hud(), settings()):
        write_panel(each)

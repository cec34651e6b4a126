#!/usr/bin/env python3
"""Writes the panel Mail: an inbox in a recycling list, and news on paged banners with dots, behind two tabs."""

import math

from painter import Picture, box, disc, mix, polygon, rgb, star
from panel_kit import *

BANNER_WIDTH, BANNER_HEIGHT = 840, 760
WORDS_WIDTH = 700


def bold(size, color=CREAM, **fields):
    return [text(size=size, color=color, fontStyle="Bold", **fields), OUTLINE]


def cell_call(method="OnButtonClick"):
    """A control of a mail's row, wired to the row, whose list then calls On<name>Click."""
    return {"type": "Button", "onClick": call(method, "#MailLoopScrollItem", object="#")}


def show_tab(index):
    """Both groups follow the tab buttons; no script takes part."""
    return call("Select", "#TabsNode", number=index) + call("Select", "#PagesNode", number=index)


def tab(name, index, text_id, x, item):
    return node(name, at(TOP_LEFT, x, 0, 300, 96), sliced("Tab"), {"type": "Button", "onClick": show_tab(index)},
                item, children=[
        node(name + "On", fill(), sliced("TabOn", raycastTarget=False)),
        node("Label", fill(top=8), text(size=38, fontStyle="Bold"), OUTLINE, localized(text_id))])


def mail_row():
    delete = instance("IconButton", "DeleteBtn", at(RIGHT, -16, 0, 92, 92), cell_call(),
                      overrides={"Icon": change(fill(22, 22, 22, 22), image("Close"))})
    return node("MailLoopScrollItem", across(TOP, 0, 148), sliced("Row"), {"type": "LoopScrollItem"}, children=[
        node("OpenBtn", fill(), {"type": "Image", "color": "#00000000"}, cell_call()),
        node("IconImg", at(LEFT, 24, 0, 96, 96), image("Mail")),
        node("UnreadImg", at(LEFT, 100, 34, 30, 30), image("Disc", color="#ff6a4d")),
        node("TitleTxt", fill(148, 70, 120, 14), text(size=32, alignment="MiddleLeft", fontStyle="Bold")),
        node("FromTxt", fill(148, 16, 130, 74), text(size=28, color=MUTED, alignment="MiddleLeft")),
        node("GiftImg", at(RIGHT, -118, 0, 64, 64), image("Gift")), delete])


def letter():
    """An opened mail over the inbox: its words, what it holds, and a button that takes it, once."""
    # The script lays the reward just beneath the words, however many lines they take.
    reward = node("RewardObj", at(TOP, 0, -400, 720, 132), sliced("Row"), {"type": "CanvasGroup"}, children=[
        node("RewardImg", at(LEFT, 28, 0, 100, 100), image("Gold")),
        node("RewardTxt", fill(156, 0, 28, 0), bold(44, GOLD, alignment="MiddleLeft"))])
    # The script words the take button's label, which says whether the reward is still there.
    take = instance("Button", "TakeBtn", at(BOTTOM_RIGHT, -40, 40, 340, 112), {"type": "Image", "sprite": sprite("ButtonGreen")})
    return node("LetterObj", fill(0, 128, 0, 0), sliced("Plaque"), active=False, children=[
        node("SubjectTxt", across(TOP, -36, 70, 44), bold(42, GOLD, alignment="MiddleLeft")),
        node("SenderTxt", across(TOP, -106, 50, 44), text(size=30, color=MUTED, alignment="MiddleLeft")),
        node("LetterTxt", fill(44, 360, 44, 186), text(size=34, alignment="UpperLeft")),
        reward, button("BackBtn", at(BOTTOM_LEFT, 40, 40, 340, 112), "mail_back", "Blue"), take])


def inbox():
    content = node("MailContent", across(TOP, 0, 0))
    pool = node("MailPool", at(TOP, 0, 3000, 820, 148),
                {"type": "LoopScrollItemPoolManager", "initializeCount": 8}, children=[mail_row()])
    scroll = node("MailLoopScroll", fill(0, 128, 0, 0), sliced("Inset"), {"type": "RectMask2D"},
                  {"type": "LoopScrollController", "content": "#MailContent", "cellPool": "#MailPool",
                   "horizontal": False, "spacing": 10, "threshold": 160}, children=[content, pool])
    # The script words the button's label, which says whether anything is left to read.
    read_all = instance("Button", "ReadAllBtn", at(BOTTOM_RIGHT, 0, 8, 340, 104), {"type": "Image", "sprite": sprite("ButtonBlue")})
    return node("InboxBody", fill(), children=[
        scroll, node("CountTxt", at(BOTTOM_LEFT, 12, 8, 480, 104), text(size=32, color=MUTED, alignment="MiddleLeft")),
        read_all, letter()])


def banner_page():
    # A plate under the words keeps them readable on any picture, and grows with the lines of the body.
    words = node("Words", at(TOP_LEFT, 24, -24, WORDS_WIDTH + 48, 0), sliced("Plaque", color="#0a1022b0"),
                 {"type": "VerticalLayoutGroup", "padding": [24, 26, 24, 14], "spacing": 2, "childControlWidth": False,
                  "childControlHeight": True, "childForceExpandWidth": False, "childForceExpandHeight": False},
                 {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}, children=[
        node("TitleTxt", at(TOP_LEFT, 0, 0, WORDS_WIDTH, 68), bold(52, alignment="MiddleLeft"),
             {"type": "LayoutElement", "preferredHeight": 68}),
        node("BodyTxt", at(TOP_LEFT, 0, 0, WORDS_WIDTH, 44), text(size=32, alignment="UpperLeft"), OUTLINE)])
    return node("BannerPageItem", at(TOP_LEFT, 0, 0, BANNER_WIDTH, BANNER_HEIGHT),
                {"type": "Image", "raycastTarget": True}, {"type": "PageviewItem"}, active=False, children=[
        words,
        button("GoBtn", at(BOTTOM_LEFT, 28, 28, 300, 96), "mail_go", "Green",
               {"type": "Button", "onClick": show_tab(0)})])


def news():
    pages = node("BannerPages", at(TOP_LEFT, 0, 0, BANNER_WIDTH * 3, BANNER_HEIGHT),
                 {"type": "HorizontalLayoutGroup", "childAlignment": "UpperLeft"})
    view = node("BannerPageview", at(TOP, 0, -16, BANNER_WIDTH, BANNER_HEIGHT), {"type": "Image", "color": "#00000040"},
                {"type": "RectMask2D"}, {"type": "Pageview", "m_Content": "#BannerPages", "m_Vertical": False},
                {"type": "PageviewController"}, children=[pages, banner_page()])
    # A dot is a button larger than its disc, so that a finger finds it.
    dots = node("DotsNode", at(TOP, 0, -16 - BANNER_HEIGHT - 44, 240, 72),
                {"type": "HorizontalLayoutGroup", "spacing": 0, "childAlignment": "MiddleCenter"},
                children=[node(f"Dot{index}Btn", at(MIDDLE, 0, 0, 80, 72), {"type": "Image", "color": "#00000000"},
                               {"type": "Button", "onClick": call("OnButtonClick")}, {"type": "UIControl"},
                               children=[node(f"Dot{index}Img", at(MIDDLE, 0, 0, 36, 36), image("Disc"))])
                          for index in range(3)])
    return node("NewsBody", fill(), children=[
        view, dots, node("NewsTxt", across(TOP, -16 - BANNER_HEIGHT - 120, 80, 24), text(size=34))])


def mail():
    # A group selects nothing before its first tap, so the news tab's items switch both sides: the inbox shows
    # whenever the news does not, from the panel's first frame on.
    news_tab = {"type": "TabItem", "mObjSelect": "#NewsTabOn", "mObjUnselect": "#InboxTabOn"}
    tabs = node("TabsNode", across(TOP, 0, 96), {"type": "TabGroup"}, children=[
        tab("InboxTab", 0, "mail_inbox", 0, {"type": "TabItem"}), tab("NewsTab", 1, "mail_news", 316, news_tab)])
    pages = node("PagesNode", fill(top=116), {"type": "TabGroup"}, children=[
        node("InboxPage", fill(), {"type": "TabItem"}, children=[inbox()]),
        node("NewsPage", fill(), {"type": "TabItem", "mObjSelect": "#NewsBody", "mObjUnselect": "#InboxBody"},
             children=[news()])])
    return window("Mail", "mail_title", 940, 1460, tabs, pages)


def banner(sky_top, sky_bottom, draw):
    picture = Picture(BANNER_WIDTH, BANNER_HEIGHT, scale=BANNER_WIDTH / 100)
    for row, pixels in enumerate(picture.rows):
        pixels[:] = [mix(rgb(sky_bottom), rgb(sky_top), row / BANNER_HEIGHT)] * picture.width
    draw(picture)
    return picture


def festival(picture):
    for x, y, size in ((68, 52, 11), (86, 66, 7), (44, 40, 6), (88, 34, 5), (24, 58, 5)):
        for ray in range(12):
            angle = ray * math.pi / 6
            picture.fill(polygon(x, y, x + size * math.cos(angle), y + size * math.sin(angle),
                                 x + size * math.cos(angle + 0.12), y + size * math.sin(angle + 0.12)), rgb("#ffd979"))
        picture.fill(disc(x, y, size * 0.25), rgb("#fff2c4"))
    picture.fill(lambda x, y: y - 7 - 2 * math.sin(x / 6), rgb("#1b1c3c"))


def castle(picture):
    stone = rgb("#39406e")
    picture.fill(lambda x, y: y - 9 - 3 * math.sin(x / 9), rgb("#2a6a3a"))
    picture.fill(box(56, 8, 94, 44), stone).fill(box(52, 40, 64, 58), stone).fill(box(86, 40, 98, 58), stone)
    for x in (52, 56, 60, 86, 90, 94):
        picture.fill(box(x, 58, x + 2.4, 61), stone)
    picture.fill(box(69, 8, 81, 26, 6), rgb("#1a1220")).fill(polygon(86, 68, 98, 68, 92, 76), rgb("#c8373a"))
    picture.fill(box(91.6, 58, 92.4, 76), rgb("#7a4824"))
    picture.fill(disc(22, 66, 7), rgb("#fff0c8"), softness=2)


def gifts(picture):
    for x, colour in ((64, "#c8373a"), (78, "#2f8a3a"), (91, "#7436c4")):
        picture.fill(box(x - 6, 6, x + 6, 20, 1), rgb(colour)).fill(box(x - 1, 6, x + 1, 20), rgb("#ffd979"))
        picture.fill(box(x - 7, 18, x + 7, 22, 1), rgb(colour)).fill(box(x - 7, 19.3, x + 7, 20.7), rgb("#ffd979"))
    for x, y in ((12, 60), (30, 72), (48, 58), (22, 44), (70, 80), (88, 62), (60, 40)):
        picture.fill(star(x, y, 2.4, 1), rgb("#ffffff", 0.9))


if __name__ == "__main__":
    write_panel(mail())
    for name, picture in (("Festival", banner("#241b4d", "#7a3f7c", festival)),
                          ("Castle", banner("#6cb8f5", "#d9ecff", castle)),
                          ("Gifts", banner("#0c1230", "#33336c", gifts))):
        write(f"Bundles/ui/mail/{name}.png", picture.png())

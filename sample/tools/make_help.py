#!/usr/bin/env python3
"""Writes the panel Help: the news page in a web view, over a note for where there is none, and the ways to the help
articles and to the staff."""

from panel_kit import *


def help_panel():
    news = node("News", fill(bottom=190), sliced("Inset"), children=[
        node("Caption", fill(48, 48, 48, 48), text(size=34, color=MUTED), localized("help_news_elsewhere")),
        node("NewsWebView", fill(12, 12, 12, 12), {"type": "WebViewController"})])
    return window("Help", "help_title", 920, 1400, news,
                  node("NoticeTxt", across(BOTTOM, 134, 50), text(size=30, color=MUTED)),
                  button("FaqBtn", at(BOTTOM_LEFT, 0, 10, 400, 112), "help_faq"),
                  button("ContactBtn", at(BOTTOM_RIGHT, 0, 10, 400, 112), "help_contact", "Blue"))


if __name__ == "__main__":
    write_panel(help_panel())

"""Interface pictures of the story: the caption box of story lines and its next mark, the
help-her speech bubble, and the story list (backdrop, cards, progress marks, buttons)."""

import math

from . import palette
from .shapes import sparkle
from .svg import Svg


def caption_box():
    """Where a story line is typed: a cream card with a rose edge and a soft shadow."""
    w, h = 980, 340
    svg = Svg(w, h)
    svg.rect(6, 16, w - 12, h - 20, palette.INK, rx=54, opacity=0.18)
    svg.rect(6, 6, w - 12, h - 20, palette.ROSE, rx=54)
    svg.rect(16, 16, w - 32, h - 40, svg.linear([(0, palette.WHITE), (1, palette.CREAM)], 0, 16, 0, h - 24), rx=46)
    return svg


def story_next():
    """The mark that appears when a line is complete: tap to go on."""
    s = 110
    svg = Svg(s, s)
    svg.circle(s / 2, s / 2 + 4, 48, palette.INK, opacity=0.15)
    svg.circle(s / 2, s / 2, 48, svg.linear([(0, palette.lighter(palette.DEEP_ROSE, 0.3)), (1, palette.DEEP_ROSE)], 0, 8, 0, s - 8))
    svg.path(f"M{s / 2 - 12} {s / 2 - 22} L{s / 2 + 16} {s / 2} L{s / 2 - 12} {s / 2 + 22}", stroke=palette.WHITE,
             stroke_width=12, stroke_linecap="round", stroke_linejoin="round")
    return svg


def speech_bubble():
    """The character's plea: a round bubble whose tail points down at her."""
    w, h = 940, 330
    svg = Svg(w, h)
    body_h = h - 70
    tail = f"M{w / 2 - 50} {body_h - 10} L{w / 2 + 10} {h - 6} L{w / 2 + 60} {body_h - 10}Z"
    svg.rect(8, 14, w - 16, body_h - 8, palette.INK, rx=110, opacity=0.15)
    svg.path(tail, palette.LILAC)
    svg.rect(8, 6, w - 16, body_h - 8, palette.LILAC, rx=110)
    svg.rect(18, 16, w - 36, body_h - 28, palette.WHITE, rx=100)
    svg.path(f"M{w / 2 - 38} {body_h - 24} L{w / 2 + 10} {h - 26} L{w / 2 + 46} {body_h - 24}Z", palette.WHITE)
    for x, y, r in ((58, 40, 20), (w - 70, body_h - 50, 16)):
        svg.path(sparkle(x, y, r), palette.GOLD)
    return svg


def story_list_backdrop():
    """The story list's screen: cream with a scatter of faint hearts and sparkles."""
    w, h = 1080, 1920
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, svg.linear([(0, "#FFF1F4"), (1, palette.CREAM)], 0, 0, 0, h))
    for i in range(40):
        x = (i * 271) % w + 30
        y = (i * 613) % h + 20
        svg.path(sparkle(x, y, 14 + (i % 3) * 6), palette.ROSE, opacity=0.28)
    svg.rect(0, 0, w, 250, svg.linear([(0, palette.ROSE), (1, palette.lighter(palette.ROSE, 0.2))], 0, 0, 0, 250))
    svg.rect(0, 236, w, 14, palette.DEEP_ROSE, opacity=0.35)
    return svg


def story_card():
    """One level on the list."""
    w, h = 960, 340
    svg = Svg(w, h)
    svg.rect(6, 18, w - 12, h - 22, palette.INK, rx=44, opacity=0.14)
    svg.rect(6, 6, w - 12, h - 22, palette.mix(palette.ROSE, palette.CREAM, 0.3), rx=44)
    svg.rect(14, 14, w - 28, h - 38, svg.linear([(0, palette.WHITE), (1, palette.CREAM)], 0, 14, 0, h - 24), rx=38)
    return svg


def icon_done():
    """A finished level: a gold medal with a check."""
    s = 120
    svg = Svg(s, s)
    svg.circle(s / 2, s / 2 + 4, 52, palette.INK, opacity=0.15)
    svg.circle(s / 2, s / 2, 52, svg.linear([(0, palette.lighter(palette.GOLD, 0.35)), (1, palette.darker(palette.GOLD, 0.12))], 0, 8, 0, s - 8))
    svg.circle(s / 2, s / 2, 42, "none", stroke=palette.WHITE, stroke_width=4, opacity=0.6)
    svg.path(f"M{s / 2 - 22} {s / 2 + 2} L{s / 2 - 6} {s / 2 + 18} L{s / 2 + 24} {s / 2 - 16}", stroke=palette.WHITE,
             stroke_width=12, stroke_linecap="round", stroke_linejoin="round")
    return svg


def icon_undone():
    """A level not finished yet: a mint pill that holds its percentage."""
    w, h = 180, 84
    svg = Svg(w, h)
    svg.rect(4, 8, w - 8, h - 10, palette.INK, rx=38, opacity=0.12)
    svg.rect(4, 4, w - 8, h - 10, palette.darker(palette.MINT, 0.12), rx=38)
    svg.rect(10, 10, w - 20, h - 22, palette.lighter(palette.MINT, 0.35), rx=32)
    return svg


def button_back():
    """Round back button in the style of the makeover screen's corner buttons."""
    s = 150
    svg = Svg(s, s)
    svg.circle(75, 81, 68, palette.INK, opacity=0.16)
    svg.circle(75, 73, 68, palette.DEEP_ROSE)
    svg.circle(75, 73, 60, palette.CREAM)
    svg.path("M88 46 L58 73 L88 100", stroke=palette.DEEP_ROSE, stroke_width=14, stroke_linecap="round", stroke_linejoin="round")
    return svg

"""Level five's story scenes (1080 x 1920): Leo in his mountain hut on the night Mia says
yes, and in front of the mirror; the salon scene is the one of level one. Each scene takes
Leo as a finished picture of his own frame."""

import math
import random

from . import palette, portrait
from .shapes import sparkle
from .story import H, W, _glow, _heart, _mirror, _stars, _surprise_marks, _tiles
from .svg import Svg


def _mountains(svg, x, y, w, h, rnd):
    """A night window on snowy peaks under a moon and stars."""
    svg.rect(x - 24, y - 24, w + 48, h + 48, "#5A3A2A", rx=16)
    svg.rect(x, y, w, h, svg.linear([(0, "#1F2547"), (1, "#4B4E86")], 0, y, 0, y + h), rx=8)
    _stars(svg, rnd, 12, (x + 20, y + 20, x + w - 20, y + h * 0.5))
    mx, my = x + w * 0.75, y + h * 0.22
    svg.circle(mx, my, 46, palette.lighter(palette.GOLD, 0.6))
    for peak, height, colour in ((0.25, 0.55, "#8E9CC8"), (0.62, 0.68, "#A9B6DE"), (0.95, 0.5, "#7D8AB8")):
        px = x + w * peak
        base = y + h
        top = base - h * height
        svg.path(f"M{px - w * 0.42:.1f} {base:.1f} L{px:.1f} {top:.1f} L{px + w * 0.42:.1f} {base:.1f}Z", colour)
        svg.path(f"M{px - w * 0.09:.1f} {top + h * 0.12:.1f} L{px:.1f} {top:.1f} L{px + w * 0.09:.1f} {top + h * 0.12:.1f} "
                 f"L{px + w * 0.03:.1f} {top + h * 0.09:.1f} L{px - w * 0.03:.1f} {top + h * 0.13:.1f}Z", palette.WHITE)
    svg.rect(x + w / 2 - 8, y, 16, h, "#5A3A2A")
    svg.rect(x, y + h / 2 - 8, w, 16, "#5A3A2A")
    for _ in range(30):
        sx, sy = rnd.uniform(x, x + w), rnd.uniform(y, y + h)
        svg.circle(sx, sy, rnd.uniform(2, 4), palette.WHITE, opacity=0.8)


def hut_at_night(leo):
    """The hut's log wall, a window on the peaks, the stove's glow, and Leo with his phone
    lit by a heart: Mia said yes."""
    svg = Svg(W, H)
    rnd = random.Random(501)
    svg.rect(0, 0, W, H, "#8A5A3C")
    for k in range(16):
        y = k * 124
        svg.rect(0, y, W, 112, svg.linear([(0, "#A8704B"), (0.5, "#9A6644"), (1, "#7A4C30")], 0, y, 0, y + 112), rx=50)
    _mountains(svg, 620, 170, 380, 440, rnd)
    _glow(svg, 160, 1500, 700, palette.GOLD, 0.55)
    portrait.place(svg, leo, 500, 560, 0.86)
    # The phone and the hearts rising from it.
    px, py = 240, 360
    svg.open(transform=f"rotate(-10 {px} {py})")
    svg.rect(px - 130, py - 220, 260, 440, palette.INK, rx=40)
    svg.rect(px - 116, py - 200, 232, 400, svg.linear([(0, "#FFF7FA"), (1, palette.CREAM)], 0, py - 200, 0, py + 200), rx=28)
    svg.rect(px - 96, py - 160, 150, 60, palette.MINT, rx=26)
    svg.rect(px - 40, py - 70, 140, 110, palette.ROSE, rx=30)
    svg.path(_heart(px + 30, py - 20, 28), palette.WHITE)
    svg.close()
    for x, y, r, c in ((130, 120, 30, palette.DEEP_ROSE), (360, 90, 22, palette.ROSE), (420, 200, 18, palette.DEEP_ROSE)):
        svg.path(_heart(x, y, r), c, opacity=0.9)
    # A blanket over the bench along the bottom.
    svg.rect(0, 1440, W, H - 1440, svg.linear([(0, "#6B4A3A"), (1, "#4E3428")], 0, 1440, 0, H))
    for k in range(9):
        svg.rect(k * 130 - 20, 1440, 60, H - 1440, "#B5443F", opacity=0.55)
    return svg


def mirror(ch, leo):
    """The cabin's washroom mirror: the winter shows."""
    svg = Svg(W, H)
    rnd = random.Random(502)
    _tiles(svg, 0, 0, W, 1340, 128, palette.mix(palette.MINT, "#8AB6C8", 0.5))
    _glow(svg, 140, 140, 460, palette.CREAM, 0.7)
    _mirror(svg, ch, portrait.SHOCKED, "#A8704B", "#EAF3F6", rnd, picture=leo)
    _surprise_marks(svg, 870, 340)
    return svg


def frame(leo):
    """The story list's picture of the level: his face on a soft tile."""
    size = 360
    svg = Svg(size, size)
    svg.rect(0, 0, size, size, svg.radial([(0, palette.WHITE), (0.7, palette.CREAM), (1, palette.mix(palette.CREAM, palette.MINT, 0.6))],
                                          size / 2, size * 0.4, size * 0.75), rx=48)
    portrait.place(svg, leo, size / 2, 0, 0.36)
    for x, y, r in ((40, 60, 14), (320, 300, 10)):
        svg.path(sparkle(x, y, r), palette.GOLD)
    return svg

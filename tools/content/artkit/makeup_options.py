"""Option icons of the makeup picks, on the cream tile of the option lists: a palette of the
pick's shadow colours (with a liner flick or glitter when the pick ends with one), a liner
swatch, a pan of blush (or the no-blush mark), a lipstick bullet, the decoration itself."""

from . import makeup, palette
from .options import ICON_SIZE, tile
from .shapes import sparkle
from .svg import Svg

S = ICON_SIZE
C = S / 2 - 2


def _icon():
    svg = Svg(S, S)
    tile(svg)
    return svg


def shadow_icon(colours, finish):
    """Up to three round pans in the shadow's colours; a thin wing under them for a pick
    that ends with the liner brush, sparkles for one that ends with glitter."""
    svg = _icon()
    svg.rect(C - 64, C - 42, 128, 84, palette.mix(palette.ROSE, palette.WHITE, 0.3), rx=22)
    n = len(colours)
    for i, colour in enumerate(colours):
        x = C + (i - (n - 1) / 2) * 40
        t = palette.tone(colour)
        svg.circle(x, C - 6, 17, palette.mix(palette.GOLD, palette.WHITE, 0.2))
        svg.circle(x, C - 6, 14, svg.radial([(0, t.light), (0.7, colour), (1, t.dark)], x - 4, C - 10, 16))
    if finish == "liner":
        svg.path(f"M{C - 42:.1f} {C + 26:.1f} Q{C:.1f} {C + 32:.1f} {C + 40:.1f} {C + 22:.1f} L{C + 54:.1f} {C + 12:.1f} "
                 f"L{C + 42:.1f} {C + 27:.1f} Q{C:.1f} {C + 38:.1f} {C - 42:.1f} {C + 26:.1f}Z", colours[-1])
    elif finish == "glitter":
        for dx, dy, r in ((-40, 26, 9), (-8, 30, 6), (22, 24, 8), (48, 30, 5)):
            svg.path(sparkle(C + dx, C + dy, r), palette.GOLD)
    return svg


def liner_icon(colour, wing):
    svg = _icon()
    w = 5 if wing else 3.5
    d = (f"M{C - 56:.1f} {C + 8:.1f} Q{C - 10:.1f} {C - 22:.1f} {C + 38:.1f} {C - 6:.1f} "
         + (f"L{C + 62:.1f} {C - 26:.1f} L{C + 44:.1f} {C + 6:.1f} " if wing else f"L{C + 40:.1f} {C + 4:.1f} ")
         + f"Q{C - 10:.1f} {C - 10:.1f} {C - 56:.1f} {C + 8 + w:.1f}Z")
    svg.path(d, colour)
    for i in range(5):
        x = C - 38 + i * 18
        svg.path(f"M{x:.1f} {C - 10 + abs(i - 2) * 3:.1f} l{-4 - i:.1f} {-16:.1f}", stroke=colour, stroke_width=3,
                 stroke_linecap="round", opacity=0.8)
    return svg


def blush_icon(colour):
    svg = _icon()
    if colour is None:
        # No blush: an empty pan with a soft stroke through it.
        svg.circle(C, C, 50, "none", stroke=palette.mix(palette.ROSE, palette.INK, 0.3), stroke_width=6)
        svg.path(f"M{C - 34:.1f} {C + 34:.1f} L{C + 34:.1f} {C - 34:.1f}", stroke=palette.mix(palette.ROSE, palette.INK, 0.3),
                 stroke_width=7, stroke_linecap="round")
        return svg
    t = palette.tone(colour)
    svg.circle(C, C, 56, palette.mix(palette.GOLD, palette.WHITE, 0.1))
    svg.circle(C, C, 50, svg.radial([(0, t.light), (0.7, colour), (1, t.dark)], C - 14, C - 16, 56))
    for r in (16, 30, 42):
        svg.circle(C, C, r, "none", stroke=t.dark, stroke_width=2, opacity=0.3)
    svg.ellipse(C - 18, C - 24, 16, 7, palette.WHITE, opacity=0.5)
    return svg


def lip_icon(colour):
    svg = _icon()
    t = palette.tone(colour)
    svg.rect(C - 24, C + 8, 48, 52, svg.linear([(0, palette.darker(palette.GOLD, 0.25)), (0.4, palette.lighter(palette.GOLD, 0.45)),
                                                (1, palette.darker(palette.GOLD, 0.3))], C - 24, 0, C + 24, 0), rx=5)
    bullet = f"M{C - 18:.1f} {C + 10:.1f} L{C - 18:.1f} {C - 30:.1f} Q{C - 10:.1f} {C - 56:.1f} {C + 18:.1f} {C - 58:.1f} L{C + 18:.1f} {C + 10:.1f}Z"
    svg.path(bullet, svg.linear([(0, t.dark), (0.4, t.light), (1, t.dark)], C - 18, 0, C + 18, 0))
    svg.path(f"M{C - 10:.1f} {C - 30:.1f} Q{C - 4:.1f} {C - 46:.1f} {C + 8:.1f} {C - 50:.1f}", stroke=palette.WHITE, stroke_width=3.5,
             stroke_linecap="round", opacity=0.6)
    return svg


def decor_icon(kinds):
    svg = _icon()
    n = len(kinds)
    for i, kind in enumerate(kinds):
        piece = makeup.decor(kind)
        scale = 1.6 if n == 1 else 1.15
        x = C + (i - (n - 1) / 2) * 56 - piece.width * scale / 2
        y = C - piece.height * scale / 2
        svg.embed(piece, f"translate({x:.1f} {y:.1f}) scale({scale})")
    return svg

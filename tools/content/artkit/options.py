"""Option icons: the pick's picture on the cream rounded tile of the option lists."""

from . import palette
from .eyes import draw_iris
from .shapes import sparkle
from .svg import Svg

ICON_SIZE = 180


def tile(svg):
    s = ICON_SIZE
    cream = palette.CREAM
    svg.rect(6, 10, s - 12, s - 12, palette.mix(cream, palette.ROSE, 0.45), rx=36)
    svg.rect(6, 6, s - 12, s - 14, svg.linear([(0, palette.WHITE), (1, cream)], 0, 6, 0, s - 8), rx=36)
    svg.rect(6, 6, s - 12, s - 14, "none", rx=36, stroke=palette.mix(cream, palette.ROSE, 0.5), stroke_width=2)


def lens_icon(colour):
    """A lens pick: the coloured iris under a clear lens rim, with a sparkle."""
    s = ICON_SIZE
    svg = Svg(s, s)
    tile(svg)
    c = s / 2 - 2
    svg.circle(c, c, 58, palette.WHITE)
    svg.circle(c, c, 58, "none", stroke=palette.mix(palette.IRIS[colour].light, palette.WHITE, 0.4), stroke_width=6)
    draw_iris(svg, c, c, 48, colour)
    svg.path(f"M{c - 44:.1f} {c - 10:.1f} A48 48 0 0 1 {c - 10:.1f} {c - 44:.1f}", stroke=palette.WHITE, stroke_width=5,
             stroke_linecap="round", opacity=0.75)
    svg.path(sparkle(c + 50, c - 50, 14), palette.GOLD)
    return svg

"""The brush stamps of the brow, lash and shaving tools: what one print of each tool puts on
the paint surface (white, its alpha is the print)."""

from . import palette
from .shapes import soft_rect
from .svg import Svg


def soft_small():
    """A small soft dab for the fine brow and lash brushes."""
    s = 40
    c = s / 2
    svg = Svg(s, s)
    w = palette.WHITE
    svg.circle(c, c, c, svg.radial([(0, w, 1), (0.5, w, 0.95), (0.8, w, 0.5), (1, w, 0)], c, c, c))
    return svg


def blade():
    """The edge of the brow razor: a short firm stroke with soft ends."""
    svg = Svg(44, 20)
    soft_rect(svg, 0, 0, 44, 20, 5, palette.WHITE)
    return svg


def blade_wide():
    """The head of the beard razor."""
    svg = Svg(120, 44)
    soft_rect(svg, 0, 0, 120, 44, 10, palette.WHITE)
    return svg

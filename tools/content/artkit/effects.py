"""Hints and brush stamps."""

from . import palette
from .shapes import soft_rect, sparkle, smooth
from .svg import Svg

HINT_RING_SIZE = 128
HINT_ARROW_SIZE = (96, 128)
HINT_ARROW_TIP_Y = 120  # the arrow points down to its target from here


def hint_ring():
    """A soft glowing mint ring with a gold inner line and two sparkles."""
    s = HINT_RING_SIZE
    c = s / 2
    r = 44
    svg = Svg(s, s)
    mint, gold = palette.MINT, palette.GOLD
    svg.circle(c, c, c, svg.radial([(0, mint, 0), (0.55, mint, 0), (0.69, mint, 0.75), (0.8, mint, 0.3), (1, mint, 0)], c, c, c))
    svg.circle(c, c, r, "none", stroke=palette.lighter(mint, 0.3), stroke_width=6)
    svg.circle(c, c, r - 3.5, "none", stroke=gold, stroke_width=2.2, opacity=0.9)
    svg.path(sparkle(c + r * 0.72, c - r * 0.72, 10), palette.WHITE)
    svg.path(sparkle(c - r * 0.8, c + r * 0.62, 6.5), palette.lighter(gold, 0.5))
    return svg


def hint_arrow():
    """A plump arrow pointing down at its target; the pivot is the point."""
    w, h = HINT_ARROW_SIZE
    svg = Svg(w, h, pivot=(0.5, 1 - HINT_ARROW_TIP_Y / h))
    cx, tip = w / 2, HINT_ARROW_TIP_Y
    outline = [(cx - 16, 10), (cx + 16, 10), (cx + 16, 62), (cx + 38, 62), (cx, tip), (cx - 38, 62), (cx - 16, 62)]
    d = smooth(outline, tension=0.25)
    svg.path(d, stroke=palette.WHITE, stroke_width=9, stroke_linejoin="round", opacity=0.85)
    svg.path(d, svg.linear([(0, palette.lighter(palette.GOLD, 0.35)), (0.6, palette.GOLD), (1, palette.DEEP_ROSE)], 0, 10, 0, tip))
    svg.path(f"M{cx - 8:.1f} 20 L{cx - 8:.1f} 56", stroke=palette.WHITE, stroke_width=5, stroke_linecap="round", opacity=0.6)
    return svg


def brush_soft_round():
    """A white dab fading smoothly to nothing at its rim."""
    s = 128
    c = s / 2
    svg = Svg(s, s)
    w = palette.WHITE
    svg.circle(c, c, c, svg.radial([(0, w, 1), (0.45, w, 0.9), (0.75, w, 0.45), (0.9, w, 0.12), (1, w, 0)], c, c, c))
    return svg


def brush_strip():
    """A rectangular white stamp with soft edges, for painting strips."""
    w, h, feather = 128, 64, 14
    svg = Svg(w, h)
    soft_rect(svg, 0, 0, w, h, feather, palette.WHITE)
    return svg

"""Hints of the hair and outfit: the stroke upwards that takes the glasses off, and the
dashed line along which a piece of beard or hair is cut."""

from . import palette
from .shapes import smooth
from .svg import Svg


def swipe_up():
    """A fingertip under a plump arrow pointing up; the pivot is the fingertip."""
    w, h = 120, 220
    svg = Svg(w, h, pivot=(0.5, 0.18))
    cx = w / 2
    arrow = [(cx - 16, 150), (cx - 16, 80), (cx - 40, 80), (cx, 14), (cx + 40, 80), (cx + 16, 80), (cx + 16, 150)]
    d = smooth(arrow, tension=0.25)
    svg.path(d, stroke=palette.WHITE, stroke_width=9, stroke_linejoin="round", opacity=0.85)
    svg.path(d, svg.linear([(0, palette.DEEP_ROSE), (0.5, palette.GOLD), (1, palette.lighter(palette.GOLD, 0.35))], 0, 14, 0, 150))
    svg.path(f"M{cx - 6:.1f} 140 L{cx - 6:.1f} 90", stroke=palette.WHITE, stroke_width=5, stroke_linecap="round", opacity=0.6)
    # The fingertip: a soft round pad with a nail.
    svg.circle(cx, 182, 30, palette.WHITE, opacity=0.85)
    svg.circle(cx, 182, 24, svg.radial([(0, "#FCE3D6"), (1, "#E9B59C")], cx - 6, 176, 28))
    svg.ellipse(cx, 170, 11, 9, palette.lighter(palette.ROSE, 0.4))
    return svg


def cut_line():
    """A short dashed line with a sparkle at each end, laid across where a piece is cut;
    drawn horizontal and centred."""
    w, h = 200, 48
    svg = Svg(w, h)
    cy = h / 2
    for i in range(7):
        x = 22 + i * 24
        svg.rect(x, cy - 4, 14, 8, palette.WHITE, rx=4, opacity=0.95)
        svg.rect(x + 1, cy - 2.5, 12, 5, palette.GOLD, rx=2.5)
    for x in (10, w - 10):
        svg.circle(x, cy, 8, palette.lighter(palette.GOLD, 0.4))
    return svg

"""Option icons of the brow, lash and mascara picks, on the option lists' cream tile."""

from . import brows_lashes_art, palette
from .brow_lash_tools import mascara_wand, mascara_bristles
from .options import ICON_SIZE, tile
from .shapes import sparkle
from .svg import Svg


def _centred(svg, picture, scale, dy=0.0):
    s = ICON_SIZE
    x = s / 2 - picture.width * scale / 2
    y = s / 2 - 4 - picture.height * scale / 2 + dy
    svg.embed(picture, f"translate({x:.1f} {y:.1f}) scale({scale:.3f})")


def brow_icon(ch, shape):
    """A brow pick: the new brow (the right one) large on the tile."""
    svg = Svg(ICON_SIZE, ICON_SIZE)
    tile(svg)
    _centred(svg, brows_lashes_art.new_brow(ch, shape, "right"), 0.8, dy=6)
    svg.circle(ICON_SIZE * 0.26, ICON_SIZE * 0.72, 14, shape.colour)
    svg.circle(ICON_SIZE * 0.26, ICON_SIZE * 0.72, 14, "none", stroke=palette.WHITE, stroke_width=3)
    return svg


def lash_icon(ch, lashes):
    """A lash pick: the strip on its own, a little larger than on the eye."""
    svg = Svg(ICON_SIZE, ICON_SIZE)
    tile(svg)
    _centred(svg, brows_lashes_art.lash_strip(ch, lashes), 0.72, dy=-4)
    svg.path(sparkle(ICON_SIZE * 0.76, ICON_SIZE * 0.26, 12), palette.GOLD)
    return svg


def mascara_icon(colour):
    """A mascara pick: the wand with the colour on its bristles over a swatch of it."""
    svg = Svg(ICON_SIZE, ICON_SIZE)
    tile(svg)
    s = ICON_SIZE
    svg.ellipse(s * 0.5, s * 0.64, s * 0.3, s * 0.12, colour, opacity=0.9)
    svg.ellipse(s * 0.44, s * 0.6, s * 0.12, s * 0.03, palette.WHITE, opacity=0.35)
    _centred(svg, mascara_wand(), 0.4, dy=-16)
    _centred(svg, mascara_bristles(colour), 0.4, dy=-16)
    return svg

"""Option pictures of the things a character can wear: the item on the cream tile of the
option lists, fitted to the tile; a hairstyle is shown on a plain head."""

from . import palette
from .hairstyles import HAIR_POINT, HAIR_SIZE
from .options import ICON_SIZE, tile
from .shapes import Frame
from .svg import Svg

FIT = 140  # the largest side of an item on the tile, pixels


def item_icon(picture, fit=FIT, lift=0.0):
    """An item picture centred on the tile (raised by `lift` pixels), scaled to fit."""
    svg = Svg(ICON_SIZE, ICON_SIZE)
    tile(svg)
    scale = min(fit / picture.width, fit / picture.height)
    x = ICON_SIZE / 2 - picture.width * scale / 2
    y = ICON_SIZE / 2 - 4 - lift - picture.height * scale / 2
    svg.embed(picture, f"translate({x:.1f} {y:.1f}) scale({scale:.4f})")
    return svg


def hairstyle_icon(ch, front, back):
    """A hairstyle on a plain head in the character's skin tone."""
    below = 300  # pixels of head under the hair canvas
    head = Svg(front.width, front.height + below)
    f = Frame(front.width, front.height, origin=HAIR_POINT)
    head.embed(back, "translate(0 0)")
    p = ch.proportions
    cx, cy = p.face_center
    head.ellipse(f.x(cx), f.y(cy + 0.9), f.s(p.face_size[0] / 2), f.s(p.face_size[1] / 2 - 0.3),
                 head.radial([(0, ch.skin.light), (0.7, ch.skin.base), (1, ch.skin.dark)], f.x(cx), f.y(cy + 2), f.s(4), f.s(5)))
    head.embed(front, "translate(0 0)")
    return item_icon(head, fit=FIT + 10)


def earring_icon(picture):
    """An earring, shown large: the top half of its canvas (where earrings hang) fills the tile."""
    svg = Svg(ICON_SIZE, ICON_SIZE)
    tile(svg)
    scale = 110 / picture.height * 1.6
    x = ICON_SIZE / 2 - picture.width * scale / 2
    y = ICON_SIZE / 2 - 10 - picture.height * scale * 0.42
    svg.embed(picture, f"translate({x:.1f} {y:.1f}) scale({scale:.4f})")
    return svg

"""The foundation pictures: the uneven, blotchy skin the foundation evens out, the
foundation layer over the face, the drop that falls on each point, and the tools (the
foundation bottle with its lid, the puff)."""

import random

from . import palette
from .face import face_outline, new_layer
from .makeup_tools import Rig
from .shapes import drop
from .svg import Svg

FOUNDATION = palette.tone("#F2CDB5", "#FBE2D2", "#D9A88A")  # a shade that suits Ivy's skin
BLOTCH = "#E58A7E"

# The bottle: the nozzle at the pivot, the bottle standing above it, pointing down.
BOTTLE_RIG = Rig(-0.7, -0.15, 0.7, 2.3)
NOZZLE_DROP = 0.0  # the nozzle is the pivot
# The puff: its middle is the pivot.
PUFF_RIG = Rig(-0.9, -0.75, 0.9, 0.75)


def face_uneven(ch):
    """Red blotches and a shine on the nose and the forehead: what the foundation evens out
    (a full-frame layer)."""
    svg, f = new_layer(ch)
    rnd = random.Random(ch.seed + 30)
    p = ch.proportions
    for _ in range(9):
        x, y = rnd.uniform(-2.5, 2.5), rnd.uniform(-2.4, 3.8)
        if abs(y - p.eye_y) < 0.6 and abs(abs(x) - p.eye_dx) < 1.0:
            continue
        r = rnd.uniform(0.35, 0.7)
        svg.ellipse(f.x(x), f.y(y), f.s(r), f.s(r * 0.75),
                    svg.radial([(0, BLOTCH, 0.38), (0.6, BLOTCH, 0.18), (1, BLOTCH, 0)], f.x(x), f.y(y), f.s(r)))
    for x, y, rx, ry in ((p.nose_tip[0], p.nose_tip[1] + 0.3, 0.2, 0.45), (0.3, p.face_center[1] + 2.2, 0.8, 0.25)):
        svg.ellipse(f.x(x), f.y(y), f.s(rx), f.s(ry), svg.radial([(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0)], f.x(x), f.y(y),
                                                               f.s(max(rx, ry))))
    return svg


def face_foundation(ch):
    """An even veil of foundation over the face, fading at its edge (a full-frame layer)."""
    svg, f = new_layer(ch)
    p = ch.proportions
    c = FOUNDATION
    svg.path(face_outline(ch, f, grow=-0.08),
             svg.radial([(0, c.light, 0.9), (0.75, c.base, 0.8), (1, c.base, 0.25)], *f.pt((p.face_center[0], p.face_center[1] + 0.4)),
                        f.s(p.face_size[0] * 0.56), f.s(p.face_size[1] * 0.56)))
    return svg


def foundation_drop(size=56):
    """One drop of foundation, standing on the skin or falling."""
    svg = Svg(size, size)
    c = FOUNDATION
    svg.path(drop(size / 2, size - 6, size * 0.55, size * 0.8),
             svg.radial([(0, c.light), (0.7, c.base), (1, c.dark)], size * 0.42, size * 0.55, size * 0.5))
    svg.ellipse(size * 0.42, size * 0.58, size * 0.07, size * 0.12, palette.WHITE, opacity=0.8)
    return svg


def bottle():
    """The glass bottle, nozzle down, the foundation showing through."""
    r = BOTTLE_RIG
    svg = r.part()
    r.at(svg, 0, 0)
    c = FOUNDATION
    svg.rect(-12, -40, 24, 40, palette.darker(palette.GOLD, 0.2), rx=5)
    svg.rect(-55, -210, 110, 175, svg.linear([(0, "#EFE7E1"), (0.35, "#FFFFFF"), (1, "#D8CCC4")], -55, 0, 55, 0), rx=24)
    svg.rect(-45, -170, 90, 128, svg.linear([(0, c.dark), (0.4, c.light), (1, c.dark)], -45, 0, 45, 0), rx=18)
    svg.rect(-38, -200, 10, 150, palette.WHITE, rx=5, opacity=0.45)
    svg.close()
    return svg


def bottle_lid():
    """The lid over the nozzle."""
    r = BOTTLE_RIG
    svg = r.part()
    r.at(svg, 0, 0)
    svg.rect(-20, -52, 40, 58, svg.linear([(0, palette.DEEP_ROSE), (0.4, palette.ROSE), (1, palette.DEEP_ROSE)], -20, 0, 20, 0),
             rx=10)
    svg.close()
    return svg


def puff():
    """A round powder puff with a ribbon strap."""
    r = PUFF_RIG
    svg = r.part()
    r.at(svg, 0, 0)
    t = palette.tone("#FBE3D6", "#FFF4EE", "#E5BFAA")
    svg.ellipse(0, 8, 78, 58, t.dark)
    svg.ellipse(0, 0, 78, 58, svg.radial([(0, t.light), (0.7, t.base), (1, t.dark)], -18, -18, 86))
    svg.rect(-60, -14, 120, 26, palette.ROSE, rx=13)
    svg.rect(-60, -14, 120, 8, palette.WHITE, rx=4, opacity=0.4)
    svg.close()
    return svg


PICTURES = {"foundation_bottle": bottle, "foundation_lid": bottle_lid, "puff": puff}

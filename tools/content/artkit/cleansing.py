"""The cleansing and moisturising pictures: the cleanser's cream dots, the foam over the
face and its bubbles, the moisturiser's dots and the dry look it takes away, and the tools
(the cleanser bottle, the massaging hands, the sponge, the moisturiser jar and brush).

The face layers are full character frames (they stack with no offsets); the dots and the
bubbles are small sprites centred on their point."""

import math
import random

from . import palette
from .face import face_outline, new_layer
from .makeup_tools import TINT, Rig, _ferrule, _handle
from .shapes import smooth
from .svg import Svg, num

FOAM = palette.tone("#FFFFFF", "#FFFFFF", "#DDE8F0")
CLEANSER = palette.tone("#F7C9D9", "#FDE6EE", "#E59AB5")
MOIST = palette.tone("#FFF6E6", "#FFFFFF", "#EAD9BC")
DRY = "#D9C3AE"


# --- on the face ------------------------------------------------------------------------

def cream_dot(tone=CLEANSER, size=70):
    """A swirl of cream standing on the skin."""
    svg = Svg(size, size)
    c = size / 2
    svg.ellipse(c, c + size * 0.12, size * 0.42, size * 0.26, palette.darker(tone.dark, 0.1), opacity=0.35)
    svg.path(smooth([(c - size * 0.38, c + size * 0.12), (c - size * 0.2, c - size * 0.12), (c, c - size * 0.32),
                     (c + size * 0.2, c - size * 0.12), (c + size * 0.38, c + size * 0.12), (c, c + size * 0.26)]),
             svg.radial([(0, tone.light), (0.7, tone.base), (1, tone.dark)], c - size * 0.1, c - size * 0.1, size * 0.45))
    svg.ellipse(c - size * 0.1, c - size * 0.08, size * 0.1, size * 0.05, palette.WHITE, opacity=0.85)
    return svg


def foam(ch):
    """White foam over the whole face but the eyes, the nostrils and the mouth: overlapping
    bubbles of many sizes (a full-frame layer)."""
    svg, f = new_layer(ch)
    p = ch.proportions
    rnd = random.Random(ch.seed + 10)
    svg.path(face_outline(ch, f, grow=-0.35), FOAM.base, opacity=0.9)
    holes = [(ch.eye_center(s), (0.85, 0.5)) for s in ("left", "right")] + [(p.mouth_center, (0.7, 0.32)),
                                                                             ((0, p.nostril_y), (0.35, 0.15))]
    a, b = p.face_size[0] / 2 - 0.4, p.face_size[1] / 2 - 0.4
    for _ in range(260):
        x, y = rnd.uniform(-a, a), rnd.uniform(-b, b)
        if (x / a) ** 2 + (y / b) ** 2 > 1:
            continue
        x, y = x + p.face_center[0], y + p.face_center[1]
        if any(((x - hx) / rx) ** 2 + ((y - hy) / ry) ** 2 < 1 for (hx, hy), (rx, ry) in holes):
            continue
        r = rnd.uniform(0.12, 0.34)
        svg.circle(f.x(x), f.y(y), f.s(r), svg.radial([(0, FOAM.light), (0.8, FOAM.base), (1, FOAM.dark)], f.x(x - r * 0.3),
                                                      f.y(y + r * 0.3), f.s(r * 1.2)))
        svg.circle(f.x(x - r * 0.35), f.y(y + r * 0.35), f.s(r * 0.22), palette.WHITE)
    return svg


def bubbles():
    """A few soap bubbles floating up, for over the foam."""
    svg = Svg(500, 420)
    rnd = random.Random(77)
    for _ in range(9):
        x, y, r = rnd.uniform(40, 460), rnd.uniform(40, 380), rnd.uniform(14, 34)
        svg.circle(x, y, r, svg.radial([(0, "#FFFFFF", 0.05), (0.8, "#DDF1FF", 0.25), (1, "#9FD3F0", 0.7)], x, y, r))
        svg.ellipse(x - r * 0.35, y - r * 0.4, r * 0.3, r * 0.16, palette.WHITE, opacity=0.9)
    return svg


def face_dry(ch):
    """Dry, flaky patches on the cheeks, the forehead and the chin (a full-frame layer)."""
    svg, f = new_layer(ch)
    p = ch.proportions
    rnd = random.Random(ch.seed + 20)
    spots = [(-p.cheek_dx, p.cheek_y), (p.cheek_dx, p.cheek_y), (0.2, p.face_center[1] + 2.6), (0, -2.5)]
    for cx, cy in spots:
        svg.ellipse(f.x(cx), f.y(cy), f.s(0.9), f.s(0.6), svg.radial([(0, DRY, 0.45), (1, DRY, 0)], f.x(cx), f.y(cy), f.s(0.9),
                                                                    f.s(0.6)))
        for _ in range(10):
            x, y = cx + rnd.uniform(-0.6, 0.6), cy + rnd.uniform(-0.4, 0.4)
            w = rnd.uniform(0.06, 0.14)
            svg.path(f"M{f.x(x - w):.1f} {f.y(y):.1f} L{f.x(x):.1f} {f.y(y + w * 0.6):.1f} L{f.x(x + w):.1f} {f.y(y):.1f}",
                     stroke=palette.WHITE, stroke_width=2, opacity=0.7)
    return svg


# --- tools --------------------------------------------------------------------------------

# The cleanser bottle: its nozzle tip is the pivot, the bottle hanging up-right of it.
BOTTLE_RIG = Rig(-0.4, -0.3, 1.6, 2.6)
# The hands: their palms' middle is the pivot.
HANDS_RIG = Rig(-2.0, -1.2, 2.0, 1.4)
# The sponge: its middle is the pivot.
SPONGE_RIG = Rig(-0.8, -0.6, 0.8, 0.6)
# The moisturiser brush: the tip is the pivot.
MOIST_BRUSH_RIG = Rig(-0.45, -1.6, 2.4, 0.6)


def cleanser_bottle():
    """A pink pump bottle, tilted so its nozzle points down-left at the dot."""
    r = BOTTLE_RIG
    svg = r.part()
    r.at(svg, 0, 0)
    svg.open(transform="rotate(-30)")
    t = palette.tone(palette.ROSE)
    svg.rect(-14, -44, 28, 44, palette.WHITE, rx=6)
    svg.path("M-6 -4 L6 -4 L3 6 L-3 6Z", palette.INK)
    svg.rect(-30, -80, 60, 40, t.light, rx=10)
    svg.rect(-55, -270, 110, 200, svg.linear([(0, palette.DEEP_ROSE), (0.3, t.light), (0.65, t.base), (1, palette.DEEP_ROSE)],
                                              -55, 0, 55, 0), rx=26)
    svg.rect(-36, -210, 72, 80, palette.WHITE, rx=10, opacity=0.9)
    svg.circle(0, -170, 18, CLEANSER.base)
    svg.rect(-42, -262, 14, 170, palette.WHITE, rx=7, opacity=0.35)
    svg.close()
    svg.close()
    return svg


def _hand(svg, cx, cy, mirror, skin):
    s = -1 if mirror else 1
    pts = [(0, 70), (-40 * s, 50), (-52 * s, 0), (-44 * s, -50), (-30 * s, -95), (-12 * s, -100), (-6 * s, -60),
           (4 * s, -110), (20 * s, -112), (24 * s, -62), (36 * s, -100), (50 * s, -96), (50 * s, -46), (70 * s, -30),
           (74 * s, -10), (48 * s, 20), (40 * s, 60)]
    d = smooth([(cx + x, cy + y) for x, y in pts], tension=0.7)
    svg.path(d, svg.linear([(0, skin.light), (0.6, skin.base), (1, skin.dark)], cx - 60, cy - 100, cx + 60, cy + 60),
             stroke=skin.dark, stroke_width=2.5)


def hands():
    """Two hands side by side, palms on the face, with a little foam on the fingertips."""
    r = HANDS_RIG
    skin = palette.SKIN["porcelain"]
    out = []
    for side in ("left", "right"):
        svg = r.part()
        r.at(svg, 0, 0)
        _hand(svg, -70 if side == "left" else 70, 0, side == "right", skin)
        svg.close()
        out.append(svg)
    return out


def sponge():
    """A round pink konjac sponge with soft pores."""
    r = SPONGE_RIG
    svg = r.part()
    r.at(svg, 0, 0)
    t = palette.tone("#F4A6B8", "#FBD0DB", "#D67A92")
    svg.ellipse(0, 6, 72, 50, t.dark)
    svg.ellipse(0, 0, 72, 50, svg.radial([(0, t.light), (0.7, t.base), (1, t.dark)], -20, -16, 80))
    rnd = random.Random(5)
    for _ in range(24):
        a, d = rnd.uniform(0, 2 * math.pi), rnd.uniform(0, 0.85)
        svg.circle(62 * d * math.cos(a), 40 * d * math.sin(a), rnd.uniform(2, 4), t.dark, opacity=0.45)
    svg.ellipse(-24, -18, 22, 9, palette.WHITE, opacity=0.5)
    svg.close()
    return svg


def moist_brush():
    """A small round brush for the moisturiser, resting tip down-left."""
    r = MOIST_BRUSH_RIG
    svg = r.part()
    r.tool(svg)
    svg.ellipse(18, 0, 22, 14, "#F3EEE6", stroke="#CFC4B4", stroke_width=1.5)
    _ferrule(svg, 36, 22, 11)
    _handle(svg, 56, 220, 9, 6, palette.tone(palette.LILAC))
    svg.close()
    return svg


def moist_brush_cream():
    """The cream on the brush tip, its load."""
    r = MOIST_BRUSH_RIG
    svg = r.part()
    r.tool(svg)
    svg.path(smooth([(0, -10), (12, -16), (24, -10), (26, 0), (24, 10), (12, 16), (0, 10), (-6, 0)]),
             svg.radial([(0, MOIST.light), (0.7, MOIST.base), (1, MOIST.dark)], 8, -4, 24))
    svg.close()
    return svg


PICTURES = {
    "cleanser_bottle": cleanser_bottle, "sponge": sponge, "moist_brush": moist_brush,
    "moist_brush_cream": moist_brush_cream,
}

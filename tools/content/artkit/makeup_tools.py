"""The makeup tools: brushes, the eyeliner pen, the lipstick and the compacts they take
their colour from. Each tool is a small rig: its parts are separate pictures on one shared
canvas whose pivot (data-pivot on every part) is the working tip, so the parts stack with
no offsets and the game's clips move them relative to that pose. Parts named
"change_color" (the tip) and "change_color_hop" (the powder pan) are drawn in light greys
so that the game's tint gives them the pick's colour with their shading kept."""

import math

from . import palette
from .shapes import rotate, smooth
from .svg import Svg, num

# Brushes rest with the tip down-left, like the other hand tools.
TOOL_ANGLE = -40
PX = 100  # pixels per unit

# Tintable greys: a tint multiplies them, so the light one shows the pick's colour brightly.
TINT = palette.tone("#E9E9E9", "#FFFFFF", "#A9A9A9")


class Rig:
    """A canvas in units round the tip (y up): left, bottom, right, top. Parts drawn on it
    share its size and pivot."""

    def __init__(self, left, bottom, right, top):
        self.left, self.bottom, self.right, self.top = left, bottom, right, top
        self.width = math.ceil((right - left) * PX)
        self.height = math.ceil((top - bottom) * PX)
        self.px = -left * PX
        self.py = top * PX

    def part(self):
        return Svg(self.width, self.height, pivot=(self.px / self.width, 1 - self.py / self.height))

    def tool(self, svg, angle=TOOL_ANGLE):
        """Opens a group in the tool's straight frame: the tip at the origin, the tool along +x,
        pixels, turned to its resting angle."""
        svg.open(transform=f"translate({num(self.px)} {num(self.py)}) rotate({num(angle)})")

    def at(self, svg, ux, uy):
        """Opens a group whose origin is the point (ux, uy) units from the tip, y up."""
        svg.open(transform=f"translate({num(self.px + ux * PX)} {num(self.py - uy * PX)})")


def _gold(svg, half):
    g = palette.GOLD
    return svg.linear([(0, palette.darker(g, 0.25)), (0.35, palette.lighter(g, 0.45)), (1, palette.darker(g, 0.3))],
                      0, -half, 0, half)


def _handle(svg, start, end, half_start, half_end, tone):
    """A slim tapered handle along +x from `start` to `end` (pixels) with a rounded end."""
    d = smooth([(start, -half_start), ((start + end) / 2, -(half_start + half_end) / 2), (end - half_end, -half_end),
                (end, 0), (end - half_end, half_end), ((start + end) / 2, (half_start + half_end) / 2),
                (start, half_start)], tension=0.6)
    svg.path(d, svg.linear([(0, tone.dark), (0.35, tone.light), (0.7, tone.base), (1, tone.dark)], 0, -half_start, 0,
                           half_start))
    svg.rect(start + 12, -half_start * 0.45, (end - start) * 0.7, 2.2, palette.WHITE, opacity=0.6, rx=1)


def _ferrule(svg, start, length, half):
    svg.rect(start, -half, length, 2 * half, _gold(svg, half), rx=3)
    svg.rect(start + 3, -half * 0.55, length - 6, 1.6, palette.WHITE, opacity=0.55)


def _bristles(svg, length, half, tone, fluffy=True, angled=False):
    """Bristles from the tip (origin) back to `length`; domed (fluffy), pointed or angled."""
    if angled:
        d = f"M0 {num(-half)} L{num(length)} {num(-half * 0.8)} L{num(length)} {num(half * 0.8)} L{num(length * 0.45)} {num(half)}Z"
    elif fluffy:
        d = smooth([(length, -half * 0.8), (length * 0.45, -half), (length * 0.08, -half * 0.62), (0, 0),
                    (length * 0.08, half * 0.62), (length * 0.45, half), (length, half * 0.8)], tension=0.8) 
    else:
        d = (f"M0 0 C{num(length * 0.25)} {num(-half * 0.5)} {num(length * 0.6)} {num(-half)} {num(length)} {num(-half * 0.8)} "
             f"L{num(length)} {num(half * 0.8)} C{num(length * 0.6)} {num(half)} {num(length * 0.25)} {num(half * 0.5)} 0 0Z")
    svg.path(d, svg.linear([(0, tone.light), (0.5, tone.base), (1, tone.dark)], 0, 0, length, 0))
    for k in (-0.5, -0.15, 0.2, 0.5):
        svg.path(f"M{num(length * 0.15)} {num(half * k * 0.6)} L{num(length * 0.95)} {num(half * k)}", stroke=palette.WHITE,
                 stroke_width=1.3, opacity=0.35)
    svg.path(d, stroke=tone.dark, stroke_width=1.2, opacity=0.5)


def _compact(svg, w, h, powder=None, lid=False):
    """A round compact seen from above at (0, 0): a rose case and its powder pan (the pan in
    tintable grey unless a powder tone is given)."""
    rose = palette.tone(palette.ROSE)
    if lid:
        svg.ellipse(0, 0, w / 2, h / 2, svg.linear([(0, rose.light), (0.6, rose.base), (1, palette.DEEP_ROSE)], 0, -h / 2, 0, h / 2))
        svg.ellipse(0, 0, w * 0.38, h * 0.36, "none", stroke=_gold(svg, h / 2), stroke_width=4)
        svg.ellipse(-w * 0.12, -h * 0.18, w * 0.16, h * 0.07, palette.WHITE, opacity=0.45)
        return
    svg.ellipse(0, h * 0.08, w / 2, h / 2, palette.mix(palette.DEEP_ROSE, palette.SHADE, 0.2))
    svg.ellipse(0, 0, w / 2, h / 2, svg.linear([(0, rose.light), (0.5, rose.base), (1, palette.DEEP_ROSE)], 0, -h / 2, 0, h / 2))
    svg.ellipse(0, 0, w * 0.4, h * 0.38, _gold(svg, h * 0.4))
    if powder is None:
        return
    svg.ellipse(0, 0, w * 0.36, h * 0.34, svg.radial([(0, powder.light), (0.7, powder.base), (1, powder.dark)], -w * 0.08,
                                                    -h * 0.1, w * 0.42, h * 0.4))


def _pan(svg, w, h):
    """The powder in a compact, in tintable grey, with a pressed pattern and a soft shine."""
    t = TINT
    svg.ellipse(0, 0, w * 0.36, h * 0.34, svg.radial([(0, t.light), (0.7, t.base), (1, t.dark)], -w * 0.08, -h * 0.1, w * 0.42,
                                                    h * 0.4))
    for i in range(3):
        svg.ellipse(0, 0, w * (0.1 + 0.08 * i), h * (0.09 + 0.08 * i), "none", stroke=t.dark, stroke_width=1.5, opacity=0.35)
    svg.ellipse(-w * 0.1, -h * 0.12, w * 0.12, h * 0.05, palette.WHITE, opacity=0.6)


# --- the eye-shadow brush and its palette -----------------------------------------------

SHADOW_RIG = Rig(-0.35, -1.35, 2.6, 2.2)
SHADOW_PALETTE_AT = (0.35, -0.75)  # the palette's centre, units from the tip


def shadow_brush():
    r = SHADOW_RIG
    svg = r.part()
    r.tool(svg)
    _ferrule(svg, 38, 26, 8)
    _handle(svg, 62, 290, 8, 5, palette.tone(palette.LILAC))
    svg.close()
    return svg


def shadow_brush_tip():
    r = SHADOW_RIG
    svg = r.part()
    r.tool(svg)
    _bristles(svg, 40, 11, TINT)
    svg.close()
    return svg


def shadow_palette():
    r = SHADOW_RIG
    svg = r.part()
    r.at(svg, *SHADOW_PALETTE_AT)
    _compact(svg, 130, 84)
    svg.close()
    return svg


def shadow_palette_pan():
    r = SHADOW_RIG
    svg = r.part()
    r.at(svg, *SHADOW_PALETTE_AT)
    _pan(svg, 130, 84)
    svg.close()
    return svg


# --- the thin liner brush and its colour pot ---------------------------------------------

LINER_BRUSH_RIG = Rig(-0.3, -1.1, 2.5, 2.1)
LINER_POT_AT = (0.25, -0.55)


def liner_brush():
    r = LINER_BRUSH_RIG
    svg = r.part()
    r.tool(svg)
    _ferrule(svg, 22, 20, 4.5)
    _handle(svg, 42, 270, 5, 3.5, palette.tone(palette.INK, "#7A5A68", "#2E1A24"))
    svg.close()
    return svg


def liner_brush_tip():
    r = LINER_BRUSH_RIG
    svg = r.part()
    r.tool(svg)
    _bristles(svg, 24, 4.5, TINT, fluffy=False)
    svg.close()
    return svg


def liner_pot():
    r = LINER_BRUSH_RIG
    svg = r.part()
    r.at(svg, *LINER_POT_AT)
    svg.rect(-26, -14, 52, 34, svg.linear([(0, palette.WHITE), (1, palette.mix(palette.WHITE, palette.LILAC, 0.7))], 0, -14, 0, 20),
             rx=8)
    svg.ellipse(0, -14, 26, 8, palette.mix(palette.LILAC, palette.SHADE, 0.25))
    svg.close()
    return svg


def liner_pot_colour():
    r = LINER_BRUSH_RIG
    svg = r.part()
    r.at(svg, *LINER_POT_AT)
    svg.ellipse(0, -14, 22, 6.5, svg.radial([(0, TINT.light), (1, TINT.dark)], -6, -16, 24, 8))
    svg.close()
    return svg


# --- the eyeliner pen ----------------------------------------------------------------------

PEN_RIG = Rig(-0.3, -0.6, 2.7, 2.2)


def liner_pen():
    r = PEN_RIG
    svg = r.part()
    r.tool(svg)
    ink = palette.tone(palette.INK, "#7A5A68", "#2E1A24")
    svg.path("M0 0 L26 -5 L26 5Z", ink.base)
    svg.rect(24, -7, 16, 14, _gold(svg, 7), rx=2)
    _handle(svg, 38, 300, 10, 9, palette.tone(palette.DEEP_ROSE, palette.ROSE, palette.darker(palette.DEEP_ROSE)))
    svg.close()
    return svg


def liner_pen_cap():
    r = PEN_RIG
    svg = r.part()
    r.tool(svg)
    rose = palette.tone(palette.ROSE)
    svg.rect(-6, -11.5, 84, 23, svg.linear([(0, rose.dark), (0.35, rose.light), (1, rose.dark)], 0, -11.5, 0, 11.5), rx=10)
    svg.rect(70, -12, 10, 24, _gold(svg, 12), rx=3)
    svg.rect(8, -13, 44, 5, _gold(svg, 2.5), rx=2.5)
    svg.close()
    return svg


# --- the blush brush and its compact ------------------------------------------------------

BLUSH_RIG = Rig(-0.55, -1.6, 2.8, 2.3)
BLUSH_COMPACT_AT = (0.55, -0.95)


def blush_brush():
    r = BLUSH_RIG
    svg = r.part()
    r.tool(svg)
    _ferrule(svg, 58, 30, 13)
    _handle(svg, 86, 300, 11, 7, palette.tone(palette.CREAM, palette.WHITE, palette.mix(palette.CREAM, palette.ROSE, 0.6)))
    svg.close()
    return svg


def blush_brush_tip():
    r = BLUSH_RIG
    svg = r.part()
    r.tool(svg)
    _bristles(svg, 62, 26, TINT)
    svg.close()
    return svg


def blush_compact():
    r = BLUSH_RIG
    svg = r.part()
    r.at(svg, *BLUSH_COMPACT_AT)
    _compact(svg, 170, 110)
    svg.close()
    return svg


def blush_compact_lid():
    r = BLUSH_RIG
    svg = r.part()
    r.at(svg, *BLUSH_COMPACT_AT)
    _compact(svg, 170, 110, lid=True)
    svg.close()
    return svg


def blush_compact_pan():
    r = BLUSH_RIG
    svg = r.part()
    r.at(svg, *BLUSH_COMPACT_AT)
    _pan(svg, 170, 110)
    svg.close()
    return svg


# --- the contour brush and its compact (its powder keeps its own bronze) ------------------

CONTOUR_RIG = Rig(-0.55, -1.6, 2.8, 2.3)
CONTOUR_COMPACT_AT = (0.55, -0.95)
BRONZE = palette.tone("#B07A55", "#CD9C78", "#855638")


def contour_brush():
    r = CONTOUR_RIG
    svg = r.part()
    r.tool(svg)
    _ferrule(svg, 50, 28, 12)
    _handle(svg, 76, 300, 10, 6, palette.tone(palette.MINT))
    svg.close()
    return svg


def contour_brush_tip():
    r = CONTOUR_RIG
    svg = r.part()
    r.tool(svg)
    _bristles(svg, 54, 18, TINT, angled=True)
    svg.close()
    return svg


def contour_compact():
    r = CONTOUR_RIG
    svg = r.part()
    r.at(svg, *CONTOUR_COMPACT_AT)
    _compact(svg, 170, 110, powder=BRONZE)
    svg.close()
    return svg


def contour_compact_lid():
    r = CONTOUR_RIG
    svg = r.part()
    r.at(svg, *CONTOUR_COMPACT_AT)
    _compact(svg, 170, 110, lid=True)
    svg.close()
    return svg


# --- the nose brushes: small tapered brushes that carry their own powder -----------------

def nose_brush(powder):
    """One picture: a small tapered brush whose tip shows its powder (contour or highlight)."""
    outline = [(0, -12), (240, -9), (240, 9), (0, 12)]
    turned = rotate(outline, TOOL_ANGLE)
    xs, ys = [p[0] for p in turned], [p[1] for p in turned]
    m = 10
    w, h = math.ceil(max(xs) - min(xs) + 2 * m), math.ceil(max(ys) - min(ys) + 2 * m)
    px, py = -min(xs) + m, -min(ys) + m
    svg = Svg(w, h, pivot=(px / w, 1 - py / h))
    svg.open(transform=f"translate({num(px)} {num(py)}) rotate({TOOL_ANGLE})")
    _bristles(svg, 34, 10, powder, fluffy=False)
    _ferrule(svg, 32, 20, 7)
    _handle(svg, 50, 236, 7, 4.5, palette.tone(palette.GOLD))
    svg.close()
    return svg


HIGHLIGHT = palette.tone("#F7EBDD", "#FFFFFF", "#E2CDB7")


# --- the lipstick -------------------------------------------------------------------------

LIPSTICK_RIG = Rig(-0.35, -0.6, 2.6, 2.2)


def lipstick_tube():
    r = LIPSTICK_RIG
    svg = r.part()
    r.tool(svg)
    svg.rect(40, -17, 40, 34, _gold(svg, 17), rx=4)
    svg.rect(78, -20, 150, 40, svg.linear([(0, palette.darker(palette.DEEP_ROSE)), (0.35, palette.ROSE), (0.7, palette.DEEP_ROSE),
                                          (1, palette.darker(palette.DEEP_ROSE))], 0, -20, 0, 20), rx=6)
    svg.rect(90, -11, 120, 3, palette.WHITE, opacity=0.55, rx=1.5)
    svg.close()
    return svg


def lipstick_bullet():
    r = LIPSTICK_RIG
    svg = r.part()
    r.tool(svg)
    t = TINT
    d = "M2 -4 Q0 10 14 14 L46 14 L46 -14 L22 -14 Q8 -14 2 -4Z"
    svg.path(d, svg.linear([(0, t.dark), (0.4, t.light), (1, t.dark)], 0, -14, 0, 14))
    svg.path("M8 -8 Q14 -11 40 -10", stroke=palette.WHITE, stroke_width=2.5, stroke_linecap="round", opacity=0.7)
    svg.close()
    return svg


def lipstick_cap():
    r = LIPSTICK_RIG
    svg = r.part()
    r.tool(svg)
    svg.rect(-8, -19, 96, 38, svg.linear([(0, palette.darker(palette.GOLD, 0.3)), (0.35, palette.lighter(palette.GOLD, 0.5)),
                                         (1, palette.darker(palette.GOLD, 0.35))], 0, -19, 0, 19), rx=8)
    svg.rect(4, -10, 70, 3, palette.WHITE, opacity=0.6, rx=1.5)
    svg.close()
    return svg


# Everything above, by file name under Sprites/Tools/.
PICTURES = {
    "eye_shadow_brush": shadow_brush, "eye_shadow_brush_tip": shadow_brush_tip,
    "eye_shadow_palette": shadow_palette, "eye_shadow_palette_pan": shadow_palette_pan,
    "liner_brush": liner_brush, "liner_brush_tip": liner_brush_tip, "liner_pot": liner_pot,
    "liner_pot_colour": liner_pot_colour,
    "eyeliner_pen": liner_pen, "eyeliner_pen_cap": liner_pen_cap,
    "blush_brush": blush_brush, "blush_brush_tip": blush_brush_tip, "blush_compact": blush_compact,
    "blush_compact_lid": blush_compact_lid, "blush_compact_pan": blush_compact_pan,
    "contour_brush": contour_brush, "contour_brush_tip": contour_brush_tip, "contour_compact": contour_compact,
    "contour_compact_lid": contour_compact_lid,
    "nose_brush_contour": lambda: nose_brush(BRONZE), "nose_brush_highlight": lambda: nose_brush(HIGHLIGHT),
    "lipstick_tube": lipstick_tube, "lipstick_bullet": lipstick_bullet, "lipstick_cap": lipstick_cap,
}

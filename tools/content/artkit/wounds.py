"""The wound-care pictures: the bramble scratch and the old scar on the face, the healed
skin, the bandages (on the tool and as the peel-off page) and the forceps with their swab."""

import random

from . import palette
from .makeup_tools import Rig
from .shapes import smooth
from .svg import Svg

SCRATCH_RED = "#C94A55"
SCAR = "#D99A8E"
BANDAGE = palette.tone("#F4D2B0", "#FBE6D2", "#D6AE88")
BANDAGE_SIZE = (150, 64)  # pixels

FORCEPS_RIG = Rig(-0.35, -0.35, 2.6, 2.3)


def scratch():
    """Three thin red lines across the cheek, with a faint redness round them."""
    svg = Svg(160, 110)
    svg.ellipse(80, 55, 70, 40, svg.radial([(0, SCRATCH_RED, 0.25), (1, SCRATCH_RED, 0)], 80, 55, 70, 40))
    for k, (dy, length) in enumerate(((-16, 100), (0, 118), (16, 84))):
        x0 = 80 - length / 2
        svg.path(f"M{x0:.1f} {55 + dy + 10:.1f} Q80 {55 + dy - 4:.1f} {x0 + length:.1f} {55 + dy - 12:.1f}",
                 stroke=SCRATCH_RED, stroke_width=4 - k * 0.6, stroke_linecap="round")
    return svg


def scar():
    """A pale raised line with stitch marks."""
    svg = Svg(120, 80)
    svg.path("M15 52 Q60 30 105 26", stroke=SCAR, stroke_width=8, stroke_linecap="round")
    svg.path("M15 52 Q60 30 105 26", stroke=palette.lighter(SCAR, 0.4), stroke_width=3, stroke_linecap="round")
    for x, y in ((35, 44), (58, 36), (82, 30)):
        svg.path(f"M{x - 4} {y - 9} L{x + 4} {y + 9}", stroke=palette.darker(SCAR, 0.15), stroke_width=2.5, stroke_linecap="round")
    return svg


def healed(w=120, h=80):
    """Healed skin: a faint pink glow."""
    svg = Svg(w, h)
    svg.ellipse(w / 2, h / 2, w * 0.4, h * 0.35, svg.radial([(0, palette.BLUSH, 0.2), (1, palette.BLUSH, 0)], w / 2, h / 2, w * 0.4))
    return svg


def bandage(used=False, back=False):
    """An adhesive bandage with its pad (the tool), the used one with a faint stain (the
    peel-off page's front) or its plain back."""
    w, h = BANDAGE_SIZE
    svg = Svg(w, h)
    t = BANDAGE
    svg.rect(2, 2, w - 4, h - 4, t.base if not back else t.light, rx=h / 2 - 2, stroke=t.dark, stroke_width=2)
    if back:
        svg.rect(w * 0.32, 8, w * 0.36, h - 16, palette.WHITE, rx=6, opacity=0.6)
        return svg
    rnd = random.Random(3)
    for _ in range(18):
        svg.circle(rnd.uniform(14, w - 14), rnd.uniform(12, h - 12), 1.6, t.dark, opacity=0.5)
    svg.rect(w * 0.32, 8, w * 0.36, h - 16, "#FFFBF6", rx=6)
    if used:
        svg.ellipse(w / 2, h / 2, w * 0.12, h * 0.22, SCRATCH_RED, opacity=0.25)
    return svg


def forceps():
    """Steel forceps holding a cotton swab at their tip (the pivot), resting tip down-left."""
    r = FORCEPS_RIG
    svg = r.part()
    r.tool(svg)
    m = palette.METAL
    for dy in (-5, 5):
        svg.path(f"M18 {dy * 0.6:.1f} L240 {dy * 3:.1f} L240 {dy * 3 + (2 if dy > 0 else -2):.1f} L18 {dy * 0.6 + (3 if dy > 0 else -3):.1f}Z",
                 svg.linear([(0, m.dark), (0.5, m.light), (1, m.base)], 0, -8, 0, 8))
    svg.close()
    return svg


def cotton(red=False):
    """The cotton ball at the forceps' tip, white or its red stain."""
    r = FORCEPS_RIG
    svg = r.part()
    r.tool(svg)
    if red:
        svg.path(smooth([(-14, -4), (-4, -14), (10, -10), (16, 2), (6, 12), (-10, 10)]), SCRATCH_RED, opacity=0.85)
    else:
        svg.circle(0, 0, 22, svg.radial([(0, "#FFFFFF"), (0.8, "#F4F1EE"), (1, "#D9D2CC")], -6, -6, 24))
    svg.close()
    return svg


PICTURES = {"forceps": forceps, "cotton": cotton, "cotton_red": lambda: cotton(True), "bandage": bandage}

"""The cutting tools and the hair band's tool: the small nose-hair scissors and the hair
scissors, each as two blades that open and close about their screw (the game's rig turns
the blade pictures about their pivot, which is the screw), and the terry spa band.

The blades are drawn in a straight frame: the tool lies along +x with the blade tips at the
origin and the screw at `screw` pixels; y is up. The game turns the whole rig so that the
tips point down-left like every other tool."""

import math

from . import palette
from .shapes import smooth, tapered_stroke, sample_quad
from .svg import Svg, num

# Angle the rig is turned by in the game (degrees, anticlockwise): tips down-left.
RIG_ANGLE = 40


class Scissors:
    """The numbers of one pair of scissors, in pixels of the straight frame."""

    def __init__(self, blade, shank, ring_r, width, handle, metal=palette.METAL):
        self.blade = blade      # tip to screw
        self.shank = shank      # screw to ring centre
        self.ring_r = ring_r    # outer radius of a finger ring
        self.width = width      # blade width at the screw
        self.handle = handle    # the rings' colour tone
        self.metal = metal

    @property
    def screw(self):
        return self.blade


NOSE = Scissors(blade=92, shank=120, ring_r=30, width=22, handle=palette.tone(palette.ROSE))
HAIR = Scissors(blade=165, shank=150, ring_r=38, width=32, handle=palette.tone(palette.LILAC, None, "#8E74C2"))


def _blade_svg(sc: Scissors, upper):
    """One blade with its shank and ring, on a canvas whose pivot is the screw. `upper`
    blades sit above the axis at the tip end and hold the ring below it (they cross at the
    screw)."""
    side = 1 if upper else -1
    ring_dy = -side * (sc.ring_r + 6)
    margin = 8
    left = -margin
    right = sc.screw + sc.shank + sc.ring_r + margin
    top = max(sc.width, sc.ring_r * 2 + 10) + margin
    w, h = right - left, 2 * top
    # Canvas pixels from straight-frame units (x right, y up, origin at the tips).
    P = lambda x, y: (x - left, top - y)
    svg = Svg(w, h, pivot=((sc.screw - left) / w, 0.5))
    m = sc.metal
    # The blade: a long tapered leaf from the rounded tip to the screw, its cutting edge
    # straight along the axis.
    edge_y = side * 1.5
    back = [(0, edge_y), (sc.screw * 0.25, side * sc.width * 0.42), (sc.screw * 0.65, side * sc.width * 0.85),
            (sc.screw, side * sc.width), (sc.screw + 10, side * sc.width * 0.55), (sc.screw + 10, edge_y)]
    pts = [P(*q) for q in back]
    fill = svg.linear([(0, m.dark), (0.35, m.light), (0.6, m.base), (1, m.dark)], 0, P(0, side * sc.width)[1], 0, P(0, 0)[1])
    svg.path(smooth(pts, tension=0.55), fill)
    svg.path(smooth(pts, tension=0.55), stroke=m.dark, stroke_width=1.5, opacity=0.6)
    # A bright line along the cutting edge.
    a, b = P(4, edge_y + side * 2.5), P(sc.screw - 4, edge_y + side * 2.5)
    svg.path(f"M{num(a[0])} {num(a[1])} L{num(b[0])} {num(b[1])}", stroke=palette.WHITE, stroke_width=1.6, opacity=0.8)
    # The shank: from the screw out to the ring, bending away from the axis.
    s0 = P(sc.screw, 0)
    s1 = P(sc.screw + sc.shank * 0.55, ring_dy * 0.35)
    s2 = P(sc.screw + sc.shank - sc.ring_r * 0.7, ring_dy * 0.9)
    shank = sample_quad(s0, s1, s2, 14)
    svg.path(tapered_stroke(shank, lambda t: sc.width * 0.62 - 3 * t), svg.linear(
        [(0, m.light), (1, m.dark)], 0, s0[1] - 10, 0, s2[1] + 10))
    # The finger ring in the handle's colour, with a shine.
    cx, cy = P(sc.screw + sc.shank, ring_dy)
    t = sc.handle
    r = sc.ring_r
    ring = (f"M{num(cx - r)} {num(cy)} A{num(r)} {num(r * 0.82)} 0 1 0 {num(cx + r)} {num(cy)} "
            f"A{num(r)} {num(r * 0.82)} 0 1 0 {num(cx - r)} {num(cy)}Z "
            f"M{num(cx - r * 0.6)} {num(cy)} A{num(r * 0.6)} {num(r * 0.45)} 0 1 1 {num(cx + r * 0.6)} {num(cy)} "
            f"A{num(r * 0.6)} {num(r * 0.45)} 0 1 1 {num(cx - r * 0.6)} {num(cy)}Z")
    svg.path(ring, svg.linear([(0, t.light), (0.5, t.base), (1, t.dark)], 0, cy - r, 0, cy + r), fill_rule="evenodd")
    svg.path(f"M{num(cx - r * 0.78)} {num(cy - r * 0.2)} A{num(r * 0.8)} {num(r * 0.66)} 0 0 1 {num(cx)} {num(cy - r * 0.72)}",
             stroke=palette.WHITE, stroke_width=3, stroke_linecap="round", opacity=0.6)
    if upper:
        # The screw, on the blade in front.
        x, y = P(sc.screw, 0)
        svg.circle(x, y, sc.width * 0.34, svg.radial([(0, m.light), (0.7, m.base), (1, m.dark)], x - 2, y - 2, sc.width * 0.4))
        svg.path(f"M{num(x - sc.width * 0.2)} {num(y)} L{num(x + sc.width * 0.2)} {num(y)}", stroke=m.dark, stroke_width=2)
    return svg


def blades(sc: Scissors):
    """The front (upper) and back (lower) blades."""
    return _blade_svg(sc, True), _blade_svg(sc, False)


def rig_layout(sc: Scissors):
    """Where the blades' pivot (the screw) sits from the tool's tip, in world units of the
    turned rig, and the angle of the rig."""
    a = math.radians(RIG_ANGLE)
    s = sc.screw / 100
    return {"screw": [round(s, 3), 0.0], "screwTurned": [round(s * math.cos(a), 3), round(s * math.sin(a), 3)],
            "rigAngle": RIG_ANGLE}


def band_tool(tone):
    """The spa hair band as the player holds it: a wide terry loop with a bow, centred."""
    w, h = 250, 150
    svg = Svg(w, h)
    cx, cy = w / 2, h / 2
    t = tone
    outer = (f"M{cx - 110} {cy} C{cx - 110} {cy - 70} {cx + 110} {cy - 70} {cx + 110} {cy} "
             f"C{cx + 110} {cy + 70} {cx - 110} {cy + 70} {cx - 110} {cy}Z")
    inner = (f"M{cx - 72} {cy} C{cx - 72} {cy - 34} {cx + 72} {cy - 34} {cx + 72} {cy} "
             f"C{cx + 72} {cy + 34} {cx - 72} {cy + 34} {cx - 72} {cy}Z")
    svg.ellipse(cx, cy + 58, 100, 12, svg.radial([(0, palette.INK, 0.2), (1, palette.INK, 0)], cx, cy + 58, 100, 12))
    svg.path(outer + " " + inner, svg.linear([(0, t.light), (0.5, t.base), (1, t.dark)], 0, cy - 60, 0, cy + 60),
             fill_rule="evenodd")
    # Terry loops: short soft dashes round the band.
    for i in range(28):
        ang = 2 * math.pi * i / 28
        rx, ry = 92, 46
        x, y = cx + math.cos(ang) * rx, cy + math.sin(ang) * ry
        svg.circle(x, y, 4.5, palette.WHITE, opacity=0.35)
    _bow(svg, cx, cy - 44, t)
    return svg


def _bow(svg, cx, cy, t):
    for side in (-1, 1):
        d = (f"M{cx} {cy} C{cx + side * 20} {cy - 34} {cx + side * 56} {cy - 30} {cx + side * 54} {cy} "
             f"C{cx + side * 56} {cy + 30} {cx + side * 20} {cy + 34} {cx} {cy}Z")
        svg.path(d, svg.linear([(0, t.light), (1, t.dark)], 0, cy - 30, 0, cy + 30))
    svg.ellipse(cx, cy, 14, 17, t.dark)
    svg.ellipse(cx - 3, cy - 4, 6, 6, palette.WHITE, opacity=0.45)


BAND = palette.tone(palette.ROSE)

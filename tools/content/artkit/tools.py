"""Tools, each on a tight canvas whose pivot (data-pivot on the root) is the working tip;
the tips are also listed in tools_layout.json."""

import math

from . import palette
from .shapes import Frame, rotate, smooth
from .svg import Svg, num


class Placed:
    """A picture drawn in its own straight frame (tip at the origin, the tool along +x)
    and then turned; the canvas is fitted round the turned outline."""

    def __init__(self, outline, angle, scale=1.0, margin=10):
        self.scale = scale
        turned = rotate([(x * scale, y * scale) for x, y in outline], angle)
        xs, ys = [p[0] for p in turned], [p[1] for p in turned]
        self.dx = -min(xs) + margin
        self.dy = -min(ys) + margin
        self.width = math.ceil(max(xs) - min(xs) + 2 * margin)
        self.height = math.ceil(max(ys) - min(ys) + 2 * margin)
        self.angle = angle

    def canvas(self, tip=(0.0, 0.0)):
        tx, ty = rotate([(tip[0] * self.scale, tip[1] * self.scale)], self.angle)[0]
        px, py = tx + self.dx, ty + self.dy
        svg = Svg(self.width, self.height, pivot=(px / self.width, 1 - py / self.height))
        svg.open(transform=f"translate({num(self.dx)} {num(self.dy)}) rotate({num(self.angle)}) scale({num(self.scale)})")
        return svg, (px, py)


def _metal(svg, half):
    m = palette.METAL
    return svg.linear([(0, m.dark), (0.3, m.light), (0.55, m.base), (1, m.dark)], 0, -half, 0, half)


# The comedone stick, drawn along +x from the lancet tip at the origin to the loop.
STICK_LENGTH = 350
STICK_LOOP = (332.0, 0.0)
STICK_ANGLE = -40  # lancet pointing down-left when the stick lies at rest
TOOL_SCALE = 1.15  # hand tools are drawn at this size over the straight-frame numbers


def _stick_outline():
    return [(0, -14), (STICK_LENGTH, -16), (STICK_LENGTH, 16), (0, 14)]


def _draw_stick(svg):
    rose = palette.tone(palette.ROSE)
    # Lancet: a fine tapered point.
    svg.path("M0 0 C18 -1.2 40 -3.6 62 -4.2 L62 4.2 C40 3.6 18 1.2 0 0Z", _metal(svg, 4.2))
    svg.rect(58, -6, 14, 12, _metal(svg, 6), rx=3)
    svg.rect(70, -4.5, 248, 9, _metal(svg, 4.5), rx=4.5)
    # Rose grip with soft ridges and gold rings at both ends.
    svg.rect(112, -12, 126, 24, svg.linear([(0, palette.DEEP_ROSE), (0.3, rose.light), (0.6, rose.base), (1, palette.DEEP_ROSE)], 0, -12, 0, 12),
             rx=12)
    for i in range(7):
        x = 128 + i * 15
        svg.rect(x, -11, 4, 22, palette.WHITE, rx=2, opacity=0.28)
    for x in (108, 236):
        svg.rect(x, -13, 8, 26, svg.linear([(0, palette.darker(palette.GOLD, 0.2)), (0.35, palette.lighter(palette.GOLD, 0.4)),
                                            (1, palette.darker(palette.GOLD, 0.3))], 0, -13, 0, 13), rx=3)
    # The loop: a small wire ring that presses round a pimple.
    lx, ly = STICK_LOOP
    svg.rect(312, -2.5, 10, 5, _metal(svg, 2.5), rx=2)
    svg.ellipse(lx, ly, 13, 10, "none", stroke=palette.METAL.dark, stroke_width=6)
    svg.ellipse(lx, ly, 13, 10, "none", stroke=palette.METAL.base, stroke_width=3.2)
    svg.path(f"M{lx - 11:.1f} {ly - 4:.1f} Q{lx - 6:.1f} {ly - 10:.1f} {lx + 3:.1f} {ly - 9.5:.1f}", stroke=palette.METAL.light,
             stroke_width=2, stroke_linecap="round")
    for x0, x1 in ((74, 106), (246, 310)):
        svg.rect(x0, -3, x1 - x0, 1.5, palette.WHITE, opacity=0.7)


def acne_stick():
    """Lancet end working: the tip is the lancet point."""
    placed = Placed(_stick_outline(), STICK_ANGLE, TOOL_SCALE)
    svg, tip = placed.canvas((0, 0))
    _draw_stick(svg)
    svg.close()
    return svg, placed, tip


def acne_stick_end():
    """The same stick turned over so the loop end works: the tip is the loop's centre."""
    placed = Placed(_stick_outline(), STICK_ANGLE + 180, TOOL_SCALE)
    svg, tip = placed.canvas(STICK_LOOP)
    _draw_stick(svg)
    svg.close()
    return svg, placed, tip


def nose_strip_brush():
    """A flat applicator brush with mint bristles; the tip is the middle of the bristle
    ends."""
    outline = [(0, -20), (250, -16), (250, 16), (0, 20)]
    placed = Placed(outline, STICK_ANGLE, TOOL_SCALE)
    svg, tip = placed.canvas((0, 0))
    mint = palette.tone(palette.MINT)
    bristles = "M0 -15 Q-3 0 0 15 L44 11 L44 -11Z"
    svg.path(bristles, svg.linear([(0, mint.light), (0.4, mint.base), (1, mint.dark)], 0, 0, 44, 0))
    for y in (-9, -4.5, 0, 4.5, 9):
        svg.path(f"M2 {y * 1.2:.1f} L42 {y * 0.75:.1f}", stroke=palette.WHITE, stroke_width=1.4, opacity=0.45)
    svg.path(bristles, stroke=mint.dark, stroke_width=1.5, opacity=0.6)
    svg.rect(42, -12, 26, 24, svg.linear([(0, palette.darker(palette.GOLD, 0.25)), (0.35, palette.lighter(palette.GOLD, 0.45)),
                                         (1, palette.darker(palette.GOLD, 0.3))], 0, -12, 0, 12), rx=4)
    cream = palette.tone(palette.CREAM, palette.WHITE, palette.mix(palette.CREAM, palette.ROSE, 0.5))
    handle = smooth([(66, -9), (150, -7), (236, -11), (248, 0), (236, 11), (150, 7), (66, 9)], tension=0.7)
    svg.path(handle, svg.linear([(0, cream.dark), (0.35, cream.light), (0.7, cream.base), (1, palette.ROSE)], 0, -11, 0, 11))
    svg.circle(230, 0, 3.5, palette.DEEP_ROSE, opacity=0.7)
    svg.rect(80, -4.5, 140, 2, palette.WHITE, opacity=0.8, rx=1)
    svg.close()
    return svg, placed, tip


# --- contact lenses ---------------------------------------------------------------------

LENS_DIAMETER = 0.72
CASE_WELL_DX = 0.78  # each compartment's centre is ±this far from the case's centre (units)
CAP_RADIUS = 0.58


def lens(colour):
    """A soft lens: clear centre, tinted pattern ring, bright rim and a shine."""
    r = Frame.s(LENS_DIAMETER) / 2
    size = math.ceil(2 * r + 8)
    svg = Svg(size, size)
    c = size / 2
    t = palette.IRIS[colour]
    svg.circle(c, c, r, svg.radial([(0, palette.WHITE, 0.12), (0.35, t.light, 0.2), (0.8, t.base, 0.45), (1, t.dark, 0.3)], c, c, r))
    for i in range(20):
        a = 2 * math.pi * i / 20
        x0, y0 = c + math.cos(a) * r * 0.38, c + math.sin(a) * r * 0.38
        x1, y1 = c + math.cos(a) * r * 0.8, c + math.sin(a) * r * 0.8
        svg.path(f"M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}", stroke=t.base, stroke_width=2, stroke_linecap="round", opacity=0.5)
    svg.circle(c, c, r * 0.84, "none", stroke=t.dark, stroke_width=2.5, opacity=0.45)
    svg.circle(c, c, r - 1.5, "none", stroke=palette.WHITE, stroke_width=2.5, opacity=0.8)
    svg.path(f"M{c - r * 0.68:.1f} {c - r * 0.1:.1f} A{r * 0.7:.1f} {r * 0.7:.1f} 0 0 1 {c - r * 0.1:.1f} {c - r * 0.68:.1f}",
             stroke=palette.WHITE, stroke_width=4, stroke_linecap="round", opacity=0.85)
    svg.circle(c + r * 0.42, c + r * 0.4, 2.5, palette.WHITE, opacity=0.8)
    return svg


def lens_case():
    """Two round compartments on a mint body, caps off (the caps are separate)."""
    well = Frame.s(0.5)
    dx = Frame.s(CASE_WELL_DX)
    body_r = Frame.s(0.64)
    w = math.ceil(2 * (dx + body_r) + 12)
    h = math.ceil(2 * body_r + 16)
    svg = Svg(w, h)
    cx, cy = w / 2, h / 2
    mint = palette.tone(palette.MINT)
    body_fill = svg.linear([(0, mint.light), (0.5, mint.base), (1, mint.dark)], 0, cy - body_r, 0, cy + body_r)
    svg.ellipse(cx, cy + body_r * 0.9, dx + body_r * 0.95, body_r * 0.22,
                svg.radial([(0, palette.INK, 0.25), (1, palette.INK, 0)], cx, cy + body_r * 0.9, dx + body_r, body_r * 0.22))
    body = (f"M{cx - dx:.1f} {cy - body_r:.1f} L{cx + dx:.1f} {cy - body_r:.1f} A{body_r:.1f} {body_r:.1f} 0 0 1 {cx + dx:.1f} {cy + body_r:.1f} "
            f"L{cx - dx:.1f} {cy + body_r:.1f} A{body_r:.1f} {body_r:.1f} 0 0 1 {cx - dx:.1f} {cy - body_r:.1f}Z")
    svg.path(body, body_fill)
    svg.path(body, stroke=mint.dark, stroke_width=2.5)
    svg.rect(cx - dx, cy - body_r + 6, 2 * dx, 8, palette.WHITE, rx=4, opacity=0.45)
    liquid = palette.LIQUID
    for sx in (-1, 1):
        x = cx + sx * dx
        svg.circle(x, cy, well + 6, svg.linear([(0, palette.WHITE), (1, palette.mix(palette.WHITE, mint.dark, 0.35))], 0, cy - well, 0, cy + well))
        svg.circle(x, cy, well - 2, svg.radial([(0, liquid.light), (0.7, liquid.base), (1, liquid.dark)], x, cy - 6, well))
        svg.path(f"M{x - well * 0.6:.1f} {cy - well * 0.25:.1f} A{well * 0.65:.1f} {well * 0.65:.1f} 0 0 1 {x - well * 0.1:.1f} {cy - well * 0.62:.1f}",
                 stroke=palette.WHITE, stroke_width=4, stroke_linecap="round", opacity=0.8)
    return svg


def lens_cap():
    """A round screw cap seen from above, with a ridged rim."""
    r = Frame.s(CAP_RADIUS)
    size = math.ceil(2 * r + 10)
    svg = Svg(size, size)
    c = size / 2
    mint = palette.tone(palette.MINT)
    ridges = []
    for i in range(72):
        a = 2 * math.pi * i / 72
        rr = r if i % 2 == 0 else r - 3.5
        ridges.append((c + math.cos(a) * rr, c + math.sin(a) * rr))
    svg.path("M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in ridges) + "Z", mint.dark)
    svg.circle(c, c, r - 4, svg.linear([(0, mint.light), (1, mint.base)], 0, c - r, 0, c + r))
    svg.circle(c, c, r * 0.72, svg.radial([(0, palette.WHITE), (0.8, palette.WHITE), (1, palette.mix(palette.WHITE, mint.dark, 0.3))],
                                          c - r * 0.2, c - r * 0.25, r * 0.9))
    svg.path(f"M{c - r * 0.5:.1f} {c - r * 0.2:.1f} A{r * 0.55:.1f} {r * 0.55:.1f} 0 0 1 {c - r * 0.05:.1f} {c - r * 0.55:.1f}",
             stroke=palette.WHITE, stroke_width=5, stroke_linecap="round", opacity=0.9)
    svg.circle(c, c, r * 0.72, "none", stroke=mint.dark, stroke_width=2, opacity=0.5)
    return svg


def case_layout():
    """Cap points on the case, units from the case's centre, in lens order."""
    return [[-CASE_WELL_DX, 0.0], [CASE_WELL_DX, 0.0]]

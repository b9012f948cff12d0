"""Makeup on a character: eye-shadow strokes, liners, blush, contour, nose contour and
highlight, lipstick, face decorations and glitter, plus the hint outlines that show where
each stroke goes. Every layer is a small picture centred on its own point (an eye centre,
the cheeks' middle, the mouth), so the level data places it; the drawing follows the
character's own geometry (the lid lines of eyes.py, the mouth of face.py).

Eye-shadow strokes sit on the lid above the open eye's lash line, so they look right on
the closed lid they are painted on and on the open eye afterwards; the liners come twice,
on the open lash line and on the closed lid's."""

import math
from dataclasses import dataclass
from typing import Tuple

from . import palette
from .character import Character
from .eyes import _opening
from .shapes import Frame, sample_cubic, sample_quad, smooth, sparkle, tapered_stroke
from .svg import Svg

EYE_CANVAS = (2.3, 1.9)      # units round an eye centre
CHEEKS_CANVAS = (6.0, 2.0)   # units round the cheeks' middle
FACE_CANVAS = (7.4, 9.0)     # units round the face centre
NOSE_CANVAS = (1.3, 1.9)     # units round NOSE_CENTRE_UP above the nose tip
NOSE_CENTRE_UP = 0.6
MOUTH_CANVAS = (1.8, 0.9)    # units round the mouth centre
DECOR_SIZE = 0.55            # units, a sticker's width

HINT_FILL = 0.22
HINT_LINE = palette.lighter(palette.MINT, 0.2)


def _canvas(size, origin):
    w, h = math.ceil(size[0] * 100), math.ceil(size[1] * 100)
    return Svg(w, h), Frame(w, h, origin)


def eye_canvas(ch: Character, side):
    return _canvas(EYE_CANVAS, ch.eye_center(side))


def cheeks_centre(ch: Character):
    return (0.0, ch.proportions.cheek_y)


def nose_centre(ch: Character):
    tx, ty = ch.proportions.nose_tip
    return (tx, ty + NOSE_CENTRE_UP)


# --- eye-shadow strokes ---------------------------------------------------------------

# The shapes a stroke can take, by name: where on the lid it lies.
LID, CREASE, OUTER, WING, SHIMMER = "lid", "crease", "outer", "wing", "shimmer"


def _lid_line(ch, side):
    upper, _ = _opening(ch, side)
    return upper


def _band(upper, low_lift, high_lift, t0=0.0, t1=1.0, peak=0.5):
    """A band over the lid between two curves lifted off the lash line (units), from the
    fraction t0 to t1 of the line; thickest at `peak`."""
    n = len(upper)
    i0, i1 = int(t0 * (n - 1)), int(t1 * (n - 1))
    pts = upper[i0:i1 + 1]
    m = len(pts)

    def lift(i, amount):
        t = i / (m - 1)
        shape = math.sin(math.pi * t) ** 0.7 if t <= peak else math.sin(math.pi * (0.5 + 0.5 * (t - peak) / (1 - peak))) ** 0.7
        return amount * (0.25 + 0.75 * shape)

    low = [(x, y + lift(i, low_lift)) for i, (x, y) in enumerate(pts)]
    high = [(x, y + lift(i, high_lift)) for i, (x, y) in enumerate(pts)]
    return low + high[::-1]


def shadow_outline(ch: Character, side, shape):
    """The outline (units) of a stroke shape on one eye."""
    upper = _lid_line(ch, side)
    sx = 1 if side == "right" else -1
    if shape == LID:
        return _band(upper, 0.045, 0.3, 0.0, 1.0, 0.55)
    if shape == CREASE:
        return _band(upper, 0.2, 0.5, 0.2, 1.0, 0.6)
    if shape == OUTER:
        return _band(upper, 0.04, 0.38, 0.5, 1.0, 0.8)
    if shape == SHIMMER:
        cx, cy = upper[len(upper) // 2]
        return [(cx + 0.36 * math.cos(a), cy + 0.17 + 0.11 * math.sin(a)) for a in
                (2 * math.pi * i / 16 for i in range(16))]
    raise ValueError(shape)


def _wing_line(ch, side):
    upper = _lid_line(ch, side)
    sx = 1 if side == "right" else -1
    ox, oy = upper[-1]
    return upper[9:] + [(ox + sx * 0.14, oy + 0.09), (ox + sx * 0.26, oy + 0.19)]


def _soft_fill(svg, d, colour, centre, radii, strength):
    """A shape filled with `colour` fading from `strength` at `centre` to nothing at
    `radii` (pixels): the loader has no blur, so softness is in the gradient."""
    svg.path(d, svg.radial([(0, colour, strength), (0.45, colour, strength * 0.75), (0.75, colour, strength * 0.3),
                            (0.92, colour, strength * 0.08), (1, colour, 0)], centre[0], centre[1], radii[0], radii[1]))


def shadow_stroke(ch: Character, side, shape, colour):
    """One stroke in `colour`: densest along the lash line, fading towards its edges."""
    svg, f = eye_canvas(ch, side)
    tone = palette.tone(colour)
    if shape == WING:
        line = [f.pt(q) for q in _wing_line(ch, side)]
        svg.path(tapered_stroke(line, lambda t: 2.5 + 6.5 * t ** 1.4 if t < 0.9 else 9 * (1 - t) * 10 + 1), colour)
        return svg
    outline = [f.pt(q) for q in shadow_outline(ch, side, shape)]
    d = smooth(outline, tension=0.7)
    xs, ys = [x for x, _ in outline], [y for _, y in outline]
    cx, bottom, top = (min(xs) + max(xs)) / 2, max(ys), min(ys)
    half_w, height = (max(xs) - min(xs)) / 2, bottom - top
    if shape == SHIMMER:
        _soft_fill(svg, d, palette.WHITE, (cx, (top + bottom) / 2), (half_w * 1.1, height * 0.8), 0.8)
        _soft_fill(svg, d, colour, (cx, (top + bottom) / 2), (half_w * 1.2, height), 0.5)
        return svg
    sx = 1 if side == "right" else -1
    # The colour sits on the lash line and fades upwards and out to the corners.
    focus = cx + sx * half_w * (0.45 if shape == OUTER else 0.1)
    svg.path(d, svg.linear([(0, colour, 0.95), (0.5, colour, 0.7), (0.85, colour, 0.2), (1, colour, 0)], 0, bottom, 0, top))
    _soft_fill(svg, d, tone.dark, (focus, bottom), (half_w * 1.0, height * 0.9), 0.6)
    return svg


def shadow_hint(ch: Character, side, shape):
    """The outline of a stroke, drawn over the lid while it waits to be painted."""
    svg, f = eye_canvas(ch, side)
    if shape == WING:
        line = [f.pt(q) for q in _wing_line(ch, side)]
        svg.path(tapered_stroke(line, lambda t: 9), palette.WHITE, opacity=HINT_FILL + 0.2)
        svg.path(tapered_stroke(line, lambda t: 9), stroke=HINT_LINE, stroke_width=2.5)
        return svg
    d = smooth([f.pt(q) for q in shadow_outline(ch, side, shape)], tension=0.7)
    svg.path(d, palette.WHITE, opacity=HINT_FILL)
    svg.path(d, stroke=HINT_LINE, stroke_width=3, stroke_dasharray="7 5")
    return svg


# --- glitter ------------------------------------------------------------------------------

GLITTER = {
    "glitter_star_gold": (palette.GOLD, "star"), "glitter_dot_gold": (palette.lighter(palette.GOLD, 0.3), "dot"),
    "glitter_star_pink": (palette.ROSE, "star"), "glitter_dot_white": (palette.WHITE, "dot"),
}


def glitter_piece(name):
    colour, kind = GLITTER[name]
    s = 28
    svg = Svg(s, s)
    c = s / 2
    if kind == "star":
        svg.path(sparkle(c, c, 12), colour)
        svg.path(sparkle(c, c, 6), palette.WHITE, opacity=0.8)
    else:
        svg.circle(c, c, 6, svg.radial([(0, palette.WHITE), (0.5, colour), (1, palette.darker(colour, 0.15))], c - 2, c - 2, 7))
    return svg


def glitter_points(ch: Character, side, count=7):
    """Where the glitter lands on a lid, units from the eye centre: a spray over its middle."""
    upper = _lid_line(ch, side)
    cx, cy = ch.eye_center(side)
    out = []
    for i in range(count):
        t = 0.18 + 0.66 * i / (count - 1)
        x, y = upper[int(t * (len(upper) - 1))]
        lift = 0.12 + 0.1 * ((i * 37) % 5) / 4
        out.append((round(x - cx, 3), round(y - cy + lift, 3)))
    return out


# --- liners -------------------------------------------------------------------------------

def _closed_line(ch, side):
    """The lash line of the closed lid, as eyes.eye_closed draws it."""
    upper, _ = _opening(ch, side)
    eye = ch.eye_center(side)
    sx = 1 if side == "right" else -1
    inner, outer = upper[0], upper[-1]
    mid = (eye[0] + sx * 0.05, eye[1] - 0.3)
    return sample_cubic(inner, (inner[0] + sx * 0.3, mid[1]), (outer[0] - sx * 0.3, mid[1] + 0.02), outer, 20)


def _liner_path(f, line, side, wing, weight):
    sx = 1 if side == "right" else -1
    ox, oy = line[-1]
    pts = [f.pt(q) for q in line[3:]]
    if wing:
        pts += [f.pt((ox + sx * 0.14, oy + 0.08)), f.pt((ox + sx * 0.28, oy + 0.19))]
    return tapered_stroke(pts, lambda t: weight * (0.45 + 0.9 * t) if t < 0.9 else weight * 1.3 * (1 - t) * 10 + 0.8)


def liner(ch: Character, side, colour, closed, wing=True, weight=5.0):
    svg, f = eye_canvas(ch, side)
    line = _closed_line(ch, side) if closed else [(x, y + 0.015) for x, y in _lid_line(ch, side)]
    d = _liner_path(f, line, side, wing, weight)
    svg.path(d, colour)
    svg.path(d, stroke=palette.lighter(colour, 0.25), stroke_width=1, opacity=0.5)
    return svg


def liner_hint(ch: Character):
    """The closed lid's lash line as a band, drawn the same for either eye (one hint
    template serves both)."""
    svg, f = _canvas(EYE_CANVAS, (0.0, 0.0))
    hw = ch.proportions.eye_size[0] / 2
    line = sample_cubic((-hw, 0.0), (-hw * 0.6, -0.3), (hw * 0.6, -0.3), (hw, 0.0), 20)
    d = tapered_stroke([f.pt(q) for q in line], lambda t: 5 + 9 * math.sin(math.pi * t))
    svg.path(d, palette.WHITE, opacity=HINT_FILL + 0.2)
    svg.path(d, stroke=HINT_LINE, stroke_width=2.5)
    return svg


# --- blush, contour, nose ----------------------------------------------------------------

def blush(ch: Character, colour, lift=0.0, spread=1.0):
    """Both cheeks, soft round patches in `colour` (one picture: the face is painted as one
    layer); `lift` raises them onto the cheekbones (units), `spread` widens them."""
    svg, f = _canvas(CHEEKS_CANVAS, cheeks_centre(ch))
    p = ch.proportions
    for side in (-1, 1):
        c = (side * (p.cheek_dx - 0.05), p.cheek_y + lift)
        rx, ry = 0.95 * spread, 0.62 * spread
        angle = -side * 12 * lift / 0.3 if lift else 0
        svg.ellipse(*f.pt(c), f.s(rx), f.s(ry),
                    svg.radial([(0, colour, 0.62), (0.5, colour, 0.42), (0.8, colour, 0.15), (1, colour, 0)], *f.pt(c), f.s(rx),
                               f.s(ry), angle))
    return svg


def blush_hint(ch: Character):
    svg, f = _canvas(CHEEKS_CANVAS, cheeks_centre(ch))
    p = ch.proportions
    for side in (-1, 1):
        c = f.pt((side * (p.cheek_dx - 0.05), p.cheek_y))
        svg.ellipse(*c, f.s(0.85), f.s(0.55), palette.WHITE, opacity=HINT_FILL)
        svg.ellipse(*c, f.s(0.85), f.s(0.55), "none", stroke=HINT_LINE, stroke_width=4, stroke_dasharray="9 6")
    return svg


def contour(ch: Character, colour):
    """Soft shade under the cheekbones, along the jaw and at the temples."""
    p = ch.proportions
    svg, f = _canvas(FACE_CANVAS, p.face_center)
    a, b = p.face_size[0] / 2, p.face_size[1] / 2
    cx, cy = p.face_center
    for side in (-1, 1):
        # Under the cheekbone, from the ear towards the corner of the mouth.
        c = (side * (a - 0.95), p.cheek_y + 0.15)
        svg.ellipse(*f.pt(c), f.s(1.0), f.s(0.34),
                    svg.radial([(0, colour, 0.38), (0.6, colour, 0.22), (1, colour, 0)], *f.pt(c), f.s(1.0), f.s(0.34), side * 24),
                    transform=f"rotate({side * 24} {f.x(c[0]):.1f} {f.y(c[1]):.1f})")
        # Along the jaw.
        j = (side * (a - 0.75), cy - b * 0.6)
        svg.ellipse(*f.pt(j), f.s(0.55), f.s(1.05),
                    svg.radial([(0, colour, 0.4), (1, colour, 0)], *f.pt(j), f.s(0.55), f.s(1.05)),
                    transform=f"rotate({-side * 30} {f.x(j[0]):.1f} {f.y(j[1]):.1f})")
        # The temple.
        t = (side * (a - 0.45), p.brow_y + 0.3)
        svg.ellipse(*f.pt(t), f.s(0.4), f.s(0.9), svg.radial([(0, colour, 0.35), (1, colour, 0)], *f.pt(t), f.s(0.4), f.s(0.9)))
    return svg


def _soft_line(svg, line, width, colour, strength):
    """A line drawn as a few widening passes of falling strength, for a soft edge."""
    for k, share in ((1.0, 0.3), (0.65, 0.35), (0.35, 0.45)):
        svg.path(tapered_stroke(line, lambda t: width * k * math.sin(math.pi * (0.12 + 0.88 * t)) + 2), colour,
                 opacity=strength * share)


def nose_contour(ch: Character, colour):
    svg, f = _canvas(NOSE_CANVAS, nose_centre(ch))
    tx, ty = ch.proportions.nose_tip
    for side in (-1, 1):
        line = sample_quad(f.pt((side * 0.2, ty + 0.95)), f.pt((side * 0.28, ty + 0.5)), f.pt((side * 0.36, ty + 0.12)), 14)
        _soft_line(svg, line, 30, colour, 0.45)
    return svg


def nose_highlight(ch: Character, colour):
    svg, f = _canvas(NOSE_CANVAS, nose_centre(ch))
    tx, ty = ch.proportions.nose_tip
    line = sample_quad(f.pt((tx, ty + 1.0)), f.pt((tx + 0.02, ty + 0.6)), f.pt((tx + 0.02, ty + 0.25)), 14)
    _soft_line(svg, line, 16, colour, 0.8)
    svg.ellipse(f.x(tx + 0.05), f.y(ty + 0.08), f.s(0.14), f.s(0.1),
                svg.radial([(0, palette.WHITE, 0.9), (1, colour, 0)], f.x(tx + 0.05), f.y(ty + 0.08), f.s(0.14), f.s(0.1)))
    return svg


def nose_hint(ch: Character):
    svg, f = _canvas(NOSE_CANVAS, nose_centre(ch))
    tx, ty = ch.proportions.nose_tip
    d = smooth([f.pt(q) for q in ((tx - 0.42, ty + 0.02), (tx - 0.26, ty + 0.8), (tx, ty + 1.28), (tx + 0.26, ty + 0.8),
                                  (tx + 0.42, ty + 0.02), (tx, ty - 0.12))], tension=0.8)
    svg.path(d, palette.WHITE, opacity=HINT_FILL)
    svg.path(d, stroke=HINT_LINE, stroke_width=3.5, stroke_dasharray="8 5")
    return svg


# --- lips --------------------------------------------------------------------------------

def _lip_paths(ch: Character, f):
    p = ch.proportions
    mx, my = p.mouth_center
    w = p.mouth_width / 2 * 1.04
    P = lambda x, y: f"{f.x(mx + x):.1f} {f.y(my + y):.1f}"
    upper = (f"M{P(-w * 0.95, 0.0)} Q{P(-w * 0.5, 0.19)} {P(-w * 0.15, 0.17)} Q{P(0, 0.12)} {P(w * 0.15, 0.17)} "
             f"Q{P(w * 0.5, 0.19)} {P(w * 0.95, 0.0)} Q{P(0, 0.03)} {P(-w * 0.95, 0.0)}Z")
    lower = (f"M{P(-w * 0.88, -0.01)} Q{P(0, 0.03)} {P(w * 0.88, -0.01)} Q{P(w * 0.58, -0.3)} {P(0, -0.3)} "
             f"Q{P(-w * 0.58, -0.3)} {P(-w * 0.88, -0.01)}Z")
    return upper, lower


def lip(ch: Character, colour, part, gloss=True):
    """The upper or the lower lip in lipstick `colour`."""
    svg, f = _canvas(MOUTH_CANVAS, ch.proportions.mouth_center)
    tone = palette.tone(colour)
    mx, my = ch.proportions.mouth_center
    upper, lower = _lip_paths(ch, f)
    if part == "up":
        svg.path(upper, svg.linear([(0, tone.light), (0.6, colour), (1, tone.dark)], 0, f.y(my + 0.19), 0, f.y(my)))
    else:
        svg.path(lower, svg.radial([(0, tone.light), (0.65, colour), (1, tone.dark)], f.x(mx), f.y(my - 0.1), f.s(0.5), f.s(0.22)))
        if gloss:
            svg.ellipse(f.x(mx + 0.08), f.y(my - 0.12), f.s(0.16), f.s(0.045), palette.WHITE, opacity=0.55)
    return svg


def lip_hint(ch: Character, part):
    svg, f = _canvas(MOUTH_CANVAS, ch.proportions.mouth_center)
    d = _lip_paths(ch, f)[0 if part == "up" else 1]
    svg.path(d, palette.WHITE, opacity=HINT_FILL + 0.1)
    svg.path(d, stroke=HINT_LINE, stroke_width=3, stroke_dasharray="6 4")
    return svg


# --- face decorations ---------------------------------------------------------------------

def _heart_path(cx, cy, r):
    return (f"M{cx:.1f} {cy + r * 0.9:.1f} C{cx - r * 1.6:.1f} {cy - r * 0.1:.1f} {cx - r * 0.9:.1f} {cy - r * 1.3:.1f} "
            f"{cx:.1f} {cy - r * 0.45:.1f} C{cx + r * 0.9:.1f} {cy - r * 1.3:.1f} {cx + r * 1.6:.1f} {cy - r * 0.1:.1f} "
            f"{cx:.1f} {cy + r * 0.9:.1f}Z")


def decor(kind):
    """A sticker or gem for the face: "heart", "star", "gems" (three in a curve), "flower"."""
    s = math.ceil(DECOR_SIZE * 100) + (60 if kind == "gems" else 0)
    svg = Svg(s, s)
    c = s / 2
    if kind == "heart":
        t = palette.tone(palette.DEEP_ROSE)
        svg.path(_heart_path(c, c, 20), svg.linear([(0, t.light), (1, t.dark)], 0, c - 20, 0, c + 20))
        svg.ellipse(c - 9, c - 7, 5, 3.5, palette.WHITE, opacity=0.7)
    elif kind == "star":
        t = palette.tone(palette.GOLD)
        pts = []
        for i in range(10):
            a = -math.pi / 2 + math.pi * i / 5
            r = 22 if i % 2 == 0 else 10
            pts.append((c + r * math.cos(a), c + r * math.sin(a)))
        svg.path(smooth(pts, tension=0.2), svg.linear([(0, t.light), (1, t.dark)], 0, c - 22, 0, c + 22))
        svg.circle(c - 5, c - 6, 3.5, palette.WHITE, opacity=0.75)
    elif kind == "gems":
        for i, (dx, dy, r, col) in enumerate(((-26, 12, 10, "#7FD3E0"), (0, -4, 13, "#B49AE6"), (26, 12, 10, "#7FD3E0"))):
            t = palette.tone(col)
            x, y = c + dx, c + dy
            svg.path(f"M{x:.1f} {y - r:.1f} L{x + r:.1f} {y:.1f} L{x:.1f} {y + r:.1f} L{x - r:.1f} {y:.1f}Z",
                     svg.linear([(0, t.light), (0.5, col), (1, t.dark)], x - r, y - r, x + r, y + r))
            svg.path(sparkle(x - r * 0.3, y - r * 0.3, r * 0.45), palette.WHITE, opacity=0.9)
    elif kind == "flower":
        t = palette.tone(palette.LILAC)
        for i in range(5):
            a = 2 * math.pi * i / 5
            svg.circle(c + 12 * math.cos(a), c + 12 * math.sin(a), 10, svg.radial([(0, palette.WHITE), (1, t.dark)], c, c, 24))
        svg.circle(c, c, 7, palette.GOLD)
    else:
        raise ValueError(kind)
    return svg


@dataclass(frozen=True)
class Picks:
    """The makeup picks offered on one level; colours are hex strings."""
    shadows: Tuple  # (name, ((shape, colour), ...), "plain" | "liner" | "glitter")
    liners: Tuple   # (name, colour, wing)
    blushes: Tuple  # (name, colour or None, lift)
    lips: Tuple     # (name, colour)
    decors: Tuple   # (name, (kind, ...))
    contour: str
    highlight: str

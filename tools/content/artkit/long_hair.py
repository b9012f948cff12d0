"""A long, shaggy head of hair and a long beard, and what the makeover makes of them: the
loose hair, its wet look, the hair taped up under a spa band, the long locks and the beard
as separate pieces the hair scissors cut off.

Full-frame layers share the character frame; a piece is drawn on a tight canvas centred on
its own point (PIECES below), where the game places it."""

import math
import random

from . import palette
from .character import Character
from .face import new_layer
from .shapes import Frame, sample_quad, smooth, tapered_stroke
from .svg import Svg

# The pieces the hair scissors cut: (name, centre in units, canvas size in units, cut line
# as (offset from the centre, width) in units). The long locks hang over the shoulders
# from under the loose hair; the beard covers the jaw and the chin and hangs to the chest.
LOCKS = (
    ("lock_left_outer", (-3.95, -5.1), (1.3, 3.9), ((0.0, 1.05), 0.9)),
    ("lock_left_inner", (-3.1, -4.85), (1.1, 3.2), ((0.0, 0.8), 0.8)),
    ("lock_right_inner", (3.1, -4.85), (1.1, 3.2), ((0.0, 0.8), 0.8)),
    ("lock_right_outer", (3.95, -5.1), (1.3, 3.9), ((0.0, 1.05), 0.9)),
)
BEARD = (
    ("moustache", (0.0, -1.32), (2.2, 0.9), ((0.0, 0.0), 1.6)),
    ("beard_left", (-2.2, -1.95), (2.4, 3.6), ((0.15, 0.0), 1.3)),
    ("beard_right", (2.2, -1.95), (2.4, 3.6), ((-0.15, 0.0), 1.3)),
    ("beard_long", (0.0, -4.35), (3.2, 4.6), ((0.0, 1.2), 2.0)),
)


def _strands(svg, f, rnd, lines, colour, opacity, width=7):
    for start, bend, end in lines:
        pts = sample_quad(f.pt(start), f.pt(bend), f.pt(end), 14)
        w = width * rnd.uniform(0.8, 1.2)
        svg.path(tapered_stroke(pts, lambda t: w * (1 - t) + 1), colour, opacity=opacity)


def _ragged(points, rnd, depth, count):
    """A zig-zag of `count` tufts between two end points (units), for shaggy hair ends."""
    (x0, y0), (x1, y1) = points
    out = []
    for i in range(count + 1):
        t = i / count
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        if 0 < i < count:
            y -= depth * (0.6 + 0.4 * rnd.random()) if i % 2 else 0
        out.append((x, y))
    return out


def hair_back(ch: Character):
    """The long hair behind the head: round over the crown, falling to the shoulders in
    shaggy tufts."""
    svg, f = new_layer(ch)
    h = ch.hair
    rnd = random.Random(ch.seed * 11)
    right = [(0.0, 6.55), (2.5, 6.2), (3.95, 5.1), (4.5, 3.1), (4.6, 0.6), (4.55, -1.9), (4.45, -3.9)]
    ends = _ragged(((4.45, -3.9), (-4.45, -3.9)), rnd, 0.45, 14)
    pts = right + ends[1:-1] + [(-x, y) for x, y in reversed(right)]
    fill = svg.linear([(0, h.base), (0.55, palette.mix(h.base, h.dark, 0.5)), (1, h.dark)], 0, f.y(6.5), 0, f.y(-4.2))
    svg.path(smooth([f.pt(q) for q in pts], tension=0.8), fill)
    for side in (-1, 1):
        _strands(svg, f, rnd, [((side * x0, 4.5), (side * (x0 + 0.15), 1.0), (side * (x0 + 0.05), -3.4))
                               for x0 in (3.4, 3.75, 4.05)], h.dark, 0.45)
    return svg


def _front_outline(rnd):
    """The loose front hair: a centre parting, a fringe swept to both sides and curtains
    down over the ears to the jaw."""
    crown = [(-3.95, 4.9), (-2.6, 6.2), (0.0, 6.6), (2.6, 6.2), (3.95, 4.9)]
    right = [(4.45, 2.8), (4.5, 0.5), (4.45, -1.6)] + _ragged(((4.45, -3.6), (3.05, -3.5)), rnd, 0.35, 5)[:-1] + [
        (3.05, -3.4), (3.1, -1.2), (3.05, 1.0), (2.95, 3.0), (2.2, 4.3), (1.1, 4.85), (0.2, 5.05)]
    parting = [(0.0, 5.15)]
    left = [(-x, y) for x, y in reversed(right)]
    return crown + right + parting + left


def hair_front(ch: Character):
    """The loose long hair over the face: messy, parted in the middle, over the ears."""
    svg, f = new_layer(ch)
    h = ch.hair
    rnd = random.Random(ch.seed * 13)
    fill = svg.linear([(0, h.light), (0.3, h.base), (1, palette.mix(h.base, h.dark, 0.55))], 0, f.y(6.6), 0, f.y(-3.6))
    svg.path(smooth([f.pt(q) for q in _front_outline(random.Random(ch.seed * 17))], tension=0.75), fill)
    lines = []
    for side in (-1, 1):
        lines += [((side * 0.2, 6.3), (side * 1.6, 5.6), (side * 2.9, 3.6)), ((side * 0.6, 6.4), (side * 2.4, 5.8), (side * 3.5, 3.2)),
                  ((side * 3.3, 3.5), (side * 3.5, 0.5), (side * 3.4, -3.0)), ((side * 3.8, 3.8), (side * 4.1, 0.8), (side * 4.0, -3.2)),
                  ((side * 1.4, 6.1), (side * 2.6, 5.2), (side * 3.2, 4.0))]
    _strands(svg, f, rnd, lines, h.dark, 0.4)
    shine = sample_quad(f.pt((-2.6, 5.5)), f.pt((0.0, 6.55)), f.pt((2.6, 5.5)), 20)
    svg.path(tapered_stroke(shine, lambda t: 16 * math.sin(math.pi * t) + 1), palette.WHITE, opacity=0.2)
    # Frizz and flyaways: months without a brush.
    for side in (-1, 1):
        for start, ctrl, end in (((0.8, 6.5), (1.2, 7.0), (1.8, 6.9)), ((2.9, 5.8), (3.6, 6.3), (4.0, 5.9)),
                                 ((4.3, 2.0), (4.95, 1.7), (4.8, 1.0)), ((0.3, 5.1), (0.6, 4.6), (0.4, 4.2))):
            line = sample_quad(f.pt((side * start[0], start[1])), f.pt((side * ctrl[0], ctrl[1])), f.pt((side * end[0], end[1])), 12)
            svg.path(tapered_stroke(line, lambda t: 5 * (1 - t) + 0.8), h.base)
    return svg


def hair_wet(ch: Character):
    """The loose hair's wet look: darker, glossy, in clumps, with drops."""
    svg, f = new_layer(ch)
    h = ch.hair
    wet = palette.mix(h.dark, "#1E2A3A", 0.3)
    svg.path(smooth([f.pt(q) for q in _front_outline(random.Random(ch.seed * 17))], tension=0.75), wet, opacity=0.55)
    rnd = random.Random(ch.seed * 19)
    for side in (-1, 1):
        for x0 in (3.25, 3.65, 4.05):
            line = sample_quad(f.pt((side * x0, 3.6)), f.pt((side * (x0 + 0.1), 0.5)), f.pt((side * x0, -3.2)), 16)
            svg.path(tapered_stroke(line, lambda t: 9 * (1 - t) + 2), palette.WHITE, opacity=0.16)
        for _ in range(4):
            x, y = side * rnd.uniform(3.2, 4.3), rnd.uniform(-3.4, 2.5)
            svg.ellipse(f.x(x), f.y(y), 6, 9, palette.LIQUID.base, opacity=0.8)
            svg.circle(f.x(x) - 2, f.y(y) - 3, 2, palette.WHITE, opacity=0.9)
    return svg


def hair_up(ch: Character):
    """The hair taped up: combed straight back from the face under the band, gathered in a
    small bun on top of the head."""
    svg, f = new_layer(ch)
    h = ch.hair
    cap = [(-3.55, 3.1), (-3.75, 4.3), (-2.9, 5.75), (-1.4, 6.4), (0.0, 6.55), (1.4, 6.4), (2.9, 5.75), (3.75, 4.3),
           (3.55, 3.1), (3.2, 3.9), (2.2, 4.55), (0.0, 4.75), (-2.2, 4.55), (-3.2, 3.9)]
    svg.path(smooth([f.pt(q) for q in cap], tension=0.7),
             svg.linear([(0, h.light), (0.5, h.base), (1, h.dark)], 0, f.y(6.6), 0, f.y(3.2)))
    # Combed-back lines running up over the crown.
    for x in (-2.6, -1.6, -0.6, 0.4, 1.4, 2.4):
        line = sample_quad(f.pt((x * 1.05, 4.7)), f.pt((x * 0.9, 5.7)), f.pt((x * 0.45, 6.4)), 12)
        svg.path(tapered_stroke(line, lambda t: 6 * math.sin(math.pi * t) + 0.6), h.dark, opacity=0.45)
    # The bun.
    bx, by = 0.0, 6.95
    svg.ellipse(f.x(bx), f.y(by), f.s(0.95), f.s(0.72), svg.radial([(0, h.light), (0.6, h.base), (1, h.dark)],
                                                                        f.x(bx - 0.2), f.y(by + 0.2), f.s(1.0), f.s(0.8)))
    for a in (-40, 0, 40):
        line = sample_quad(f.pt((bx - 0.7, by - 0.1)), f.pt((bx + a / 200, by + 0.75)), f.pt((bx + 0.7, by - 0.1)), 12)
        svg.path(tapered_stroke(line, lambda t: 5 * math.sin(math.pi * t) + 0.5), h.dark, opacity=0.4)
    svg.rect(f.x(bx - 0.55), f.y(by - 0.45), f.s(1.1), f.s(0.22), palette.darker(h.dark, 0.2), rx=8)
    return svg


BAND_CENTRE = (0.0, 4.55)  # the worn band's point: where the hair band's tool is put


def band_worn(ch: Character, tone):
    """The terry spa band across the top of the head, ear to ear; the canvas centre is
    BAND_CENTRE."""
    w, h = 820, 300
    svg = Svg(w, h)
    f = Frame(w, h, origin=BAND_CENTRE)
    t = tone
    outer = [(-3.75, 2.85), (-3.55, 4.0), (-2.4, 4.95), (0.0, 5.3), (2.4, 4.95), (3.55, 4.0), (3.75, 2.85)]
    inner = [(3.3, 2.8), (3.1, 3.65), (2.1, 4.35), (0.0, 4.65), (-2.1, 4.35), (-3.1, 3.65), (-3.3, 2.8)]
    svg.path(smooth([f.pt(q) for q in outer + inner], tension=0.7),
             svg.linear([(0, t.light), (0.5, t.base), (1, t.dark)], 0, f.y(5.3), 0, f.y(2.8)))
    rnd = random.Random(5)
    for i in range(26):
        a = math.pi * (0.06 + 0.88 * i / 25)
        x, y = -math.cos(a) * 3.35, 3.0 + math.sin(a) * 1.65
        svg.circle(f.x(x + rnd.uniform(-0.05, 0.05)), f.y(y), 4, palette.WHITE, opacity=0.35)
    return svg


def _piece_canvas(size):
    w, h = Frame.s(size[0]), Frame.s(size[1])
    svg = Svg(w, h)
    return svg, Frame(w, h)


def lock(ch: Character, name):
    """One long lock over the shoulder, hanging from under the loose hair."""
    _, centre, size, _ = next(p for p in LOCKS if p[0] == name)
    svg, f = _piece_canvas(size)
    h = ch.hair
    rnd = random.Random(ch.seed * 23 + len(name))
    hw, hh = size[0] / 2 - 0.08, size[1] / 2 - 0.05
    side = -1 if "left" in name else 1
    tip = (side * 0.15, -hh)
    outline = [(-hw, hh), (hw, hh), (hw * 0.9, hh * 0.2), (hw * 0.55, -hh * 0.55), tip, (-hw * 0.55, -hh * 0.5),
               (-hw * 0.92, hh * 0.25)]
    svg.path(smooth([f.pt(q) for q in outline], tension=0.7),
             svg.linear([(0, h.base), (1, palette.mix(h.base, h.dark, 0.6))], 0, f.y(hh), 0, f.y(-hh)))
    for dx in (-0.25, 0.0, 0.25):
        line = sample_quad(f.pt((dx * size[0], hh)), f.pt((dx * size[0] * 0.8 + side * 0.1, 0)), f.pt((tip[0] + dx * 0.3, -hh * 0.85)), 14)
        w = rnd.uniform(5, 8)
        svg.path(tapered_stroke(line, lambda t: w * (1 - t) + 1), h.dark, opacity=0.45)
    return svg


def _beard_tone(ch):
    return ch.hair


def moustache(ch: Character):
    _, centre, size, _ = BEARD[0]
    svg, f = _piece_canvas(size)
    h = _beard_tone(ch)
    for side in (-1, 1):
        pts = [(0.0, 0.25), (side * 0.45, 0.3), (side * 0.85, 0.12), (side * 1.0, -0.3), (side * 0.7, -0.05), (side * 0.3, -0.02),
               (0.0, 0.05)]
        svg.path(smooth([f.pt(q) for q in pts], tension=0.6),
                 svg.linear([(0, h.base), (1, h.dark)], 0, f.y(0.3), 0, f.y(-0.3)))
        for k in range(5):
            x = side * (0.1 + k * 0.17)
            line = sample_quad(f.pt((x, 0.22)), f.pt((x + side * 0.08, 0.05)), f.pt((x + side * 0.12, -0.08 - k * 0.03)), 6)
            svg.path(tapered_stroke(line, lambda t: 3 * (1 - t) + 0.6), h.dark, opacity=0.6)
    return svg


def beard_side(ch: Character, side):
    """The beard over one side of the jaw, from the sideburn down to the chin."""
    name = "beard_left" if side < 0 else "beard_right"
    _, centre, size, _ = next(p for p in BEARD if p[0] == name)
    svg, f = _piece_canvas(size)
    f.origin = centre
    h = _beard_tone(ch)
    rnd = random.Random(ch.seed * 29 + (side > 0))
    # In character units: the sideburn under the hair, the cheek line, the jaw, the chin.
    pts = [(side * 3.35, 0.3), (side * 2.95, -0.55), (side * 2.1, -1.05), (side * 1.15, -1.55), (side * 0.5, -2.2),
           (side * 0.25, -3.05), (side * 0.6, -3.6), (side * 1.5, -3.45), (side * 2.45, -2.7), (side * 3.25, -1.6),
           (side * 3.5, -0.5)]
    svg.path(smooth([f.pt(q) for q in pts], tension=0.7),
             svg.linear([(0, h.base), (1, palette.mix(h.base, h.dark, 0.6))], 0, f.y(0.3), 0, f.y(-3.6)))
    for _ in range(16):
        x = side * rnd.uniform(0.6, 3.2)
        y = rnd.uniform(-3.2, -0.4) if abs(x) > 2.2 else rnd.uniform(-3.3, -1.8)
        line = sample_quad(f.pt((x, y + 0.2)), f.pt((x + side * 0.08, y)), f.pt((x + side * 0.05, y - 0.25)), 6)
        svg.path(tapered_stroke(line, lambda t: 3.2 * (1 - t) + 0.6), h.dark, opacity=0.55)
    return svg


def beard_long(ch: Character):
    """The long beard hanging from the chin to the chest."""
    _, centre, size, _ = BEARD[3]
    svg, f = _piece_canvas(size)
    f.origin = centre
    h = _beard_tone(ch)
    rnd = random.Random(ch.seed * 31)
    right = [(0.0, -1.95), (0.55, -2.05), (1.2, -2.6), (1.45, -3.6), (1.35, -4.9), (1.0, -6.0), (0.45, -6.5)]
    pts = right + [(0.0, -6.62)] + [(-x, y) for x, y in reversed(right[1:])]
    svg.path(smooth([f.pt(q) for q in pts], tension=0.7),
             svg.linear([(0, h.base), (0.6, palette.mix(h.base, h.dark, 0.4)), (1, h.dark)], 0, f.y(-2.0), 0, f.y(-6.6)))
    for _ in range(22):
        x = rnd.uniform(-1.1, 1.1)
        y = rnd.uniform(-5.8, -2.4)
        line = sample_quad(f.pt((x, y + 0.35)), f.pt((x * 0.9, y)), f.pt((x * 0.8, y - 0.4)), 6)
        svg.path(tapered_stroke(line, lambda t: 3.5 * (1 - t) + 0.6), h.dark, opacity=0.5)
    svg.ellipse(f.x(0.0), f.y(-2.6), f.s(0.5), f.s(0.25), palette.WHITE, opacity=0.12)
    return svg


def pieces(ch: Character):
    """Every piece to cut: name -> picture."""
    out = {name: lock(ch, name) for name, *_ in LOCKS}
    out["moustache"] = moustache(ch)
    out["beard_left"] = beard_side(ch, -1)
    out["beard_right"] = beard_side(ch, 1)
    out["beard_long"] = beard_long(ch)
    return out

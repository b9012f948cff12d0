"""The hairstyles a character can be given at the end of the makeover. Each is a back
picture (behind the head) and a front picture (over the forehead), both on a canvas
centred on HAIR_POINT, which the level's hair table gives as the two points of every
pick."""

import math
import random

from . import palette
from .shapes import Frame, sample_quad, smooth, tapered_stroke
from .svg import Svg

HAIR_POINT = (0.0, 4.3)
HAIR_SIZE = (9.4, 7.4)  # tall enough for the quiff, the highest style
STYLES = ("crop", "side_part", "quiff", "curls")


def _canvas():
    w, h = Frame.s(HAIR_SIZE[0]), Frame.s(HAIR_SIZE[1])
    return Svg(w, h), Frame(w, h, origin=HAIR_POINT)


def _fill(svg, f, tone, top, bottom, shine=True):
    stops = [(0, tone.light), (0.4, tone.base), (1, palette.mix(tone.base, tone.dark, 0.6))]
    return svg.linear(stops, 0, f.y(top), 0, f.y(bottom))


def _shine(svg, f, y, width, height):
    line = sample_quad(f.pt((-width, y - height)), f.pt((0, y + height)), f.pt((width, y - height)), 20)
    svg.path(tapered_stroke(line, lambda t: 14 * math.sin(math.pi * t) + 1), palette.WHITE, opacity=0.28)


def _back(ch, top=6.55, bulge=3.75, low=2.4):
    svg, f = _canvas()
    h = ch.hair
    right = [(0.0, top), (2.2, top - 0.3), (3.45, top - 1.2), (bulge, 3.6), (bulge - 0.12, low + 0.5), (bulge - 0.4, low),
             (2.4, low + 0.2)]
    pts = right + [(-x, y) for x, y in reversed(right)]
    svg.path(smooth([f.pt(q) for q in pts], tension=0.75), _fill(svg, f, h, top, low))
    return svg, f


def _strands(svg, f, tone, lines, width=6, opacity=0.4):
    for start, bend, end in lines:
        pts = sample_quad(f.pt(start), f.pt(bend), f.pt(end), 12)
        svg.path(tapered_stroke(pts, lambda t: width * math.sin(math.pi * (0.1 + 0.9 * t)) + 0.8), tone.dark, opacity=opacity)


def _sideburns(svg, f, tone, y_top=3.4, y_low=1.6):
    """Short sideburns just inside the edge of the face, down to the top of the ears."""
    for side in (-1, 1):
        line = sample_quad(f.pt((side * 3.3, y_top)), f.pt((side * 3.36, (y_top + y_low) / 2)), f.pt((side * 3.38, y_low)), 10)
        svg.path(tapered_stroke(line, lambda t: 20 * (1 - t) + 8), tone.base)
        svg.path(tapered_stroke(line, lambda t: 8 * (1 - t) + 2), tone.dark, opacity=0.5)


def crop(ch):
    back, _ = _back(ch, top=6.3, bulge=3.68)
    svg, f = _canvas()
    h = ch.hair
    rnd = random.Random(51)
    fringe = [(3.55, 3.4), (2.6, 4.55)] + [(x, 4.6 + (0.18 if i % 2 else -0.05) + rnd.uniform(-0.04, 0.04))
                                          for i, x in enumerate([1.9, 1.3, 0.7, 0.1, -0.5, -1.1, -1.7, -2.3])] + [(-2.7, 4.5), (-3.55, 3.4)]
    crown = [(-3.8, 4.4), (-3.2, 5.6), (-1.6, 6.25), (0.0, 6.35), (1.6, 6.25), (3.2, 5.6), (3.8, 4.4)]
    svg.path(smooth([f.pt(q) for q in crown + fringe], tension=0.7), _fill(svg, f, h, 6.35, 4.4))
    _strands(svg, f, h, [((x * 0.6, 6.2), (x * 0.85, 5.6), (x, 4.75)) for x in (-2.2, -1.3, -0.4, 0.5, 1.4, 2.3)], 5)
    _sideburns(svg, f, h)
    _shine(svg, f, 5.7, 2.0, 0.25)
    return svg, back


def side_part(ch):
    back, _ = _back(ch, top=6.5, bulge=3.75)
    svg, f = _canvas()
    h = ch.hair
    outline = [(-3.85, 4.1), (-3.4, 5.5), (-1.9, 6.4), (-1.2, 6.5), (0.5, 6.75), (2.4, 6.45), (3.55, 5.6), (3.85, 4.2),
               (3.5, 3.3), (3.1, 4.3), (2.3, 4.95), (0.9, 5.1), (-0.4, 4.95), (-1.35, 5.2), (-2.8, 4.6), (-3.5, 3.3)]
    svg.path(smooth([f.pt(q) for q in outline], tension=0.75), _fill(svg, f, h, 6.75, 4.0))
    # The sweep from the parting (on the left) over to the right.
    _strands(svg, f, h, [((-1.25, 6.4), (0.6, 6.4), (3.2, 4.9)), ((-1.2, 6.2), (0.4, 5.9), (2.6, 4.95)),
                         ((-1.2, 6.0), (0.2, 5.5), (1.7, 5.05)), ((-1.4, 6.3), (-2.6, 5.9), (-3.3, 4.6))], 6)
    svg.path(f"M{f.x(-1.25):.1f} {f.y(6.45):.1f} L{f.x(-1.35):.1f} {f.y(5.25):.1f}", stroke=h.dark, stroke_width=4, opacity=0.6)
    _sideburns(svg, f, h)
    _shine(svg, f, 6.0, 1.8, 0.3)
    return svg, back


def quiff(ch):
    back, _ = _back(ch, top=6.4, bulge=3.62)
    svg, f = _canvas()
    h = ch.hair
    outline = [(-3.7, 3.9), (-3.5, 5.3), (-2.4, 6.3), (-1.2, 7.0), (0.3, 7.55), (1.6, 7.45), (2.6, 6.9), (3.4, 5.9),
               (3.7, 4.2), (3.45, 3.3), (3.05, 4.4), (2.2, 5.3), (1.0, 5.55), (-0.2, 5.45), (-1.6, 5.2), (-2.9, 4.5), (-3.45, 3.3)]
    svg.path(smooth([f.pt(q) for q in outline], tension=0.75), _fill(svg, f, h, 7.55, 4.0))
    _strands(svg, f, h, [((-2.8, 5.0), (-1.5, 6.5), (0.6, 7.35)), ((-1.8, 5.3), (-0.6, 6.6), (1.4, 7.25)),
                         ((-0.6, 5.5), (0.6, 6.5), (2.3, 6.8)), ((0.6, 5.55), (1.8, 6.0), (3.0, 6.1))], 7)
    # Short sides, a shade darker.
    for side in (-1, 1):
        pts = [(side * 3.7, 4.3), (side * 3.3, 4.9), (side * 3.05, 3.6), (side * 3.3, 1.7), (side * 3.55, 2.0)]
        svg.path(smooth([f.pt(q) for q in pts], tension=0.5), h.dark, opacity=0.85)
    _shine(svg, f, 6.9, 1.6, 0.35)
    return svg, back


def curls(ch):
    back, bf = _back(ch, top=6.7, bulge=4.1, low=1.4)
    h = ch.hair
    rnd = random.Random(53)
    # Curls round the edge of the back.
    for i in range(22):
        a = math.pi * (-0.08 + 1.16 * i / 21)
        x, y = math.cos(a) * 3.9, 4.1 + math.sin(a) * 2.55
        back.circle(bf.x(x), bf.y(y), bf.s(0.42 + rnd.uniform(-0.05, 0.08)), _fill(back, bf, h, y + 0.4, y - 0.4))
    svg, f = _canvas()
    crown = [(-3.7, 4.2), (-3.3, 5.6), (-1.7, 6.55), (0.0, 6.75), (1.7, 6.55), (3.3, 5.6), (3.7, 4.2), (2.4, 4.9), (0.0, 5.2),
             (-2.4, 4.9)]
    svg.path(smooth([f.pt(q) for q in crown], tension=0.7), _fill(svg, f, h, 6.75, 4.4))
    for i in range(11):
        x = -3.1 + i * 0.62
        y = 4.75 + 0.35 * math.cos(x / 3.2 * math.pi / 2) + rnd.uniform(-0.05, 0.05)
        r = 0.38 + rnd.uniform(-0.03, 0.05)
        svg.circle(f.x(x), f.y(y), f.s(r), _fill(svg, f, h, y + r, y - r))
        svg.path(f"M{f.x(x - r * 0.5):.1f} {f.y(y):.1f} A{f.s(r * 0.5):.1f} {f.s(r * 0.5):.1f} 0 1 1 {f.x(x + r * 0.3):.1f} {f.y(y - r * 0.3):.1f}",
                 stroke=h.dark, stroke_width=3, opacity=0.5)
    for i in range(9):
        x = -2.5 + i * 0.62
        y = 5.75 + 0.5 * math.cos(x / 3 * math.pi / 2)
        svg.circle(f.x(x), f.y(y), f.s(0.36), _fill(svg, f, h, y + 0.36, y - 0.36))
        svg.path(f"M{f.x(x - 0.18):.1f} {f.y(y):.1f} A{f.s(0.18):.1f} {f.s(0.18):.1f} 0 1 1 {f.x(x + 0.1):.1f} {f.y(y - 0.1):.1f}",
                 stroke=h.dark, stroke_width=3, opacity=0.45)
    _sideburns(svg, f, h, 3.6)
    return svg, back


def hairstyles(ch):
    """name -> (front, back), in list order."""
    return {"hair_" + name: make(ch) for name, make in (("crop", crop), ("side_part", side_part), ("quiff", quiff), ("curls", curls))}

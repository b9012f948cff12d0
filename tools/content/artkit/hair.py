"""Front hair (a side-swept fringe and two face-framing locks) and the brows."""

import math
import random

from . import palette
from .character import Character
from .face import new_layer
from .shapes import smooth, tapered_stroke, sample_quad


def _fringe_edge(ch):
    """Lower edge of the fringe from the right temple to the left one: a few broad
    clumps sweeping left, kept above the brows and clear of the forehead pimples."""
    return [(2.95, 3.7), (2.35, 3.92), (1.9, 4.3), (1.3, 3.9), (0.55, 3.45), (0.2, 3.72), (-0.45, 3.22),
            (-1.15, 2.86), (-1.38, 3.2), (-2.0, 2.8), (-2.75, 2.56), (-3.1, 2.45)]


def hair_front(ch: Character):
    if ch.hair_style == "bob":
        return _bob_front(ch)
    svg, f = new_layer(ch)
    h = ch.hair
    crown = [(-3.75, 4.7), (-2.5, 5.95), (0.0, 6.3), (2.5, 5.95), (3.75, 4.7)]
    right_lock = [(4.02, 2.6), (3.62, 0.75), (3.6, -0.5), (3.78, -1.4), (3.45, -1.9), (3.12, -1.1), (3.02, 0.2),
                  (3.0, 1.5), (3.05, 2.9)]
    left_lock = [(-3.05, 1.6), (-3.05, 0.2), (-3.15, -1.1), (-3.5, -1.95), (-3.82, -1.35), (-3.62, 0.4), (-3.98, 2.6)]
    outline = crown + right_lock + _fringe_edge(ch) + left_lock
    fill = svg.linear([(0, h.light), (0.35, h.base), (1, palette.mix(h.base, h.dark, 0.5))], 0, f.y(6.3), 0, f.y(2.0))
    svg.path(smooth([f.pt(q) for q in outline], tension=0.85), fill)

    # Strands sweeping from the parting over to the left, and down the locks.
    for start, bend, end in (((0.8, 5.9), (0.0, 4.9), (-0.6, 3.55)), ((0.4, 5.95), (-0.9, 4.9), (-1.6, 3.1)),
                             ((-0.3, 5.9), (-2.0, 4.8), (-2.6, 2.85)), ((1.1, 5.7), (0.7, 4.7), (0.45, 3.75)),
                             ((-1.2, 5.75), (-2.9, 5.0), (-3.3, 3.4)), ((1.5, 5.75), (2.1, 5.0), (2.45, 4.0)),
                             ((2.1, 5.6), (3.0, 5.0), (3.35, 3.7))):
        line = sample_quad(f.pt(start), f.pt(bend), f.pt(end), 14)
        svg.path(tapered_stroke(line, lambda t: 8 * math.sin(math.pi * (0.1 + 0.9 * t)) + 1), h.dark, opacity=0.4)
    for side, x0 in ((1, 3.5), (-1, -3.55)):
        line = sample_quad(f.pt((x0, 2.8)), f.pt((x0 + side * 0.05, 0.5)), f.pt((x0 + side * 0.02, -1.4)), 14)
        svg.path(tapered_stroke(line, lambda t: 8 * (1 - t) + 1), h.dark, opacity=0.45)
    # A band of shine over the crown.
    shine = sample_quad(f.pt((-2.4, 5.35)), f.pt((-0.4, 6.25)), f.pt((1.9, 5.55)), 20)
    svg.path(tapered_stroke(shine, lambda t: 16 * math.sin(math.pi * t) + 1), palette.WHITE, opacity=0.25)
    # Loose frizz: she has not brushed it in a while.
    for start, ctrl, end in (((0.9, 6.2), (0.7, 6.6), (0.3, 6.62)), ((1.3, 6.15), (1.65, 6.55), (2.0, 6.45)),
                             ((-1.9, 5.95), (-2.2, 6.3), (-2.6, 6.25)), ((-0.5, 3.4), (-0.62, 3.1), (-0.45, 2.95))):
        line = sample_quad(f.pt(start), f.pt(ctrl), f.pt(end), 12)
        svg.path(tapered_stroke(line, lambda t: 4.5 * (1 - t) + 0.8), h.base)
    return svg


# A chin-length bob: blunt bangs across the forehead and two straight curtains to the jaw.
BOB_BANGS = [(2.95, 3.42), (2.2, 3.3), (1.45, 3.4), (0.7, 3.3), (0.0, 3.38), (-0.7, 3.3), (-1.45, 3.4), (-2.2, 3.3),
             (-2.95, 3.42)]


def _bob_front(ch: Character):
    svg, f = new_layer(ch)
    h = ch.hair
    crown = [(-3.8, 4.75), (-2.5, 6.0), (0.0, 6.35), (2.5, 6.0), (3.8, 4.75)]
    right = [(4.18, 3.0), (4.22, 1.0), (4.15, -1.0), (4.02, -2.3), (3.62, -2.8), (3.22, -2.45), (3.06, -1.0), (3.04, 1.0),
             (3.1, 2.7)]
    left = [(-x, y) for x, y in reversed(right)]
    outline = crown + right + BOB_BANGS + left
    fill = svg.linear([(0, h.light), (0.3, h.base), (1, palette.mix(h.base, h.dark, 0.55))], 0, f.y(6.35), 0, f.y(-2.8))
    svg.path(smooth([f.pt(q) for q in outline], tension=0.8), fill)
    # Straight strands down the bangs and the curtains; a crown shine.
    for x in (-2.4, -1.6, -0.8, 0.1, 0.9, 1.7, 2.5):
        line = sample_quad(f.pt((x * 0.8, 6.0)), f.pt((x * 1.02, 4.8)), f.pt((x, 3.5)), 12)
        svg.path(tapered_stroke(line, lambda t: 7 * math.sin(math.pi * (0.1 + 0.9 * t)) + 1), h.dark, opacity=0.35)
    for side in (1, -1):
        for x0 in (3.35, 3.7):
            line = sample_quad(f.pt((side * x0, 3.2)), f.pt((side * (x0 + 0.08), 0.4)), f.pt((side * (x0 + 0.02), -2.3)), 14)
            svg.path(tapered_stroke(line, lambda t: 7 * (1 - t) + 1), h.dark, opacity=0.4)
    shine = sample_quad(f.pt((-2.5, 5.35)), f.pt((-0.3, 6.2)), f.pt((2.2, 5.45)), 20)
    svg.path(tapered_stroke(shine, lambda t: 18 * math.sin(math.pi * t) + 1), palette.WHITE, opacity=0.28)
    # A few flyaways over the crown: late nights, no time to brush.
    for start, ctrl, end in (((0.6, 6.3), (0.4, 6.7), (0.0, 6.72)), ((-1.6, 6.1), (-1.9, 6.45), (-2.3, 6.4)),
                             ((2.0, 6.05), (2.4, 6.4), (2.75, 6.25))):
        line = sample_quad(f.pt(start), f.pt(ctrl), f.pt(end), 12)
        svg.path(tapered_stroke(line, lambda t: 4.5 * (1 - t) + 0.8), h.base)
    return svg


def brows(ch: Character):
    """Thick, untidy brows with stray hairs all round and a few between them (or, for a
    character whose brows are fine as they are, tidy arches)."""
    if ch.brow_style == "neat":
        return _neat_brows(ch)
    if ch.brow_style == "thick":
        return _neat_brows(ch, thick=True)
    svg, f = new_layer(ch)
    p = ch.proportions
    colour = palette.mix(ch.hair.base, ch.hair.dark, 0.5)
    rnd = random.Random(ch.seed * 31 + 7)
    for side in (-1, 1):
        ex = side * p.eye_dx
        inner, peak, outer = (ex - side * 0.72, p.brow_y - 0.06), (ex + side * 0.1, p.brow_y + 0.4), (ex + side * 0.78, p.brow_y - 0.02)
        line = sample_quad(f.pt(inner), f.pt(peak), f.pt(outer), 20)
        svg.path(tapered_stroke(line, lambda t: (33 * (1 - t) + 13 * t) * min(1.0, 0.5 + t * 4)), colour)
        svg.path(tapered_stroke(line, lambda t: 7 * (1 - t) + 2), palette.lighter(colour, 0.3), opacity=0.35)
        # Stray hairs following the brow but sticking out of its edges.
        for i in range(16):
            t = (i + rnd.random() * 0.6) / 16
            x, y = line[int(t * (len(line) - 1))]
            up = 1 if i % 2 == 0 else -1
            edge = (13 * (1 - t) + 5 * t) * up
            length = rnd.uniform(9, 16)
            angle = math.radians(rnd.uniform(-35, 35) + (-90 if up > 0 else 90)) if i % 3 else math.radians(180 if side > 0 else 0)
            x0, y0 = x, y - edge * 0.6
            x1, y1 = x0 + math.cos(angle) * length * 0.5 + side * length * 0.6, y0 + math.sin(angle) * length
            pts = sample_quad((x0, y0), ((x0 + x1) / 2 + side * 3, (y0 + y1) / 2), (x1, y1), 6)
            svg.path(tapered_stroke(pts, lambda s: 3.0 * (1 - s) + 0.6), colour, opacity=0.9)
    for _ in range(5):
        x = f.x(rnd.uniform(-0.45, 0.45))
        y = f.y(p.brow_y - 0.05 + rnd.uniform(-0.08, 0.08))
        pts = sample_quad((x, y), (x + rnd.uniform(-3, 3), y - 5), (x + rnd.uniform(-5, 5), y - 10), 5)
        svg.path(tapered_stroke(pts, lambda s: 2.6 * (1 - s) + 0.6), colour, opacity=0.75)
    return svg


def _neat_brows(ch: Character, thick=False):
    """Tidy arches; `thick` ones are straighter and heavier, as a man's."""
    svg, f = new_layer(ch)
    p = ch.proportions
    colour = palette.mix(ch.hair.base, ch.hair.dark, 0.3)
    arch, width = (0.22, (30, 12)) if thick else (0.36, (20, 6))
    for side in (-1, 1):
        ex = side * p.eye_dx
        inner, peak, outer = (ex - side * 0.68, p.brow_y - 0.04), (ex + side * 0.18, p.brow_y + arch), (ex + side * 0.8, p.brow_y)
        line = sample_quad(f.pt(inner), f.pt(peak), f.pt(outer), 20)
        svg.path(tapered_stroke(line, lambda t: (width[0] * (1 - t) + width[1] * t) * min(1.0, 0.55 + t * 4)), colour)
        svg.path(tapered_stroke(line, lambda t: 5 * (1 - t) + 1.5), palette.lighter(colour, 0.3), opacity=0.3)
    return svg

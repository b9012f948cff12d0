"""Stubble and shaving foam: full character frames, like the other skin layers, so the
foam covers exactly the stubble it is laid on."""

import math
import random

from . import palette
from .character import Character
from .face import new_layer
from .shapes import smooth


def _stubble_area(ch: Character):
    """Where the stubble grows (units): the upper lip, the chin and along the jaw."""
    p = ch.proportions
    mx, my = p.mouth_center
    cx, cy = p.face_center
    a, b = p.face_size[0] / 2, p.face_size[1] / 2
    pts = [(-0.75, my + 0.42), (0.0, my + 0.48), (0.75, my + 0.42), (1.25, my + 0.05), (a * 0.82, cy - b * 0.42),
           (a * 0.58, cy - b * 0.78), (0.0, cy - b * 0.97), (-a * 0.58, cy - b * 0.78), (-a * 0.82, cy - b * 0.42),
           (-1.25, my + 0.05)]
    return pts


def _inside(poly, x, y):
    inside = False
    for i in range(len(poly)):
        (x0, y0), (x1, y1) = poly[i], poly[(i + 1) % len(poly)]
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
    return inside


def _mouth_gap(ch, x, y):
    p = ch.proportions
    mx, my = p.mouth_center
    return ((x - mx) / (p.mouth_width / 2 + 0.12)) ** 2 + ((y - my) / 0.26) ** 2 < 1


def stubble(ch: Character):
    """A shadow of fine dark speckle, denser on the chin, sparing the lips."""
    svg, f = new_layer(ch)
    area = _stubble_area(ch)
    colour = palette.mix(ch.hair.dark, palette.BODY_HAIR, 0.5)
    svg.path(smooth([f.pt(q) for q in area], tension=0.8), colour, opacity=0.05)
    rnd = random.Random(ch.seed * 101)
    xs = [q[0] for q in area]
    ys = [q[1] for q in area]
    for _ in range(1400):
        x, y = rnd.uniform(min(xs), max(xs)), rnd.uniform(min(ys), max(ys))
        if not _inside(area, x, y) or _mouth_gap(ch, x, y):
            continue
        px, py = f.pt((x, y))
        a = rnd.uniform(0, math.pi)
        l = rnd.uniform(2.5, 5)
        svg.path(f"M{px:.1f} {py:.1f} l{math.cos(a) * l:.1f} {math.sin(a) * l:.1f}", stroke=colour, stroke_width=1.6,
                 stroke_linecap="round", opacity=round(rnd.uniform(0.45, 0.85), 2))
    return svg


def shaving_foam(ch: Character):
    """Thick white lather over the whole stubble area, in soft bubbly lumps."""
    svg, f = new_layer(ch)
    area = _stubble_area(ch)
    grown = [(x * 1.06, y - 0.03) for x, y in area]
    foam = palette.tone("#FFFFFF", "#FFFFFF", "#D9E4EC")
    p = ch.proportions
    mx, my = p.mouth_center
    rx, ry = f.s(p.mouth_width / 2 + 0.08), f.s(0.22)
    lips = (f"M{f.x(mx) - rx:.1f} {f.y(my):.1f} A{rx:.1f} {ry:.1f} 0 1 0 {f.x(mx) + rx:.1f} {f.y(my):.1f} "
            f"A{rx:.1f} {ry:.1f} 0 1 0 {f.x(mx) - rx:.1f} {f.y(my):.1f}Z")
    # The lips stay clear of the lather.
    svg.path(smooth([f.pt(q) for q in grown], tension=0.8) + " " + lips, foam.base, fill_rule="evenodd")
    rnd = random.Random(ch.seed * 131)
    xs = [q[0] for q in grown]
    ys = [q[1] for q in grown]
    for _ in range(220):
        x, y = rnd.uniform(min(xs), max(xs)), rnd.uniform(min(ys), max(ys))
        if not _inside(grown, x, y) or _mouth_gap(ch, x, y):
            continue
        px, py = f.pt((x, y))
        r = rnd.uniform(10, 26)
        svg.circle(px, py, r, svg.radial([(0, foam.light), (0.65, foam.base), (1, foam.dark)], px - r * 0.3, py - r * 0.35, r * 1.25))
    for _ in range(90):
        x, y = rnd.uniform(min(xs), max(xs)), rnd.uniform(min(ys), max(ys))
        if _inside(grown, x, y) and not _mouth_gap(ch, x, y):
            px, py = f.pt((x, y))
            svg.circle(px, py, rnd.uniform(2, 4), palette.WHITE, opacity=0.95)
    return svg

"""The brow, lash and mascara features of a character, each a small picture centred on its
place so the game can move it per pick: the untidy brows and the new brow shapes, the
sparse old lashes, the false lash strips (open eye and closed lid) and the mascara.

Every picture is drawn for one side; "left" and "right" are screen sides. Lash strips are
drawn for the right eye only: the left eye's layers mirror them."""

import math
import random
from dataclasses import dataclass

from . import palette
from .character import Character
from .eyes import closed_lash_line, upper_lash_line
from .shapes import PIXELS_PER_UNIT, sample_quad, tapered_stroke
from .svg import Svg

BROW_CANVAS = (2.0, 1.0)   # units; the brow centre is the canvas centre
LASH_CANVAS = (2.2, 1.3)   # units; centred on the eye centre
LASH_STRIP_LIFT = 0.0      # the strip's centre relative to the eye centre, units


def _canvas(size_units):
    w, h = size_units
    return Svg(w * PIXELS_PER_UNIT, h * PIXELS_PER_UNIT)


class _Local:
    """Maps units relative to a centre point onto a canvas centred on it."""

    def __init__(self, svg, centre):
        self.svg, self.cx, self.cy = svg, centre[0], centre[1]

    def pt(self, p):
        return (self.svg.width / 2 + (p[0] - self.cx) * PIXELS_PER_UNIT,
                self.svg.height / 2 - (p[1] - self.cy) * PIXELS_PER_UNIT)


def brow_centre(ch: Character, side):
    p = ch.proportions
    return ((-1 if side == "left" else 1) * (p.eye_dx + 0.03), p.brow_y + 0.12)


def eye_centre(ch: Character, side):
    return ch.eye_center(side)


# --- brows ------------------------------------------------------------------------------

@dataclass(frozen=True)
class BrowShape:
    """A brow pick: its arch (units relative to the brow centre, outward is +x), its
    thickness in pixels at the inner end and the tail, and its colour."""
    name: str
    inner: tuple
    peak: tuple
    outer: tuple
    thick: float
    tail: float
    colour: str


BROW_SHAPES = (
    BrowShape("soft_arch", (-0.72, -0.1), (0.12, 0.3), (0.76, -0.08), 32, 9, "#5B3A2B"),
    BrowShape("straight", (-0.74, -0.05), (0.1, 0.12), (0.78, -0.02), 30, 11, "#2F2226"),
    BrowShape("high_arch", (-0.7, -0.14), (0.2, 0.38), (0.74, -0.12), 28, 8, "#8A4A2E"),
    BrowShape("feathered", (-0.72, -0.08), (0.08, 0.26), (0.78, -0.06), 34, 11, "#7A6458"),
)


def _brow_line(shape_pts, side, local, centre):
    sx = 1 if side == "right" else -1
    pts = [(centre[0] + sx * x, centre[1] + y) for x, y in shape_pts]
    return sample_quad(local.pt(pts[0]), local.pt(pts[1]), local.pt(pts[2]), 24)


def new_brow(ch: Character, shape: BrowShape, side):
    """A neat new brow of one pick: a smooth tapered arch with fine hair strokes."""
    svg = _canvas(BROW_CANVAS)
    centre = brow_centre(ch, side)
    local = _Local(svg, centre)
    line = _brow_line((shape.inner, shape.peak, shape.outer), side, local, centre)
    c = shape.colour
    # Soft at the inner end (a gradient from the front), full in the middle, tapering to the tail.
    svg.path(tapered_stroke(line, lambda t: (shape.thick * (1 - t) + shape.tail * t) * min(1.0, 0.45 + t * 3.2)), c, opacity=0.92)
    svg.path(tapered_stroke(line, lambda t: (shape.thick * (1 - t) + shape.tail * t) * 0.35), palette.lighter(c, 0.25),
             opacity=0.35)
    rnd = random.Random(sum(map(ord, shape.name)) + (1 if side == "right" else 2))
    sx = 1 if side == "right" else -1
    for i in range(22 if shape.name == "feathered" else 14):
        t = (i + 0.5) / (22 if shape.name == "feathered" else 14)
        x, y = line[int(t * (len(line) - 1))]
        length = (shape.thick * (1 - t) + shape.tail * t) * rnd.uniform(0.7, 1.1)
        a = math.radians(70 - 50 * t)
        x1, y1 = x + sx * math.cos(a) * length, y - math.sin(a) * length
        svg.path(tapered_stroke([(x, y + length * 0.4), ((x + x1) / 2, (y + y1) / 2), (x1, y1)], lambda s: 2.2 * (1 - s) + 0.5),
                 palette.darker(c, 0.2), opacity=0.7)
    return svg


def untidy_brow(ch: Character, side):
    """The untidy brow the character comes in with: thick, shapeless, stray hairs all round."""
    svg = _canvas(BROW_CANVAS)
    centre = brow_centre(ch, side)
    local = _Local(svg, centre)
    colour = palette.mix(ch.hair.base, ch.hair.dark, 0.5)
    line = _brow_line(((-0.8, -0.14), (0.04, 0.3), (0.84, -0.14)), side, local, centre)
    svg.path(tapered_stroke(line, lambda t: (50 * (1 - t) + 24 * t) * min(1.0, 0.6 + t * 4)), colour)
    svg.path(tapered_stroke(line, lambda t: 10 * (1 - t) + 3), palette.lighter(colour, 0.3), opacity=0.35)
    rnd = random.Random(ch.seed * 17 + (1 if side == "right" else 2))
    sx = 1 if side == "right" else -1
    for i in range(40):
        t = (i + rnd.random() * 0.7) / 40
        x, y = line[int(t * (len(line) - 1))]
        up = 1 if i % 2 == 0 else -1
        edge = (22 * (1 - t) + 10 * t) * up
        length = rnd.uniform(12, 24)
        angle = math.radians(rnd.uniform(-40, 40) + (-90 if up > 0 else 90)) if i % 3 else math.radians(0 if sx > 0 else 180)
        x0, y0 = x, y - edge * 0.6
        x1, y1 = x0 + math.cos(angle) * length * 0.5 + sx * length * 0.6, y0 + math.sin(angle) * length
        pts = sample_quad((x0, y0), ((x0 + x1) / 2 + sx * 3, (y0 + y1) / 2), (x1, y1), 6)
        svg.path(tapered_stroke(pts, lambda s: 3.2 * (1 - s) + 0.6), colour, opacity=0.9)
    # A few hairs drifting towards the middle of the forehead.
    for _ in range(4):
        x, y = local.pt((centre[0] - sx * rnd.uniform(0.8, 0.95), centre[1] + rnd.uniform(-0.15, 0.05)))
        pts = sample_quad((x, y), (x + rnd.uniform(-3, 3), y - 5), (x + rnd.uniform(-5, 5), y - 10), 5)
        svg.path(tapered_stroke(pts, lambda s: 2.6 * (1 - s) + 0.6), colour, opacity=0.75)
    return svg


# --- lashes -----------------------------------------------------------------------------

@dataclass(frozen=True)
class LashSet:
    """A false-lash pick: how many lashes, how long (units) at the inner and outer corner,
    how much they curl, and whether every other lash is a short filler."""
    name: str
    count: int
    inner: float
    outer: float
    curl: float
    fillers: bool


LASH_SETS = (
    LashSet("natural", 16, 0.12, 0.22, 0.5, False),
    LashSet("wispy", 22, 0.1, 0.3, 0.7, True),
    LashSet("doll", 20, 0.2, 0.24, 0.9, False),
    LashSet("cat_eye", 18, 0.08, 0.38, 0.6, True),
)


def _lash_strokes(svg, local, line, side, count, inner_len, outer_len, curl, fillers, colour, width, up=True, seed=0):
    sx = 1 if side == "right" else -1
    rnd = random.Random(seed)
    n = len(line)
    for i in range(count):
        t = 0.04 + 0.92 * i / max(count - 1, 1)
        k = min(int(t * (n - 1)), n - 2)
        (x0, y0), (x1, y1) = line[k], line[k + 1]
        root = (x0 + (x1 - x0) * 0.5, y0 + (y1 - y0) * 0.5)
        length = inner_len + (outer_len - inner_len) * t ** 1.4
        if fillers and i % 2:
            length *= 0.6
        length *= rnd.uniform(0.92, 1.06)
        # Lashes fan outwards: upright at the inner corner, leaning out at the outer one.
        lean = math.radians(100 - 65 * t) if up else math.radians(-(100 - 65 * t))
        dx, dy = sx * math.cos(lean), math.sin(lean)
        tip = (root[0] + dx * length, root[1] + dy * length)
        bend = (root[0] + dx * length * 0.55 - sx * 0.0, root[1] + dy * length * 0.55 - (curl * length * 0.35 if up else -curl * length * 0.35))
        pts = sample_quad(local.pt(root), local.pt(bend), local.pt(tip), 8)
        svg.path(tapered_stroke(pts, lambda s: width * (1 - s) + 0.6), colour)


def sparse_lashes(ch: Character, side):
    """The few short lashes the character has of her own, over the bare lid's line."""
    svg = _canvas(LASH_CANVAS)
    centre = eye_centre(ch, side)
    local = _Local(svg, centre)
    _lash_strokes(svg, local, upper_lash_line(ch, side), side, 6, 0.07, 0.12, 0.4, False, palette.LASH, 3.2, seed=3)
    return svg


def sparse_lashes_closed(ch: Character, side):
    """The same few lashes resting on the closed lid."""
    svg = _canvas(LASH_CANVAS)
    centre = eye_centre(ch, side)
    local = _Local(svg, centre)
    _lash_strokes(svg, local, closed_lash_line(ch, side), side, 5, 0.06, 0.1, 0.3, False, palette.LASH, 3, up=False, seed=4)
    return svg


def lash_strip(ch: Character, lashes: LashSet):
    """A false-lash strip for the right eye as worn on the open eye: the band along the
    lid and its lashes."""
    svg = _canvas(LASH_CANVAS)
    centre = eye_centre(ch, "right")
    local = _Local(svg, centre)
    line = upper_lash_line(ch, "right")
    band = [local.pt(q) for q in line[1:-1]]
    svg.path(tapered_stroke(band, lambda t: 5 + 3 * t), palette.darker(palette.LASH, 0.2))
    _lash_strokes(svg, local, line, "right", lashes.count, lashes.inner, lashes.outer, lashes.curl, lashes.fillers,
                  palette.darker(palette.LASH, 0.15), 4.2, seed=len(lashes.name))
    return svg


def lash_strip_closed(ch: Character, lashes: LashSet):
    """The same strip on the closed lid (right eye): shorter in view, pointing down."""
    svg = _canvas(LASH_CANVAS)
    centre = eye_centre(ch, "right")
    local = _Local(svg, centre)
    line = closed_lash_line(ch, "right")
    _lash_strokes(svg, local, line, "right", max(lashes.count - 4, 8), lashes.inner * 0.7, lashes.outer * 0.75, lashes.curl * 0.6,
                  lashes.fillers, palette.darker(palette.LASH, 0.15), 3.8, up=False, seed=len(lashes.name) + 1)
    return svg


# --- mascara ----------------------------------------------------------------------------

def mascara(ch: Character, colour, side, closed):
    """Mascara of one colour on one eye: the lashes coated, longer and glossier; on the
    open eye pointing up, on the closed lid resting down."""
    svg = _canvas(LASH_CANVAS)
    centre = eye_centre(ch, side)
    local = _Local(svg, centre)
    line = closed_lash_line(ch, side) if closed else upper_lash_line(ch, side)
    root = [local.pt(q) for q in line[2:-1]]
    svg.path(tapered_stroke(root, lambda t: 4 + 4 * t), colour)
    _lash_strokes(svg, local, line, side, 14, 0.14, 0.27, 0.6, False, colour, 5, up=not closed, seed=9 + closed)
    # A glint of the wet coat.
    _lash_strokes(svg, local, line, side, 6, 0.08, 0.12, 0.5, False, palette.lighter(colour, 0.45), 1.6, up=not closed, seed=11)
    return svg

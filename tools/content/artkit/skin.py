"""Skin conditions and their treatments: pimple states, blackheads on the nose, the nose
strip (on the face and as the peeled page) and nose hairs."""

import math
import random

from . import palette
from .character import Character
from .face import new_layer
from .shapes import Frame, smooth, drop, tapered_stroke, sample_quad
from .svg import Svg

PIMPLE_CANVAS = 64


def _pimple_svg():
    svg = Svg(PIMPLE_CANVAS, PIMPLE_CANVAS)
    return svg, PIMPLE_CANVAS / 2, PIMPLE_CANVAS / 2


def _inflamed(svg, c, r_halo=29, r_bump=16):
    red = palette.PIMPLE_RED
    svg.circle(c, c, r_halo, svg.radial([(0, red.light, 0.75), (0.5, red.light, 0.4), (1, red.light, 0)], c, c, r_halo))
    svg.circle(c, c + 1, r_bump, svg.radial([(0, red.light), (0.55, red.base), (1, red.dark)], c - 4, c - 4, r_bump * 1.25))
    svg.ellipse(c - 6, c - 7, 5, 3.5, palette.WHITE, opacity=0.35)


def pimple_pus():
    svg, c, _ = _pimple_svg()
    _inflamed(svg, c)
    pus = palette.PUS
    svg.circle(c, c - 1, 7.5, svg.radial([(0, pus.light), (0.55, pus.base), (1, pus.dark)], c - 2, c - 3, 9))
    svg.circle(c - 2.5, c - 3.5, 2.2, palette.WHITE, opacity=0.9)
    return svg


def pimple_open():
    svg, c, _ = _pimple_svg()
    _inflamed(svg, c, r_bump=15)
    red = palette.PIMPLE_RED
    svg.circle(c, c - 1, 6, palette.lighter(red.light, 0.2), opacity=0.8)
    svg.circle(c, c - 1, 4, svg.radial([(0, palette.darker(red.dark, 0.45)), (1, red.dark)], c, c - 1, 4))
    svg.circle(c - 1.2, c - 2.2, 1.1, palette.WHITE, opacity=0.7)
    return svg


def pimple_healed():
    """Healing skin: a faint pink patch that works on any skin tone."""
    svg, c, _ = _pimple_svg()
    svg.circle(c, c, 20, svg.radial([(0, palette.BLUSH, 0.3), (0.6, palette.BLUSH, 0.14), (1, palette.BLUSH, 0)], c, c, 20))
    svg.circle(c - 3, c - 3, 7, svg.radial([(0, palette.WHITE, 0.35), (1, palette.WHITE, 0)], c - 3, c - 3, 7))
    return svg


def pimple_pus_end():
    """The squeezed-out pus: a drop rising from the opened spot (revealed upwards)."""
    svg, c, _ = _pimple_svg()
    pus = palette.PUS
    svg.path(drop(c, c + 4, 16, 30), svg.linear([(0, palette.WHITE), (0.5, pus.light), (1, pus.base)], 0, c - 26, 0, c + 4))
    svg.path(drop(c, c + 4, 16, 30), stroke=pus.dark, stroke_width=1.2, opacity=0.5)
    svg.ellipse(c - 3, c - 6, 2, 5, palette.WHITE, opacity=0.85)
    return svg


def pimple_pus_anim():
    """The pus welling up while the stick presses."""
    svg, c, _ = _pimple_svg()
    pus = palette.PUS
    svg.circle(c, c - 1, 10, svg.radial([(0, palette.WHITE), (0.45, pus.light), (1, pus.base)], c - 3, c - 4, 12))
    svg.circle(c, c - 1, 10, "none", stroke=pus.dark, stroke_width=1.2, opacity=0.45)
    svg.ellipse(c - 3.5, c - 5, 3, 2.2, palette.WHITE, opacity=0.9)
    return svg


# --- nose: blackheads and the strip ---------------------------------------------------

def _inside_strip(ch: Character, x, y, margin):
    """Whether a point (units) lies inside the strip's bow shape, `margin` in from its edge."""
    st = ch.nose_strip
    dx, dy = abs(x - st.center[0]), abs(y - st.center[1])
    if dx > st.width / 2 - margin:
        return False
    t = min(dx / (0.74 * st.width / 2), 1.0)
    half = st.waist_height / 2 + (st.wing_height / 2 - st.waist_height / 2) * t * t
    return dy < half - margin


def blackhead_spots(ch: Character):
    """Blackhead dots (centre and radius, units) over the nose tip and wings, all well
    inside the strip so the strip lifts every one."""
    rnd = random.Random(ch.seed * 101 + 3)
    p = ch.proportions
    tx, ty = p.nose_tip
    spots = []
    tries = 0
    while len(spots) < 19 and tries < 4000:
        tries += 1
        x = tx + rnd.uniform(-0.5, 0.5)
        y = ty + rnd.uniform(-0.3, 0.32)
        r = rnd.uniform(0.024, 0.04)
        if ((x - tx) / 0.5) ** 2 + ((y - ty - 0.02) / 0.3) ** 2 > 1 or not _inside_strip(ch, x, y, r + 0.07):
            continue
        if abs(y - p.nostril_y) < 0.09 and abs(abs(x) - p.nostril_dx) < 0.12:
            continue
        if all(math.hypot(x - q[0], y - q[1]) > r + qr + 0.05 for q, qr in spots):
            spots.append(((x, y), r))
    return spots


def _blackhead(svg, x, y, r, alpha=1.0):
    b = palette.BLACKHEAD
    svg.circle(x, y, r * 1.6, svg.radial([(0, b.light, 0.45 * alpha), (1, b.light, 0)], x, y, r * 1.6))
    svg.circle(x, y, r, svg.radial([(0, b.dark), (0.7, b.base), (1, b.light)], x - r * 0.2, y - r * 0.2, r),
               opacity=alpha if alpha < 1 else None)


def nose_blackheads(ch: Character):
    svg, f = new_layer(ch)
    for p, r in blackhead_spots(ch):
        _blackhead(svg, f.x(p[0]), f.y(p[1]), f.s(r))
    return svg


def strip_outline(ch: Character, f: Frame, origin=None):
    """The strip's bow shape around its centre (or around `origin` units, for the page)."""
    st = ch.nose_strip
    cx, cy = st.center if origin is None else origin
    hw, hh, hm = st.width / 2, st.wing_height / 2, st.waist_height / 2
    right = [(0.0, hm), (0.4 * hw, hh * 0.9), (0.74 * hw, hh), (hw, hh * 0.55), (hw, -hh * 0.55), (0.74 * hw, -hh),
             (0.4 * hw, -hh * 0.9), (0.0, -hm)]
    pts = right + [(-x, y) for x, y in reversed(right[1:-1])]
    return smooth([f.pt((cx + x, cy + y)) for x, y in pts], tension=0.8)


def _strip(svg, f, ch, origin, tone, used=False, back=False):
    st = ch.nose_strip
    cx, cy = origin
    d = strip_outline(ch, f, origin)
    top, bottom = f.y(cy + st.wing_height / 2), f.y(cy - st.wing_height / 2)
    svg.path(d, svg.linear([(0, tone.light), (0.6, tone.base), (1, palette.mix(tone.base, tone.dark, 0.4))], 0, top, 0, bottom))
    svg.path(d, stroke=tone.dark, stroke_width=3)
    # Perforations in rows, the way real strips breathe.
    for row in range(-2, 3):
        for col in range(-9, 10):
            x = cx + col * 0.1 + (0.05 if row % 2 else 0)
            y = cy + row * 0.14
            if abs(x - cx) > st.width / 2 - 0.12:
                continue
            limit = st.waist_height / 2 - 0.08 if abs(x - cx) < 0.35 else st.wing_height / 2 - 0.12
            if abs(y - cy) < limit:
                svg.circle(f.x(x), f.y(y), 1.6, tone.dark, opacity=0.18 if back else 0.35)
    if used:
        # What the strip pulled out: the blackheads, greyer and lifted.
        dx, dy = origin[0] - st.center[0], origin[1] - st.center[1]
        for p, r in blackhead_spots(ch):
            _blackhead(svg, f.x(p[0] + dx), f.y(p[1] + dy), f.s(r) * 1.1, alpha=0.45 if back else 1.0)
    if not back:
        shine = sample_quad(f.pt((cx - 0.8, cy + 0.3)), f.pt((cx, cy + 0.38)), f.pt((cx + 0.8, cy + 0.3)), 16)
        svg.path(tapered_stroke(shine, lambda t: 6 * math.sin(math.pi * t) + 0.5), palette.WHITE, opacity=0.7)


def nose_strip(ch: Character):
    """The strip as painted onto the nose: fully opaque, in place over the blackheads."""
    svg, f = new_layer(ch)
    _strip(svg, f, ch, ch.nose_strip.center, palette.STRIP)
    return svg


def strip_page_size(ch: Character):
    st = ch.nose_strip
    return Frame.s(st.width) + 16, Frame.s(st.wing_height) + 16


def nose_strip_used(ch: Character, back):
    """The peeled strip for the page-curl overlay, on a canvas just round the strip with
    its centre at the strip's centre: the front with the dots it lifted, the paler back."""
    w, h = strip_page_size(ch)
    svg = Svg(w, h)
    f = Frame(w, h)
    tone = palette.Tone(palette.mix(palette.STRIP.base, palette.WHITE, 0.5), palette.WHITE,
                        palette.mix(palette.STRIP.dark, palette.WHITE, 0.35)) if back else \
        palette.Tone(palette.mix(palette.STRIP.base, palette.CREAM, 0.5), palette.STRIP.light, palette.STRIP.dark)
    _strip(svg, f, ch, (0.0, 0.0), tone, used=True, back=back)
    return svg


def page_back_plain(ch: Character):
    """A plain page back of the same size as the strip page, for overlays without a
    printed back."""
    w, h = strip_page_size(ch)
    svg = Svg(w, h)
    svg.rect(4, 4, w - 8, h - 8, svg.linear([(0, palette.WHITE), (1, palette.mix(palette.CREAM, palette.MINT, 0.3))], 0, 0, 0, h),
             rx=18, stroke=palette.mix(palette.MINT, palette.INK, 0.15), stroke_width=2)
    return svg


def nose_hair(ch: Character, side):
    """A few dark hairs poking out of one nostril; the canvas centre is the nostril."""
    size = 48
    svg = Svg(size, size)
    c = size / 2
    sx = 1 if side == "right" else -1
    for dx, length, lean, width in ((-3, 13, -4, 2.6), (1, 17, 2, 2.9), (4.5, 12, 7, 2.4)):
        x0 = c + sx * dx
        pts = sample_quad((x0, c - 2), (x0 + sx * lean * 0.3, c + length * 0.55), (x0 + sx * lean, c + length), 8)
        svg.path(tapered_stroke(pts, lambda t: width * (1 - t) + 0.7), palette.BODY_HAIR)
    return svg

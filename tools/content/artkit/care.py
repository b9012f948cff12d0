"""The skin-care pictures on the face: the dull skin the sheet mask takes away, the mask
itself (the wet cream, the dried sheet and the peeled page), the dark circles under the
eyes and the eye patches that lighten them.

The mask pictures share one canvas round the face (`mask_canvas`), centred on the face
centre, so the cream, the dried sheet and the peel-off page line up exactly."""

import math
import random

from . import palette
from .character import Character
from .face import face_outline, new_layer
from .shapes import Frame, smooth
from .svg import Svg

MASK_MARGIN = 0.1  # units round the face on the mask canvas
MINT_CREAM = palette.tone("#CDEFE2", "#EEFBF5", "#94CDB8")
DRIED = palette.tone("#EEF4EC", "#FFFFFF", "#C9D6C9")
DULL = "#9C8F80"
DARK_CIRCLE = "#7E5A78"

# Eye patches: (name, colour). Their option pictures, the fresh patch, the used one and its back.
PATCHES = (("gold", "#F3CE74"), ("rose", "#F6A9BE"), ("aloe", "#A7DDB4"))
PATCH_SIZE = (1.5, 0.72)  # units
PATCH_DROP = 0.56         # the patch's centre below the eye centre


def mask_canvas(ch: Character):
    p = ch.proportions
    w = p.face_size[0] + 2 * MASK_MARGIN
    h = p.face_size[1] + 2 * MASK_MARGIN
    f = Frame(round(w * 100), round(h * 100), origin=p.face_center)
    return Svg(f.width, f.height), f


def mask_holes(ch: Character):
    """The openings of the sheet mask (centre and radii in units): eyes, nostrils, mouth."""
    p = ch.proportions
    holes = [(ch.eye_center(s), (0.92, 0.55)) for s in ("left", "right")]
    holes.append(((p.nose_tip[0], p.nostril_y + 0.02), (0.42, 0.16)))
    holes.append((p.mouth_center, (0.78, 0.36)))
    return holes


def _hole_paths(ch, f):
    out = []
    for (x, y), (rx, ry) in mask_holes(ch):
        pts = [(x + rx * math.cos(a), y + ry * math.sin(a)) for a in [i * math.pi / 8 for i in range(16)]]
        out.append(smooth([f.pt(q) for q in pts]))
    return out


def _sheet(svg, f, ch, tone, alpha, gloss):
    """The face-shaped sheet with its openings cut out (even-odd fill)."""
    d = face_outline(ch, f, grow=-0.12) + "".join(_hole_paths(ch, f))
    p = ch.proportions
    fill = svg.radial([(0, tone.light), (0.7, tone.base), (1, tone.dark)], *f.pt(p.face_center), f.s(p.face_size[0] * 0.6),
                      f.s(p.face_size[1] * 0.6))
    svg.path(d, fill, fill_rule="evenodd", opacity=alpha if alpha < 1 else None)
    for hole in _hole_paths(ch, f):
        svg.path(hole, stroke=tone.dark, stroke_width=3, opacity=0.5)
    if gloss:
        rnd = random.Random(ch.seed)
        for _ in range(9):
            x = rnd.uniform(-2.4, 2.4) + p.face_center[0]
            y = rnd.uniform(-2.8, 3.6) + p.face_center[1]
            if any(abs(x - hx) < rx + 0.3 and abs(y - hy) < ry + 0.3 for (hx, hy), (rx, ry) in mask_holes(ch)):
                continue
            svg.ellipse(f.x(x), f.y(y), f.s(0.32), f.s(0.11), palette.WHITE, opacity=0.55,
                        transform=f"rotate(-20 {f.x(x):.1f} {f.y(y):.1f})")


def mask_cream(ch: Character):
    """The wet mask cream the brush paints on: glossy mint over the whole face."""
    svg, f = mask_canvas(ch)
    _sheet(svg, f, ch, MINT_CREAM, 0.95, gloss=True)
    return svg


def mask_dried(ch: Character):
    """The dried sheet: pale, matte, with fine creases."""
    svg, f = mask_canvas(ch)
    _sheet(svg, f, ch, DRIED, 1.0, gloss=False)
    rnd = random.Random(ch.seed + 1)
    for _ in range(14):
        x, y = rnd.uniform(-2.6, 2.6), rnd.uniform(-2.6, 4.0)
        pts = [(x, y), (x + rnd.uniform(0.15, 0.35), y + rnd.uniform(-0.12, 0.12)), (x + rnd.uniform(0.4, 0.6), y)]
        svg.path(smooth([f.pt(q) for q in pts], closed=False), stroke=DRIED.dark, stroke_width=2, opacity=0.5)
    return svg


def mask_page(ch: Character, back):
    """The peel-off page: the used sheet seen from the front, or its back (a plain weave)."""
    svg, f = mask_canvas(ch)
    if back:
        _sheet(svg, f, ch, palette.tone("#F7F3EA", "#FFFFFF", "#D8D0C0"), 1.0, gloss=False)
        for i in range(-30, 31, 3):
            x = ch.proportions.face_center[0] + i / 10
            svg.path(f"M{f.x(x):.1f} {f.y(6):.1f} L{f.x(x):.1f} {f.y(-4):.1f}", stroke="#E4DCCB", stroke_width=2, opacity=0.6)
        return svg
    return mask_dried(ch)


def mask_hint(ch: Character):
    """The hint over the face while the mask goes on: a soft white outline of the sheet."""
    svg, f = mask_canvas(ch)
    svg.path(face_outline(ch, f, grow=-0.12), stroke=palette.WHITE, stroke_width=10, opacity=0.7)
    return svg


def face_dull(ch: Character):
    """Tired, dull skin over the whole face (a full-frame layer): a grey veil with uneven
    blotches, lighter round the eyes and the mouth."""
    svg, f = new_layer(ch)
    p = ch.proportions
    svg.path(face_outline(ch, f, grow=-0.05), svg.radial([(0, DULL, 0.18), (0.8, DULL, 0.3), (1, DULL, 0.42)],
                                                           *f.pt(p.face_center), f.s(p.face_size[0] * 0.55),
                                                           f.s(p.face_size[1] * 0.55)))
    rnd = random.Random(ch.seed + 2)
    for _ in range(12):
        x, y = rnd.uniform(-2.5, 2.5), rnd.uniform(-2.4, 4.2)
        r = rnd.uniform(0.3, 0.6)
        svg.ellipse(f.x(x), f.y(y), f.s(r), f.s(r * 0.8), svg.radial([(0, DULL, 0.22), (1, DULL, 0)], f.x(x), f.y(y), f.s(r)))
    return svg


def _patch_canvas():
    w, h = PATCH_SIZE
    return Svg(round(w * 100 + 20), round(h * 100 + 20)), Frame(round(w * 100 + 20), round(h * 100 + 20))


def _patch_outline(f, mirror=False):
    """A crescent hugging the lower lid, its inner tip towards the nose (drawn for the
    right eye; `mirror` for the left)."""
    w, h = PATCH_SIZE
    s = -1 if mirror else 1
    pts = [(-w / 2, h * 0.28), (-w * 0.25, h * 0.02), (0, -h * 0.04), (w * 0.28, h * 0.06), (w / 2, h * 0.32),
           (w * 0.42, -h * 0.12), (w * 0.12, -h * 0.44), (-w * 0.2, -h * 0.42), (-w * 0.44, -h * 0.1)]
    return smooth([f.pt((s * x, y)) for x, y in pts], tension=0.9)


def dark_circle(ch: Character, side):
    """A soft violet-brown shadow under one eye, centred where the patch goes."""
    svg, f = _patch_canvas()
    w, h = PATCH_SIZE
    svg.ellipse(f.x(0), f.y(0.05), f.s(w * 0.46), f.s(h * 0.36),
                svg.radial([(0, DARK_CIRCLE, 0.55), (0.6, DARK_CIRCLE, 0.32), (1, DARK_CIRCLE, 0)], f.x(0), f.y(0.05),
                           f.s(w * 0.46), f.s(h * 0.36)))
    return svg


def patch(colour, state, mirror=False):
    """One eye patch: "fresh" (glossy gel), "used" (soaked, paler), "back" (the backing)."""
    svg, f = _patch_canvas()
    t = palette.tone(colour)
    d = _patch_outline(f, mirror)
    if state == "back":
        svg.path(d, "#F8F4EC", stroke="#DDD3C2", stroke_width=2)
        return svg
    if state == "used":
        t = palette.tone(palette.mix(colour, palette.WHITE, 0.45))
    svg.path(d, svg.linear([(0, t.light), (0.6, t.base), (1, t.dark)], 0, f.y(0.3), 0, f.y(-0.4)), stroke=t.dark,
             stroke_width=2)
    if state == "fresh":
        s = -1 if mirror else 1
        svg.ellipse(f.x(s * -0.25), f.y(-0.05), f.s(0.22), f.s(0.06), palette.WHITE, opacity=0.7)
        svg.ellipse(f.x(s * 0.2), f.y(-0.12), f.s(0.1), f.s(0.04), palette.WHITE, opacity=0.6)
    return svg


def patch_icon(colour):
    """The patch pick: a pair of patches on the cream tile."""
    svg = Svg(180, 180)
    svg.rect(6, 6, 168, 168, palette.CREAM, rx=30)
    for dx, mirror in ((-40, True), (40, False)):
        p = patch(colour, "fresh", mirror)
        svg.embed(p, f"translate({90 + dx - p.width * 0.33:.1f} {90 - p.height * 0.33:.1f}) scale(0.66)")
    return svg

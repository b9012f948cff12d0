"""Eye pieces: the white with the lid's shadow, the open lids with lashes (drawn over
the iris so a round iris tucks under them), the closed lids, and the iris sprites."""

import math

from . import palette
from .character import Character
from .face import new_layer, face_skin_gradient
from .shapes import Frame, sample_cubic, tapered_stroke
from .svg import Svg


def _opening(ch: Character, side):
    """The eye opening as (upper, lower) polylines in units, both from the inner corner
    (nearer the nose) to the outer corner."""
    p = ch.proportions
    cx, cy = ch.eye_center(side)
    w, h = p.eye_size
    sx = 1 if side == "right" else -1
    hw = w / 2
    inner, outer = (-hw, -0.06), (hw, 0.05)
    upper = sample_cubic(inner, (-hw * 0.68, h * 0.62), (hw * 0.55, h * 0.68), outer, 24)
    lower = sample_cubic(inner, (-hw * 0.6, -h * 0.55), (hw * 0.66, -h * 0.52), outer, 24)
    place = lambda pts: [(cx + sx * x, cy + y) for x, y in pts]
    return place(upper), place(lower)


def _opening_path(f, upper, lower):
    pts = [f.pt(q) for q in upper] + [f.pt(q) for q in reversed(lower[1:-1])]
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + "Z"


def _lid_cover(ch: Character, side):
    """Ellipse (units) just round the opening, filled with the face's own skin shading
    so a lid is seamless on the bare face."""
    cx, cy = ch.eye_center(side)
    w, h = ch.proportions.eye_size
    return (cx, cy + 0.01), (w / 2 + 0.1, h / 2 + 0.12)


def _skin_patch(svg, f, ch, side, hole=""):
    """Skin over the lid area in the face's own shading, so it shows no edge on the bare
    face."""
    (cx, cy), (rx, ry) = _lid_cover(ch, side)
    centre, radii, stops = face_skin_gradient(ch)
    fill = svg.radial(stops, *f.pt(centre), f.s(radii[0]), f.s(radii[1]))
    ex, ey = f.s(rx), f.s(ry)
    ring = (f"M{f.x(cx) - ex:.1f} {f.y(cy):.1f} A{ex:.1f} {ey:.1f} 0 1 0 {f.x(cx) + ex:.1f} {f.y(cy):.1f} "
            f"A{ex:.1f} {ey:.1f} 0 1 0 {f.x(cx) - ex:.1f} {f.y(cy):.1f}Z " + hole)
    svg.path(ring, fill, fill_rule="evenodd" if hole else None)


def eye_white(ch: Character, side):
    svg, f = new_layer(ch)
    upper, lower = _opening(ch, side)
    cx, cy = ch.eye_center(side)
    w, h = ch.proportions.eye_size
    d = _opening_path(f, upper, lower)
    sc = palette.SCLERA
    svg.path(d, svg.radial([(0, sc.light), (0.6, sc.base), (1, sc.dark)], f.x(cx), f.y(cy), f.s(w * 0.55), f.s(h * 0.6)))
    # The upper lid's shadow across the top of the white.
    svg.path(d, svg.linear([(0, "#7E6A8E", 0.5), (1, "#7E6A8E", 0)], 0, f.y(cy + h / 2), 0, f.y(cy)))
    inner = upper[0]
    sx = 1 if side == "right" else -1
    pink = (inner[0] + sx * 0.08, inner[1] + 0.0)
    svg.ellipse(f.x(pink[0]), f.y(pink[1]), f.s(0.08), f.s(0.06),
                svg.radial([(0, palette.BLUSH, 0.7), (1, palette.BLUSH, 0)], *f.pt(pink), f.s(0.08), f.s(0.06)))
    return svg


def _crease(svg, f, ch, upper, lift):
    cx, cy = upper[0][0], upper[0][1]
    pts = [f.pt((x, y + lift * math.sin(math.pi * i / (len(upper) - 1)) + 0.05)) for i, (x, y) in enumerate(upper)]
    pts = pts[4:-3]
    svg.path(tapered_stroke(pts, lambda t: 4 * math.sin(math.pi * t) + 0.3), ch.skin.dark, opacity=0.55)


def _lashes(svg, f, line, side, count, direction, length):
    """Short lashes along the outer part of a lid line, curling away from the eye."""
    sx = 1 if side == "right" else -1
    n = len(line)
    for i in range(count):
        t = 0.62 + 0.36 * i / max(count - 1, 1)
        k = int(t * (n - 1))
        x, y = f.pt(line[k])
        ang = math.radians(direction - sx * (25 + 30 * i / max(count - 1, 1)))
        l = f.s(length) * (0.8 + 0.35 * i / max(count - 1, 1))
        end = (x + sx * math.cos(ang) * l * 0.9, y - math.sin(ang) * l)
        ctrl = (x + sx * l * 0.15, y - l * 0.6 * math.copysign(1, math.sin(ang)))
        pts = [(x + (ctrl[0] - x) * 2 * s * (1 - s) + (end[0] - x) * s * s,
                y + (ctrl[1] - y) * 2 * s * (1 - s) + (end[1] - y) * s * s) for s in (j / 8 for j in range(9))]
        svg.path(tapered_stroke(pts, lambda s: 4.2 * (1 - s) + 0.5), palette.LASH)


def eye_lid(ch: Character, side):
    """Open-eye lids: skin round the opening (hides any iris that slides past the edge),
    the crease, a lash line thickening outwards, a few lashes and a soft lower line."""
    svg, f = new_layer(ch)
    upper, lower = _opening(ch, side)
    _skin_patch(svg, f, ch, side, _opening_path(f, upper, lower))
    _crease(svg, f, ch, upper, 0.16)
    line = [f.pt(q) for q in upper]
    sx = 1 if side == "right" else -1
    flick = f.pt((upper[-1][0] + sx * 0.1, upper[-1][1] + 0.08))
    svg.path(tapered_stroke(line + [flick], lambda t: 4 + 7 * t ** 1.5 if t < 0.96 else 3), palette.LASH)
    if ch.lashes and ch.lashes_on_lids:
        _lashes(svg, f, upper, side, ch.lashes, 80, 0.16)
    low = [f.pt(q) for q in lower[9:]]
    svg.path(tapered_stroke(low, lambda t: 2.5 * math.sin(math.pi * t) + 0.3), palette.LASH, opacity=0.4)
    return svg


def upper_lash_line(ch: Character, side):
    """The open eye's upper lid edge (units), from the inner corner to the outer."""
    return _opening(ch, side)[0]


def closed_lash_line(ch: Character, side):
    """Where the lashes rest on the closed lid (units), from the inner corner to the outer."""
    upper, _ = _opening(ch, side)
    eye = ch.eye_center(side)
    sx = 1 if side == "right" else -1
    inner, outer = upper[0], upper[-1]
    mid = (eye[0] + sx * 0.05, eye[1] - 0.3)
    return sample_cubic(inner, (inner[0] + sx * 0.3, mid[1]), (outer[0] - sx * 0.3, mid[1] + 0.02), outer, 20)


def eye_closed(ch: Character, side):
    """Closed lids: skin over the whole eye, lashes resting along a downward curve."""
    svg, f = new_layer(ch)
    upper, lower = _opening(ch, side)
    s = ch.skin
    _skin_patch(svg, f, ch, side)
    # The lid's roundness: a soft shade just above the lash line.
    eye = ch.eye_center(side)
    svg.ellipse(f.x(eye[0]), f.y(eye[1] - 0.02), f.s(0.6), f.s(0.3),
                svg.radial([(0, s.dark, 0.0), (0.7, s.dark, 0.18), (1, s.dark, 0)], f.x(eye[0]), f.y(eye[1] - 0.02),
                           f.s(0.6), f.s(0.3)))
    _crease(svg, f, ch, upper, 0.16)
    closed = closed_lash_line(ch, side)
    svg.path(tapered_stroke([f.pt(q) for q in closed], lambda t: 3 + 5 * math.sin(math.pi * min(t * 1.2, 1))), palette.LASH)
    if ch.lashes_on_lids:
        _lashes(svg, f, closed, side, 4, -70, 0.13)
    return svg


def iris(ch: Character, colour):
    """One iris with its pupil and shine on a tight canvas centred on the iris."""
    d = ch.proportions.iris_diameter
    return iris_picture(d, colour)


def iris_picture(diameter, colour, margin=4):
    size = Frame.s(diameter) + 2 * margin
    svg = Svg(size, size)
    draw_iris(svg, size / 2, size / 2, Frame.s(diameter) / 2, colour)
    return svg


def draw_iris(svg, cx, cy, r, colour):
    """An iris (radius r pixels) in one of the iris colours; also used on lens icons."""
    t = palette.IRIS[colour]
    # Hazel is two colours: a green-gold ring round the pupil inside a brown iris.
    inner = palette.mix(t.light, "#7FA055", 0.35) if colour == "hazel" else t.light
    outer = t.base
    svg.circle(cx, cy, r, svg.radial([(0, inner), (0.42, inner), (0.72, outer), (0.93, t.dark), (1, palette.darker(t.dark, 0.3))],
                                     cx, cy, r))
    for i in range(18):
        a = 2 * math.pi * i / 18 + 0.1
        x0, y0 = cx + math.cos(a) * r * 0.42, cy + math.sin(a) * r * 0.42
        x1, y1 = cx + math.cos(a) * r * 0.86, cy + math.sin(a) * r * 0.86
        svg.path(f"M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}", stroke=palette.lighter(t.light, 0.3),
                 stroke_width=max(r * 0.05, 0.8), stroke_linecap="round", opacity=0.35)
    pr = r * 0.38
    svg.circle(cx, cy, pr, svg.radial([(0, palette.PUPIL), (0.8, palette.PUPIL), (1, palette.mix(palette.PUPIL, t.dark, 0.5))],
                                      cx, cy, pr))
    # The lid's shadow over the top of the iris, and the catch-lights.
    svg.circle(cx, cy, r, svg.linear([(0, palette.PUPIL, 0.45), (0.5, palette.PUPIL, 0)], 0, cy - r, 0, cy + r))
    svg.ellipse(cx - r * 0.32, cy - r * 0.34, r * 0.26, r * 0.22, palette.WHITE, opacity=0.95)
    svg.circle(cx + r * 0.34, cy + r * 0.3, r * 0.1, palette.WHITE, opacity=0.8)
    svg.path(f"M{cx - r * 0.55:.1f} {cy + r * 0.45:.1f} Q{cx:.1f} {cy + r * 0.85:.1f} {cx + r * 0.6:.1f} {cy + r * 0.4:.1f}",
             stroke=palette.WHITE, stroke_width=max(r * 0.07, 1), stroke_linecap="round", opacity=0.3)

"""What a character wears: the glasses she arrives with, shirts, necklaces, earrings and
head accessories. Every item is drawn on a tight canvas centred on its point (units of the
character frame, y up), which is where the game places it: the level's position tables
hold these points (POINTS below)."""

import math

from . import palette
from .shapes import Frame, sample_quad, smooth, sparkle, tapered_stroke
from .svg import Svg

# Where each kind of item is centred, in units of the character frame.
SHIRT_POINT = (0.0, -5.55)
SHIRT_SIZE = (9.2, 4.0)
NECKLACE_POINT = (0.0, -4.75)
NECKLACE_SIZE = (2.9, 2.0)
EARRING_SIZE = (0.9, 1.8)
GLASSES_SIZE = (7.4, 2.2)
HEAD_SIZE = (8.6, 3.6)


def _canvas(size, centre):
    w, h = Frame.s(size[0]), Frame.s(size[1])
    return Svg(w, h), Frame(w, h, origin=centre)


def _fill(svg, f, tone, top, bottom):
    return svg.linear([(0, tone.light), (0.45, tone.base), (1, tone.dark)], 0, f.y(top), 0, f.y(bottom))


# --- glasses ------------------------------------------------------------------------------

def glasses(ch, frame=palette.tone("#6B4A3A", "#94705C", "#3F2A20")):
    """Round, heavy old frames with a strip of tape round the bridge; the canvas centre is
    the middle of the bridge at eye height."""
    p = ch.proportions
    centre = (0.0, p.eye_y)
    svg, f = _canvas(GLASSES_SIZE, centre)
    r = p.eye_size[0] / 2 + 0.2
    for side in (-1, 1):
        cx, cy = side * p.eye_dx, p.eye_y
        # The arm towards the ear.
        arm = sample_quad(f.pt((side * (p.eye_dx + r * 0.95), cy + 0.1)), f.pt((side * 3.0, cy + 0.25)), f.pt((side * 3.55, cy + 0.12)), 8)
        svg.path(tapered_stroke(arm, lambda t: 11 - 3 * t), frame.dark)
        # Tinted glass with a shine, then the heavy rim.
        svg.circle(f.x(cx), f.y(cy), f.s(r), svg.radial([(0, "#EAF4FA", 0.25), (1, "#9CC3DA", 0.4)], f.x(cx), f.y(cy), f.s(r)))
        svg.path(f"M{f.x(cx - r * 0.6):.1f} {f.y(cy + r * 0.1):.1f} A{f.s(r * 0.62):.1f} {f.s(r * 0.62):.1f} 0 0 1 "
                 f"{f.x(cx - r * 0.05):.1f} {f.y(cy + r * 0.6):.1f}", stroke=palette.WHITE, stroke_width=7, stroke_linecap="round",
                 opacity=0.7)
        svg.circle(f.x(cx), f.y(cy), f.s(r), "none", stroke=frame.base, stroke_width=16)
        svg.circle(f.x(cx), f.y(cy), f.s(r) + 6, "none", stroke=frame.dark, stroke_width=3, opacity=0.6)
        svg.path(f"M{f.x(cx - r * 0.8):.1f} {f.y(cy + r * 0.45):.1f} A{f.s(r):.1f} {f.s(r):.1f} 0 0 1 {f.x(cx):.1f} {f.y(cy + r):.1f}",
                 stroke=frame.light, stroke_width=4, stroke_linecap="round", opacity=0.7)
    bridge = sample_quad(f.pt((-p.eye_dx + r, p.eye_y + 0.1)), f.pt((0, p.eye_y + 0.32)), f.pt((p.eye_dx - r, p.eye_y + 0.1)), 10)
    svg.path(tapered_stroke(bridge, lambda t: 13), frame.base)
    # The tape that has held them together all winter.
    svg.rect(f.x(-0.2), f.y(p.eye_y + 0.42), f.s(0.4), f.s(0.34), palette.CREAM, rx=4,
             transform=f"rotate(-8 {f.x(0):.1f} {f.y(p.eye_y + 0.25):.1f})")
    for k in range(3):
        y = f.y(p.eye_y + 0.36 - k * 0.1)
        svg.rect(f.x(-0.17), y, f.s(0.34), 2, palette.mix(palette.CREAM, palette.INK, 0.2), opacity=0.6)
    return svg


# --- shirts -------------------------------------------------------------------------------

def _torso(ch, neckline):
    """The outline of a top over the shoulders, with the given neckline points (left to
    right, units) at the top."""
    body = [(-4.6, -7.6), (-4.55, -6.3), (-4.35, -5.5), (-3.7, -5.0), (-2.5, -4.72)] + neckline + [
        (2.5, -4.72), (3.7, -5.0), (4.35, -5.5), (4.55, -6.3), (4.6, -7.6)]
    return body


def _interp(points, v, key, other):
    """The `other` coordinate along a polyline at `key` coordinate v (points sorted by key)."""
    for a, b in zip(points, points[1:]):
        if min(a[key], b[key]) <= v <= max(a[key], b[key]) and a[key] != b[key]:
            t = (v - a[key]) / (b[key] - a[key])
            return a[other] + (b[other] - a[other]) * t
    return points[-1][other]


SHOULDER = [(1.2, -4.45), (2.5, -4.72), (3.7, -5.0), (4.35, -5.5), (4.55, -6.3), (4.6, -7.6)]


def _bands(svg, f, colour, opacity, vertical, horizontal, below):
    """Stripes that stay on the cloth of a top: vertical bands at the x values from the
    shoulder line down, horizontal bands at the y values between the sides, all below
    `below` where the neckline is open."""
    for x, w in vertical:
        top = max(_interp(SHOULDER, abs(x), 0, 1) - 0.05, -9) if abs(x) > 1.2 else below
        svg.rect(f.x(x - w / 2), f.y(top), f.s(w), f.s(top + 7.6), colour, opacity=opacity)
    for y, h in horizontal:
        half = _interp(sorted(SHOULDER, key=lambda q: q[1]), y, 1, 0) - 0.04
        svg.rect(f.x(-half), f.y(y + h / 2), f.s(2 * half), f.s(h), colour, opacity=opacity)


def _crew(ch, depth=0.35):
    n = ch.proportions.neck_width / 2
    return [(-n * 1.15, -4.35), (-n * 0.6, -4.35 - depth * 0.8), (0.0, -4.35 - depth), (n * 0.6, -4.35 - depth * 0.8), (n * 1.15, -4.35)]


def _top(svg, f, ch, tone, neckline, top=-4.4):
    d = smooth([f.pt(q) for q in _torso(ch, neckline)], tension=0.5)
    svg.path(d, _fill(svg, f, tone, top, -7.4))
    return d


def _folds(svg, f, tone):
    for side in (-1, 1):
        for x0, y0 in ((3.2, -5.6), (2.2, -6.4)):
            line = sample_quad(f.pt((side * x0, y0)), f.pt((side * (x0 - 0.5), y0 - 0.35)), f.pt((side * (x0 - 0.9), y0 - 0.9)), 8)
            svg.path(tapered_stroke(line, lambda t: 6 * math.sin(math.pi * t) + 0.5), tone.dark, opacity=0.35)


def _collar_v(ch, depth):
    n = ch.proportions.neck_width / 2
    return [(-n * 1.2, -4.3), (0.0, -4.3 - depth), (n * 1.2, -4.3)]


def shirt_flannel(ch):
    """The worn plaid flannel he lived in all winter: checks, an open collar, a patch."""
    svg, f = _canvas(SHIRT_SIZE, SHIRT_POINT)
    t = ch.shirt
    d = _top(svg, f, ch, t, _collar_v(ch, 1.2))
    # The checks: dark bands both ways, kept on the cloth.
    _bands(svg, f, t.dark, 0.42, [(i * 0.9 - 4.05, 0.32) for i in range(10)], [(-5.9 - i * 0.9, 0.3) for i in range(2)], -5.5)
    _bands(svg, f, palette.CREAM, 0.25, [(i * 0.9 - 3.6, 0.08) for i in range(9)], [(-6.25 - i * 0.9, 0.08) for i in range(2)], -5.5)
    svg.path(d, stroke=t.dark, stroke_width=4, opacity=0.6)
    _open_collar(svg, f, ch, palette.mix(t.base, t.dark, 0.3), 1.2)
    for y in (-5.9, -6.6, -7.2):
        svg.circle(f.x(0.05), f.y(y), 7, palette.CREAM, opacity=0.9)
    svg.rect(f.x(2.5), f.y(-6.3), f.s(0.8), f.s(0.7), palette.mix(t.base, "#6B4A3A", 0.5), rx=6, transform=f"rotate(8 {f.x(2.9):.1f} {f.y(-6.65):.1f})")
    for k in range(4):
        svg.rect(f.x(2.55 + k * 0.2), f.y(-6.28), 3, f.s(0.62), palette.CREAM, opacity=0.6)
    _folds(svg, f, t)
    return svg


def _open_collar(svg, f, ch, colour, depth):
    n = ch.proportions.neck_width / 2
    for side in (-1, 1):
        flap = [(side * n * 1.25, -4.2), (side * n * 1.9, -4.55), (side * n * 1.15, -5.1), (side * 0.12, -4.3 - depth)]
        svg.path(smooth([f.pt(q) for q in flap], tension=0.3), colour)
        svg.path(smooth([f.pt(q) for q in flap], tension=0.3), stroke=palette.darker(colour, 0.3), stroke_width=3, opacity=0.6)


def shirt_tee(ch, tone, stripes=None, print_star=False):
    svg, f = _canvas(SHIRT_SIZE, SHIRT_POINT)
    d = _top(svg, f, ch, tone, _crew(ch))
    if stripes:
        _bands(svg, f, stripes, 0.95, [], [(-5.2 - k * 0.42, 0.18) for k in range(6)], -4.9)
    rib = sample_quad(f.pt(_crew(ch)[0]), f.pt((0, -4.35 - 0.7)), f.pt(_crew(ch)[-1]), 16)
    svg.path(tapered_stroke(rib, lambda t: 12), palette.darker(tone.base, 0.12))
    if print_star:
        svg.path(sparkle(f.x(0), f.y(-6.2), f.s(0.55), 0.35), palette.GOLD)
    _folds(svg, f, tone)
    return svg


def shirt_denim(ch):
    t = palette.tone("#5E86B8", "#8FB0D8", "#3D5F8E")
    svg, f = _canvas(SHIRT_SIZE, SHIRT_POINT)
    _top(svg, f, ch, t, _collar_v(ch, 0.7))
    _open_collar(svg, f, ch, palette.lighter(t.base, 0.12), 0.7)
    svg.path(f"M{f.x(0.05):.1f} {f.y(-5.1):.1f} L{f.x(0.05):.1f} {f.y(-7.5):.1f}", stroke=t.dark, stroke_width=3, opacity=0.7)
    for y in (-5.5, -6.2, -6.9):
        svg.circle(f.x(0.18), f.y(y), 6, palette.CREAM)
    for side in (-1, 1):
        svg.rect(f.x(side * 2.1 - 0.55), f.y(-5.5), f.s(1.1), f.s(0.9), "none", rx=5, stroke=palette.GOLD, stroke_width=2.5,
                 stroke_dasharray="6 5")
    _folds(svg, f, t)
    return svg


def shirt_blazer(ch):
    tee = palette.tone("#3A3338", "#5A5157", "#211C20")
    coat = palette.tone("#5B6272", "#7E8696", "#3A404D")
    svg, f = _canvas(SHIRT_SIZE, SHIRT_POINT)
    _top(svg, f, ch, tee, _crew(ch, 0.3))
    for side in (-1, 1):
        n = ch.proportions.neck_width / 2
        half = [(side * 4.6, -7.6), (side * 4.55, -6.3), (side * 4.35, -5.5), (side * 3.7, -5.0), (side * 2.5, -4.72),
                (side * n * 1.3, -4.4), (side * n * 0.95, -5.2), (side * 0.55, -7.6)]
        svg.path(smooth([f.pt(q) for q in half], tension=0.35), _fill(svg, f, coat, -4.4, -7.4))
        lapel = [(side * n * 1.3, -4.4), (side * n * 1.85, -4.75), (side * 1.55, -5.55), (side * 0.8, -6.9), (side * n * 0.95, -5.2)]
        svg.path(smooth([f.pt(q) for q in lapel], tension=0.3), palette.lighter(coat.base, 0.15))
        svg.path(smooth([f.pt(q) for q in lapel], tension=0.3), stroke=coat.dark, stroke_width=3, opacity=0.7)
    svg.rect(f.x(2.3), f.y(-5.75), f.s(0.7), f.s(0.18), palette.ROSE, rx=3)
    svg.circle(f.x(0.62), f.y(-7.0), 7, coat.dark)
    return svg


def shirts(ch):
    """The shirt picks: name -> picture, in list order."""
    return {
        "shirt_white_tee": shirt_tee(ch, palette.tone("#F6F3EE", palette.WHITE, "#D8D0C8"), print_star=True),
        "shirt_denim": shirt_denim(ch),
        "shirt_breton": shirt_tee(ch, palette.tone("#F8F4EC", palette.WHITE, "#DCD3C6"), stripes="#2F4A7A"),
        "shirt_blazer": shirt_blazer(ch),
    }


# --- necklaces ----------------------------------------------------------------------------

def _chain_line(f, sag, width=1.05):
    return sample_quad(f.pt((-width, -4.1)), f.pt((0, -4.1 - sag * 2)), f.pt((width, -4.1)), 28)


def necklace(kind):
    svg, f = _canvas(NECKLACE_SIZE, NECKLACE_POINT)
    if kind == "silver_chain":
        line = _chain_line(f, 0.55)
        for i, (x, y) in enumerate(line):
            svg.ellipse(x, y, 5.5, 3.5, "none", stroke=palette.METAL.dark if i % 2 else palette.METAL.light, stroke_width=2.5)
    elif kind == "leather_tooth":
        line = _chain_line(f, 0.6)
        svg.path(tapered_stroke(line, lambda t: 5), "#5A3A2A")
        x, y = f.pt((0, -5.25))
        svg.path(f"M{x - 11:.1f} {y - 6:.1f} Q{x:.1f} {y + 40:.1f} {x + 11:.1f} {y - 6:.1f}Z", palette.CREAM)
        svg.path(f"M{x - 11:.1f} {y - 6:.1f} Q{x:.1f} {y + 40:.1f} {x + 11:.1f} {y - 6:.1f}Z", stroke="#C8B89A", stroke_width=2)
        svg.rect(x - 9, y - 12, 18, 8, palette.GOLD, rx=3)
    elif kind == "gold_medallion":
        line = _chain_line(f, 0.5)
        svg.path(tapered_stroke(line, lambda t: 5), palette.GOLD)
        svg.path(tapered_stroke(line, lambda t: 2), palette.lighter(palette.GOLD, 0.5))
        x, y = f.pt((0, -5.2))
        svg.circle(x, y, 24, svg.radial([(0, palette.lighter(palette.GOLD, 0.5)), (1, palette.darker(palette.GOLD, 0.25))], x - 6, y - 6, 28))
        svg.circle(x, y, 17, "none", stroke=palette.darker(palette.GOLD, 0.3), stroke_width=2)
        svg.path(sparkle(x, y, 10), palette.WHITE)
    else:  # beads
        line = _chain_line(f, 0.5)
        colours = ("#2F6F7A", palette.CREAM, "#B5443F", palette.CREAM)
        for i, (x, y) in enumerate(line[::2]):
            c = colours[i % len(colours)]
            svg.circle(x, y, 8, svg.radial([(0, palette.lighter(c, 0.4)), (1, palette.darker(c, 0.15))], x - 2, y - 2, 9))
    return svg


NECKLACES = ("silver_chain", "leather_tooth", "gold_medallion", "beads")


# --- earrings -----------------------------------------------------------------------------

def earring(kind, side):
    """One earring on a small canvas centred on the earlobe; the left one mirrors the right."""
    w, h = Frame.s(EARRING_SIZE[0]), Frame.s(EARRING_SIZE[1])
    svg = Svg(w, h)
    cx, cy = w / 2, h / 2
    flip = -1 if side == "left" else 1
    svg.open(transform=f"translate({cx:.1f} {cy:.1f}) scale(1.25) translate({-cx:.1f} {-cy:.1f})")
    if kind == "silver_stud":
        svg.circle(cx, cy, 9, svg.radial([(0, palette.WHITE), (0.6, palette.METAL.base), (1, palette.METAL.dark)], cx - 2, cy - 2, 10))
    elif kind == "gold_hoop":
        svg.ellipse(cx + flip * 2, cy + 16, 14, 17, "none", stroke=palette.GOLD, stroke_width=5)
        svg.path(f"M{cx + flip * -8:.1f} {cy + 6:.1f} A14 17 0 0 0 {cx + flip * 4:.1f} {cy + 33:.1f}", stroke=palette.lighter(palette.GOLD, 0.5),
                 stroke_width=2, opacity=0.8)
    elif kind == "diamond_stud":
        svg.path(sparkle(cx, cy, 14, 0.4), "#9AD4EA")
        svg.path(sparkle(cx, cy, 14, 0.4), stroke="#4F86B0", stroke_width=1.5)
        svg.circle(cx, cy, 5, palette.WHITE)
    else:  # feather
        svg.circle(cx, cy, 4, palette.GOLD)
        svg.path(f"M{cx:.1f} {cy + 4:.1f} L{cx:.1f} {cy + 14:.1f}", stroke=palette.GOLD, stroke_width=2)
        pts = [(cx, cy + 14), (cx + flip * 9, cy + 30), (cx + flip * 6, cy + 52), (cx, cy + 62), (cx - flip * 5, cy + 46),
               (cx - flip * 4, cy + 26)]
        svg.path(smooth(pts, tension=0.6), svg.linear([(0, "#2F6F7A"), (1, "#C8E3D9")], 0, cy + 14, 0, cy + 62))
        svg.path(f"M{cx:.1f} {cy + 16:.1f} L{cx + flip * 1:.1f} {cy + 60:.1f}", stroke=palette.CREAM, stroke_width=1.5)
    svg.close()
    return svg


EARRINGS = ("silver_stud", "gold_hoop", "diamond_stud", "feather")


# --- head accessories ---------------------------------------------------------------------

HEAD_POINTS = {"twig": (2.3, 5.65), "cap": (0.0, 5.55), "beanie": (0.0, 5.6), "fedora": (0.0, 5.95), "bandana": (0.0, 4.55)}


def head_accessory(kind):
    """A head accessory on a canvas centred on its point (HEAD_POINTS)."""
    centre = HEAD_POINTS[kind]
    svg, f = _canvas(HEAD_SIZE, (0.0, 0.0))
    # Units from the accessory's point; hats are drawn a little narrower than they are
    # worn and widened here to fit over the hair.
    wide = 1.0 if kind in ("twig", "bandana") else 1.42
    P = lambda x, y: f.pt((x * wide, y))
    if kind == "twig":
        stem = sample_quad(P(-0.9, -0.35), P(-0.1, 0.05), P(0.9, 0.45), 12)
        svg.path(tapered_stroke(stem, lambda t: 9 * (1 - t) + 3), "#6B4A3A")
        for (x, y), ang, c in (((-0.3, -0.05), -30, "#5E9E6A"), ((0.25, 0.22), 40, "#7AB87E"), ((0.6, 0.35), -20, "#4E8A5E"),
                               ((-0.55, -0.2), 60, "#C8922E")):
            cx, cy = P(x, y)
            svg.ellipse(cx, cy - 14, 10, 22, c, transform=f"rotate({ang} {cx:.1f} {cy:.1f})")
        for k in range(6):
            x0, y0 = P(0.3 + k * 0.1, 0.3 + k * 0.03)
            svg.path(f"M{x0:.1f} {y0:.1f} l{8 + k:.1f} -16", stroke="#3E6E48", stroke_width=3, stroke_linecap="round")
    elif kind == "cap":
        t = palette.tone("#2F4A7A", "#4F6EA2", "#1E3257")
        crown = [(-2.7, -0.55), (-2.55, 0.4), (-1.6, 1.15), (0.0, 1.35), (1.6, 1.15), (2.55, 0.4), (2.7, -0.55)]
        svg.path(smooth([P(*q) for q in crown], closed=True, tension=0.7), svg.linear(
            [(0, t.light), (1, t.dark)], 0, P(0, 1.35)[1], 0, P(0, -0.55)[1]))
        brim = [(-2.8, -0.55), (-1.2, -0.95), (0.0, -1.05), (1.2, -0.95), (2.8, -0.55), (1.4, -0.5), (0.0, -0.45), (-1.4, -0.5)]
        svg.path(smooth([P(*q) for q in brim], tension=0.6), t.dark)
        svg.circle(*P(0, 1.32), 9, t.light)
        svg.path(sparkle(*P(0.0, 0.35), 22, 0.4), palette.GOLD)
    elif kind == "beanie":
        t = palette.tone("#D9577A", "#EE8AA3", "#A53A5B")
        dome = [(-2.75, -0.6), (-2.6, 0.4), (-1.7, 1.2), (0.0, 1.45), (1.7, 1.2), (2.6, 0.4), (2.75, -0.6)]
        svg.path(smooth([P(*q) for q in dome], closed=True, tension=0.7), svg.linear(
            [(0, t.light), (1, t.dark)], 0, P(0, 1.45)[1], 0, P(0, -0.6)[1]))
        for x in [i * 0.42 - 2.3 for i in range(12)]:
            svg.path(f"M{P(x, 0.95 - abs(x) * 0.25)[0]:.1f} {P(x, 0.95 - abs(x) * 0.25)[1]:.1f} L{P(x, -0.1)[0]:.1f} {P(x, -0.1)[1]:.1f}",
                     stroke=t.dark, stroke_width=3, opacity=0.4)
        svg.rect(P(-2.85, -0.1)[0], P(0, -0.1)[1], f.s(5.7 * wide), f.s(0.65), palette.darker(t.base, 0.1), rx=18)
        svg.circle(*P(0, 1.55), 26, svg.radial([(0, palette.CREAM), (1, palette.mix(palette.CREAM, t.base, 0.4))], *P(0, 1.6), 30))
    elif kind == "fedora":
        t = palette.tone("#8A6A4E", "#B08D6E", "#5E4532")
        svg.ellipse(*P(0, -0.55), f.s(3.0 * wide), f.s(0.42), t.dark)
        crown = [(-1.85, -0.5), (-1.8, 0.9), (-1.0, 1.4), (0.0, 1.15), (1.0, 1.4), (1.8, 0.9), (1.85, -0.5)]
        svg.path(smooth([P(*q) for q in crown], closed=True, tension=0.6), svg.linear(
            [(0, t.light), (1, t.base)], 0, P(0, 1.05)[1], 0, P(0, -0.5)[1]))
        svg.rect(P(-1.85, -0.05)[0], P(0, -0.05)[1], f.s(3.7 * wide), f.s(0.4), palette.INK, rx=4)
        svg.ellipse(*P(0, -0.55), f.s(2.95 * wide), f.s(0.3), "none", stroke=t.light, stroke_width=3, opacity=0.5)
    else:  # bandana: a folded band tied at the side
        t = palette.tone("#2F6F7A", "#5A9BA5", "#1D4A52")
        band = [(-3.4, -0.75), (-2.6, 0.15), (0.0, 0.55), (2.6, 0.15), (3.4, -0.75), (2.5, -0.5), (0.0, -0.1), (-2.5, -0.5)]
        svg.path(smooth([P(*q) for q in band], tension=0.6), svg.linear([(0, t.light), (1, t.dark)], 0, P(0, 0.55)[1], 0, P(0, -0.75)[1]))
        for x in (-2.0, -1.0, 0.0, 1.0, 2.0):
            svg.circle(*P(x, 0.2 - abs(x) * 0.12), 6, palette.CREAM, opacity=0.85)
        for ang in (-35, 25):
            cx, cy = P(3.25, -0.85)
            svg.ellipse(cx + (ang / 3), cy + 18, 12, 28, t.base, transform=f"rotate({ang} {cx:.1f} {cy:.1f})")
    return svg, centre


HEAD_ACCESSORIES = ("cap", "beanie", "fedora", "bandana")

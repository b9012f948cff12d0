"""Head and body layers of a character: back hair, neck and shirt, the bare face and the
clean-skin glow. Every layer is a full character frame so the layers stack unshifted."""

import math

from . import palette
from .character import Character
from .shapes import Frame, smooth, tapered_stroke, sample_quad, sparkle
from .svg import Svg


def frame_for(ch: Character):
    w, h = ch.proportions.frame_size
    return Frame(w * 100, h * 100)


def new_layer(ch: Character):
    f = frame_for(ch)
    return Svg(f.width, f.height), f


# --- the face's skin shading, shared with the lids so they match it exactly -----------

def face_skin_gradient(ch: Character):
    """Centre, radii (units) and stops of the face's skin shading."""
    p = ch.proportions
    s = ch.skin
    centre = (p.face_center[0], p.face_center[1] + 0.5)
    radii = (p.face_size[0] / 2 * 1.08, p.face_size[1] / 2 * 1.02)
    stops = [(0.0, s.light), (0.55, s.base), (0.9, palette.mix(s.base, s.dark, 0.55)), (1.0, s.dark)]
    return centre, radii, stops


def face_outline(ch: Character, f: Frame, grow=0.0):
    """The face silhouette: a wide cranium, full cheeks and a soft small chin."""
    p = ch.proportions
    a, b = p.face_size[0] / 2 + grow, p.face_size[1] / 2 + grow
    cx, cy = p.face_center
    right = [(0.0, 1.0), (0.55, 0.93), (0.9, 0.6), (0.995, 0.2), (1.0, -0.1), (0.93, -0.42),
             (0.78, -0.66), (0.52, -0.88), (0.2, -0.99)]
    if p.jaw:
        # A broader jaw: the lower outline moves out towards a squarer chin.
        square = [(0.95, -0.5), (0.86, -0.72), (0.64, -0.9), (0.3, -0.99)]
        right = right[:5] + [(x + (sx - x) * p.jaw, y + (sy - y) * p.jaw) for (x, y), (sx, sy) in zip(right[5:], square)]
    pts = right + [(0.0, -1.0)] + [(-x, y) for x, y in reversed(right[1:])]
    return smooth([f.pt((cx + x * a, cy + y * b)) for x, y in pts])


# --- layers -------------------------------------------------------------------------

def hair_back(ch: Character):
    if ch.hair_style == "bob":
        return _bob_back(ch)
    svg, f = new_layer(ch)
    h = ch.hair
    right = [(0.0, 6.35), (2.3, 6.02), (3.7, 4.95), (4.25, 3.0), (4.3, 0.6), (4.2, -1.8), (4.42, -3.7),
             (4.1, -4.75), (3.55, -4.55), (3.2, -5.05), (2.6, -4.7), (1.6, -4.6)]
    pts = right + [(-x, y) for x, y in reversed(right)]
    fill = svg.linear([(0, h.base), (0.6, palette.mix(h.base, h.dark, 0.45)), (1, h.dark)], 0, f.y(6.3), 0, f.y(-5))
    svg.path(smooth([f.pt(q) for q in pts], tension=0.9), fill)
    # Long strands for texture, and a few frizzy flyaways: the hair has not been done.
    for side in (-1, 1):
        for x0, x1, y0 in ((3.6, 3.9, 3.5), (3.9, 4.05, 1.5), (3.5, 3.7, 0.0), (3.95, 4.1, -1.5)):
            pts_line = sample_quad(f.pt((side * x0, y0)), f.pt((side * (x1 + 0.25), y0 - 1.6)), f.pt((side * x1, y0 - 3.0)))
            svg.path(tapered_stroke(pts_line, lambda t: 7 * (1 - t) + 1), h.dark, opacity=0.45)
        for start, ctrl, end in (((3.3, 5.5), (4.1, 5.9), (4.45, 5.2)), ((4.2, 2.4), (4.8, 2.0), (4.6, 1.3)),
                                 ((4.25, -2.4), (4.85, -2.7), (4.7, -3.3))):
            line = sample_quad(f.pt((side * start[0], start[1])), f.pt((side * ctrl[0], ctrl[1])),
                               f.pt((side * end[0], end[1])))
            svg.path(tapered_stroke(line, lambda t: 5 * (1 - t) + 1), h.base, opacity=0.9)
    return svg


def _bob_back(ch: Character):
    """The back of a chin-length bob: round over the head, ending in a soft line at the
    jaw behind the neck."""
    svg, f = new_layer(ch)
    h = ch.hair
    right = [(0.0, 6.4), (2.4, 6.05), (3.85, 5.0), (4.4, 3.0), (4.45, 0.8), (4.35, -1.3), (4.2, -2.45), (3.7, -2.95),
             (2.4, -2.75), (1.2, -2.6)]
    pts = right + [(-x, y) for x, y in reversed(right)]
    fill = svg.linear([(0, h.base), (0.55, palette.mix(h.base, h.dark, 0.5)), (1, h.dark)], 0, f.y(6.4), 0, f.y(-2.9))
    svg.path(smooth([f.pt(q) for q in pts], tension=0.85), fill)
    return svg


def neck_shirt(ch: Character):
    """The neck and shoulders with her top on, in one picture."""
    svg, f = new_layer(ch)
    _neck(svg, f, ch)
    _scoop_top(svg, f, ch)
    return svg


def neck(ch: Character):
    """The neck and shoulders alone, for characters whose top is a layer of its own."""
    svg, f = new_layer(ch)
    _neck(svg, f, ch)
    return svg


def scoop_top(ch: Character):
    """Her top alone, on the neck layer's frame."""
    svg, f = new_layer(ch)
    _scoop_top(svg, f, ch)
    return svg


def _neck(svg, f, ch):
    s, p = ch.skin, ch.proportions
    n = p.neck_width / 2
    # Neck and rounded shoulders; the arms leave through the bottom edge, so the figure
    # never ends at the sides of the frame.
    body = [(-n, -1.0), (n, -1.0), (n * 1.02, -3.9), (n * 1.55, -4.55), (2.5, -4.85), (3.55, -5.1), (4.1, -5.55),
            (4.3, -6.3), (4.35, -7.3), (-4.35, -7.3), (-4.3, -6.3), (-4.1, -5.55), (-3.55, -5.1), (-2.5, -4.85),
            (-n * 1.55, -4.55), (-n * 1.02, -3.9)]
    svg.path(smooth([f.pt(q) for q in body], tension=0.55),
             svg.linear([(0, s.dark), (0.35, s.base), (1, s.base)], 0, f.y(-2.8), 0, f.y(-5.2)))
    # The chin's shadow on the neck.
    svg.ellipse(f.x(0), f.y(-3.15), f.s(n), f.s(0.62),
                svg.radial([(0, s.dark, 0.9), (1, s.dark, 0)], f.x(0), f.y(-3.15), f.s(n), f.s(0.62)))
    # Collarbones, barely there.
    for side in (-1, 1):
        line = sample_quad(f.pt((side * 0.45, -4.95)), f.pt((side * 1.1, -5.12)), f.pt((side * 1.85, -4.92)))
        svg.path(tapered_stroke(line, lambda t: 5 * math.sin(math.pi * t) + 0.5), s.dark, opacity=0.45)


def _scoop_top(svg, f, ch):
    t = ch.shirt
    top = [(-4.28, -6.2), (-4.05, -5.5), (-3.4, -5.03), (-2.05, -4.72), (-1.55, -4.9), (-0.8, -5.55), (0.0, -5.72),
           (0.8, -5.55), (1.55, -4.9), (2.05, -4.72), (3.4, -5.03), (4.05, -5.5), (4.28, -6.2), (4.36, -7.4),
           (-4.36, -7.4)]
    d = smooth([f.pt(q) for q in top], tension=0.6)
    svg.path(d, svg.linear([(0, t.light), (0.45, t.base), (1, t.dark)], 0, f.y(-4.7), 0, f.y(-7.2)))
    trim = sample_quad(f.pt((-1.85, -4.78)), f.pt((0, -6.6)), f.pt((1.85, -4.78)), 20)
    svg.path(tapered_stroke(trim, lambda t: 14), t.dark, opacity=0.7)
    for side in (-1, 1):
        svg.ellipse(f.x(side * 3.3), f.y(-5.3), f.s(0.9), f.s(0.3),
                    svg.radial([(0, palette.WHITE, 0.45), (1, palette.WHITE, 0)], f.x(side * 3.3), f.y(-5.3),
                               f.s(0.9), f.s(0.3)), transform=f"rotate({side * 18} {f.x(side * 3.3):.1f} {f.y(-5.3):.1f})")


def face_base(ch: Character):
    """The bare face: ears, skin with soft shading and cheeks, nose and a tired neutral
    mouth. Eyes, brows and skin conditions are their own layers."""
    svg, f = new_layer(ch)
    s, p = ch.skin, ch.proportions
    fcx, fcy = p.face_center
    a = p.face_size[0] / 2

    for side in (-1, 1):
        ex, ey = side * (a - 0.08), p.ear_y
        svg.ellipse(f.x(ex), f.y(ey), f.s(0.42), f.s(0.66),
                    svg.radial([(0, s.base), (0.7, s.base), (1, s.dark)], f.x(ex), f.y(ey), f.s(0.42), f.s(0.66)),
                    transform=f"rotate({side * 8} {f.x(ex):.1f} {f.y(ey):.1f})")
        ix = ex + side * 0.1
        svg.ellipse(f.x(ix), f.y(ey + 0.02), f.s(0.2), f.s(0.4),
                    svg.radial([(0, s.dark, 0.9), (1, s.dark, 0.15)], f.x(ix), f.y(ey), f.s(0.2), f.s(0.4)),
                    transform=f"rotate({side * 8} {f.x(ix):.1f} {f.y(ey):.1f})")

    centre, radii, stops = face_skin_gradient(ch)
    svg.path(face_outline(ch, f), svg.radial(stops, *f.pt(centre), f.s(radii[0]), f.s(radii[1])))
    # A thin edge one shade darker separates the face from the hair and the neck.
    svg.path(face_outline(ch, f), stroke=s.dark, stroke_width=3, opacity=0.5)

    # Shade under the hairline and along the jaw.
    top = (fcx, fcy + p.face_size[1] / 2 - 0.3)
    svg.ellipse(f.x(top[0]), f.y(top[1]), f.s(2.9), f.s(1.1),
                svg.radial([(0, s.dark, 0.5), (1, s.dark, 0)], *f.pt(top), f.s(2.9), f.s(1.1)))

    for side in (-1, 1):
        c = (side * p.cheek_dx, p.cheek_y)
        svg.ellipse(f.x(c[0]), f.y(c[1]), f.s(1.05), f.s(0.72),
                    svg.radial([(0, palette.BLUSH, 0.38), (0.6, palette.BLUSH, 0.18), (1, palette.BLUSH, 0)],
                               *f.pt(c), f.s(1.05), f.s(0.72)))
        hi = (side * (p.cheek_dx - 0.25), p.cheek_y + 0.3)
        svg.ellipse(f.x(hi[0]), f.y(hi[1]), f.s(0.5), f.s(0.3),
                    svg.radial([(0, palette.WHITE, 0.22), (1, palette.WHITE, 0)], *f.pt(hi), f.s(0.5), f.s(0.3)))
    chin = (0.0, fcy - p.face_size[1] / 2 + 0.55)
    svg.ellipse(f.x(chin[0]), f.y(chin[1]), f.s(0.55), f.s(0.3),
                svg.radial([(0, s.light, 0.7), (1, s.light, 0)], *f.pt(chin), f.s(0.55), f.s(0.3)))

    _nose(svg, f, ch)
    _mouth(svg, f, ch)
    return svg


def _nose(svg, f, ch):
    s, p = ch.skin, ch.proportions
    tx, ty = p.nose_tip
    # A short shaded bridge, a round tip catching the light, shade under it.
    side = (tx - 0.2, ty + 0.4)
    svg.ellipse(f.x(side[0]), f.y(side[1]), f.s(0.12), f.s(0.38),
                svg.radial([(0, s.dark, 0.45), (1, s.dark, 0)], *f.pt(side), f.s(0.12), f.s(0.38)),
                transform=f"rotate(-8 {f.x(side[0]):.1f} {f.y(side[1]):.1f})")
    under = (tx, ty - 0.3)
    svg.ellipse(f.x(under[0]), f.y(under[1]), f.s(0.5), f.s(0.17),
                svg.radial([(0, s.dark, 0.7), (1, s.dark, 0)], *f.pt(under), f.s(0.5), f.s(0.17)))
    svg.ellipse(f.x(tx), f.y(ty), f.s(0.3), f.s(0.25),
                svg.radial([(0, s.light), (0.6, s.base), (1, s.base, 0)], f.x(tx + 0.04), f.y(ty + 0.06), f.s(0.32), f.s(0.28)))
    hi = (tx + 0.06, ty + 0.08)
    svg.ellipse(f.x(hi[0]), f.y(hi[1]), f.s(0.15), f.s(0.1),
                svg.radial([(0, palette.WHITE, 0.8), (1, palette.WHITE, 0)], *f.pt(hi), f.s(0.15), f.s(0.1)))
    # Nostril wings and the nostrils.
    for sd in (-1, 1):
        wing = sample_quad(f.pt((tx + sd * 0.28, ty + 0.06)), f.pt((tx + sd * 0.48, ty - 0.2)),
                           f.pt((tx + sd * 0.24, ty - 0.27)))
        svg.path(tapered_stroke(wing, lambda t: 6 * math.sin(math.pi * (0.15 + 0.85 * t)) + 0.8), palette.darker(s.dark, 0.2),
                 opacity=0.75)
        nx, ny = sd * p.nostril_dx, p.nostril_y
        svg.ellipse(f.x(nx), f.y(ny), f.s(0.09), f.s(0.05), palette.darker(s.dark, 0.4),
                    transform=f"rotate({-sd * 18} {f.x(nx):.1f} {f.y(ny):.1f})")


def _mouth(svg, f, ch):
    p = ch.proportions
    lips = ch.lips
    mx, my = p.mouth_center
    w = p.mouth_width / 2
    P = lambda x, y: f"{f.x(mx + x):.1f} {f.y(my + y):.1f}"
    upper = (f"M{P(-w * 0.92, 0.0)} Q{P(-w * 0.5, 0.15)} {P(-w * 0.14, 0.14)} Q{P(0, 0.1)} {P(w * 0.14, 0.14)} "
             f"Q{P(w * 0.5, 0.15)} {P(w * 0.92, 0.0)} Q{P(0, 0.02)} {P(-w * 0.92, 0.0)}Z")
    svg.path(upper, lips.dark)
    lower = f"M{P(-w * 0.84, -0.01)} Q{P(0, 0.03)} {P(w * 0.84, -0.01)} Q{P(w * 0.55, -0.25)} {P(0, -0.26)} Q{P(-w * 0.55, -0.25)} {P(-w * 0.84, -0.01)}Z"
    svg.path(lower, svg.radial([(0, lips.light), (0.7, lips.base), (1, lips.dark)], f.x(mx), f.y(my - 0.08),
                               f.s(w * 0.9), f.s(0.22)))
    # The line between the lips dips at the corners: tired, not sad.
    line = sample_quad(f.pt((mx - w, my - 0.05)), f.pt((mx, my + 0.07)), f.pt((mx + w, my - 0.05)), 16)
    svg.path(tapered_stroke(line, lambda t: 2.2 + 2.4 * math.sin(math.pi * t)), palette.darker(lips.dark, 0.35))
    svg.ellipse(f.x(mx + 0.08), f.y(my - 0.1), f.s(0.14), f.s(0.045), palette.WHITE, opacity=0.45)
    shade = (mx, my - 0.38)
    svg.ellipse(f.x(shade[0]), f.y(shade[1]), f.s(0.3), f.s(0.08),
                svg.radial([(0, ch.skin.dark, 0.45), (1, ch.skin.dark, 0)], *f.pt(shade), f.s(0.3), f.s(0.08)))


def face_clean_glow(ch: Character):
    """The "after" overlay: dewy shine on forehead, cheeks, nose and chin, rosier cheeks
    and two tiny sparkles; everything else transparent."""
    svg, f = new_layer(ch)
    p = ch.proportions
    fcx, fcy = p.face_center
    W = palette.WHITE
    glows = [((fcx + 0.5, fcy + 1.55), 0.55, 0.22, 0.2), ((p.nose_tip[0] + 0.05, p.nose_tip[1] + 0.5), 0.09, 0.3, 0.22),
             ((p.nose_tip[0] + 0.05, p.nose_tip[1] + 0.06), 0.18, 0.12, 0.45),
             ((0.0, fcy - p.face_size[1] / 2 + 0.6), 0.32, 0.15, 0.22)]
    for side in (-1, 1):
        glows.append(((side * (p.cheek_dx - 0.35), p.cheek_y + 0.4), 0.45, 0.2, 0.3))
        c = (side * p.cheek_dx, p.cheek_y)
        svg.ellipse(f.x(c[0]), f.y(c[1]), f.s(1.0), f.s(0.68),
                    svg.radial([(0, palette.ROSE, 0.18), (1, palette.ROSE, 0)], *f.pt(c), f.s(1.0), f.s(0.68)))
    for (x, y), rx, ry, alpha in glows:
        svg.ellipse(f.x(x), f.y(y), f.s(rx), f.s(ry),
                    svg.radial([(0, W, alpha), (0.5, W, alpha * 0.45), (1, W, 0)], f.x(x), f.y(y), f.s(rx), f.s(ry)))
    for x, y, r in ((p.cheek_dx + 0.35, p.cheek_y + 0.55, 0.16), (-p.cheek_dx + 0.1, p.cheek_y + 0.5, 0.11)):
        svg.path(sparkle(f.x(x), f.y(y), f.s(r)), W, opacity=0.9)
    return svg

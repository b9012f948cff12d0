"""Full-screen backdrops (1080 x 1920) behind the character."""

import math
import random

from . import palette
from .shapes import sparkle, soft_rect
from .svg import Svg

W, H = 1080, 1920


def _blurred_round(svg, cx, cy, rx, ry, colour, opacity):
    """An out-of-focus round object: a radial fade instead of an edge."""
    svg.ellipse(cx, cy, rx, ry, svg.radial([(0, colour, opacity), (0.6, colour, opacity * 0.85), (1, colour, 0)], cx, cy, rx, ry))


def _blurred_box(svg, x, y, w, h, colour, opacity, blur=16):
    soft_rect(svg, x - blur / 2, y - blur / 2, w + blur, h + blur, blur, colour, opacity)


def _shelf(svg, x, y, width, rnd, items):
    board = palette.mix(palette.LILAC, palette.INK, 0.25)
    _blurred_box(svg, x, y, width, 20, board, 0.35, 18)
    _blurred_box(svg, x, y + 20, width, 26, board, 0.12, 22)
    cursor = x + 18
    for colour in items:
        kind = rnd.random()
        bw = rnd.uniform(44, 70)
        bh = rnd.uniform(70, 130)
        if cursor + bw > x + width - 10:
            break
        if kind < 0.4:  # bottle with a cap
            _blurred_box(svg, cursor, y - bh, bw, bh, colour, 0.45, 20)
            _blurred_box(svg, cursor + bw * 0.3, y - bh - 26, bw * 0.4, 26, palette.GOLD, 0.35, 14)
        elif kind < 0.75:  # round jar
            _blurred_round(svg, cursor + bw / 2, y - bh * 0.32, bw * 0.62, bh * 0.36, colour, 0.45)
        else:  # tall tube
            _blurred_box(svg, cursor, y - bh * 1.15, bw * 0.6, bh * 1.15, colour, 0.4, 18)
        cursor += bw + rnd.uniform(14, 30)


def bg_gameplay_01():
    """Calm treatment room: a lilac-to-mint wall, a warm lamp glow, shelves out of focus."""
    return _treatment_room([(0, "#E6DAF5"), (0.55, "#E4EEF0"), (1, "#D3ECE3")], 11)


def bg_gameplay_02():
    """The same room in its evening light: a peach-to-rose wall."""
    return _treatment_room([(0, "#FBE3D6"), (0.55, "#F8E6EA"), (1, "#F1CFDA")], 12)


def _treatment_room(wall, seed):
    svg = Svg(W, H)
    rnd = random.Random(seed)
    svg.rect(0, 0, W, H, svg.linear(wall, 0, 0, 0, H))
    # Wide soft wall panels.
    for x in (60, 600):
        _blurred_box(svg, x, 140, 420, 1180, palette.WHITE, 0.14, 40)
    _blurred_box(svg, 0, 1420, W, 24, palette.mix(palette.MINT, palette.INK, 0.2), 0.3, 20)
    svg.rect(0, 1444, W, H - 1444, svg.linear([(0, "#CBE7DD", 0.0), (0.2, "#CBE7DD", 0.8), (1, "#BBDFD3")], 0, 1444, 0, H))
    # Lamp glow, top right.
    svg.circle(880, 230, 640, svg.radial([(0, palette.CREAM, 0.95), (0.35, palette.CREAM, 0.5), (1, palette.CREAM, 0)], 880, 230, 640))
    _blurred_round(svg, 880, 120, 130, 70, palette.lighter(palette.GOLD, 0.45), 0.7)
    _blurred_round(svg, 880, 150, 70, 40, palette.WHITE, 0.8)
    # Shelves at the sides, out of focus behind the client.
    items = [palette.ROSE, palette.MINT, palette.GOLD, palette.LILAC, palette.DEEP_ROSE, palette.CREAM, palette.ROSE]
    _shelf(svg, -20, 620, 300, rnd, items)
    _shelf(svg, -20, 980, 280, rnd, items[2:] + items[:2])
    _shelf(svg, 800, 760, 300, rnd, items[3:] + items[:3])
    _shelf(svg, 820, 1120, 280, rnd, items[1:] + items[:1])
    # A plant's soft leaves in the lower left corner.
    leaf = palette.mix(palette.MINT, "#5E9E7E", 0.55)
    for cx, cy, rx, ry in ((70, 1360, 90, 150), (150, 1300, 70, 120), (20, 1270, 60, 110)):
        _blurred_round(svg, cx, cy, rx, ry, leaf, 0.45)
    _blurred_box(svg, 30, 1380, 150, 120, palette.ROSE, 0.5, 24)
    # Keep the middle light so the face stands out.
    svg.ellipse(W / 2, 900, 600, 820, svg.radial([(0, palette.WHITE, 0.35), (1, palette.WHITE, 0)], W / 2, 900, 600, 820))
    return svg


def bg_story_end_01():
    """Celebration: a rose burst with gold rays, bunting, confetti and sparkles, calmer in
    the middle where the finished look stands."""
    return _celebration([(0, "#FFF1F4"), (0.45, "#FBD3DD"), (1, palette.ROSE)], 23)


def bg_story_end_02():
    """The same celebration in lilac."""
    return _celebration([(0, "#F8F3FF"), (0.45, "#E4D8F6"), (1, palette.LILAC)], 24)


def _celebration(burst, seed):
    svg = Svg(W, H)
    rnd = random.Random(seed)
    cx, cy = W / 2, 860
    svg.rect(0, 0, W, H, svg.radial(burst, cx, cy, 1250, 1400))
    for i in range(18):
        a0 = 2 * math.pi * i / 18
        a1 = a0 + math.pi / 18
        far = 2400
        d = (f"M{cx:.1f} {cy:.1f} L{cx + far * math.cos(a0):.1f} {cy + far * math.sin(a0):.1f} "
             f"L{cx + far * math.cos(a1):.1f} {cy + far * math.sin(a1):.1f}Z")
        svg.path(d, svg.radial([(0, palette.CREAM, 0.0), (0.15, palette.CREAM, 0.55), (1, palette.GOLD, 0.12)], cx, cy, 1400),
                 opacity=0.7)
    svg.circle(cx, cy, 620, svg.radial([(0, palette.WHITE, 0.85), (0.5, palette.CREAM, 0.45), (1, palette.CREAM, 0)], cx, cy, 620))
    # Bunting across the top.
    colours = [palette.DEEP_ROSE, palette.GOLD, palette.MINT, palette.LILAC, palette.ROSE]
    for row, (y0, sag) in enumerate(((70, 120), (150, 90))):
        pts = [(x, y0 + sag * math.sin(math.pi * x / W)) for x in range(-40, W + 80, 20)]
        svg.path("M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts), stroke=palette.INK, stroke_width=3, opacity=0.35)
        for k, x in enumerate(range(10 + row * 45, W, 90)):
            y = y0 + sag * math.sin(math.pi * x / W)
            flag = f"M{x - 30:.1f} {y:.1f} L{x + 30:.1f} {y:.1f} L{x:.1f} {y + 62:.1f}Z"
            c = colours[(k + row * 2) % len(colours)]
            svg.path(flag, svg.linear([(0, palette.lighter(c, 0.25)), (1, c)], 0, y, 0, y + 62))
    # Confetti, sparser near the middle.
    confetti = colours + [palette.CREAM, palette.GOLD]
    placed = 0
    while placed < 150:
        x, y = rnd.uniform(0, W), rnd.uniform(220, H)
        if math.hypot((x - cx) / 420, (y - 1000) / 700) < 1 and rnd.random() < 0.85:
            continue
        placed += 1
        c = rnd.choice(confetti)
        kind = rnd.random()
        angle = rnd.uniform(0, 180)
        if kind < 0.5:
            w, h = rnd.uniform(14, 26), rnd.uniform(7, 12)
            svg.rect(x - w / 2, y - h / 2, w, h, c, rx=2, transform=f"rotate({angle:.0f} {x:.1f} {y:.1f})", opacity=0.9)
        elif kind < 0.8:
            svg.circle(x, y, rnd.uniform(5, 10), c, opacity=0.9)
        else:
            l = rnd.uniform(30, 50)
            svg.path(f"M{x:.1f} {y:.1f} q{l * 0.25:.1f} {-l * 0.3:.1f} {l * 0.5:.1f} 0 t{l * 0.5:.1f} 0",
                     stroke=c, stroke_width=6, stroke_linecap="round", transform=f"rotate({angle:.0f} {x:.1f} {y:.1f})")
    for _ in range(26):
        x, y = rnd.uniform(30, W - 30), rnd.uniform(240, H - 60)
        r = rnd.uniform(10, 28)
        svg.path(sparkle(x, y, r), rnd.choice([palette.WHITE, palette.lighter(palette.GOLD, 0.3), palette.GOLD]), opacity=0.95)
    return svg

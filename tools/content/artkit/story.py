"""The story scenes (1080 x 1920, full screen): a few pictures per level that set up why the
character comes to the salon, with the character drawn from her own game layers. Each
scene leaves the bottom band calm, where the line of text is shown over it."""

import math
import random

from . import palette, portrait
from .portrait import HAPPY, HOPEFUL, NEUTRAL, SHOCKED, SLEEPY
from .shapes import soft_rect, sparkle
from .svg import Svg

W, H = 1080, 1920


def _heart(cx, cy, r):
    """A heart centred at (cx, cy), about 2r wide."""
    return (f"M{cx:.1f} {cy + r * 0.9:.1f} C{cx - r * 1.6:.1f} {cy - r * 0.1:.1f} {cx - r * 0.9:.1f} {cy - r * 1.2:.1f} "
            f"{cx:.1f} {cy - r * 0.45:.1f} C{cx + r * 0.9:.1f} {cy - r * 1.2:.1f} {cx + r * 1.6:.1f} {cy - r * 0.1:.1f} "
            f"{cx:.1f} {cy + r * 0.9:.1f}Z")


def _stars(svg, rnd, count, box, colour=palette.WHITE):
    x0, y0, x1, y1 = box
    for _ in range(count):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        svg.path(sparkle(x, y, rnd.uniform(6, 14)), colour, opacity=round(rnd.uniform(0.5, 0.95), 2))


def _window(svg, x, y, w, h, sky, moon=True, rnd=None):
    frame = palette.CREAM
    svg.rect(x - 18, y - 18, w + 36, h + 36, palette.mix(frame, palette.INK, 0.15), rx=26)
    svg.rect(x - 12, y - 12, w + 24, h + 24, frame, rx=22)
    svg.rect(x, y, w, h, svg.linear(sky, 0, y, 0, y + h), rx=12)
    if moon:
        mx, my = x + w * 0.7, y + h * 0.3
        svg.circle(mx, my, 70, svg.radial([(0, palette.CREAM, 0.6), (1, palette.CREAM, 0)], mx, my, 150), opacity=0.8)
        svg.circle(mx, my, 46, palette.lighter(palette.GOLD, 0.6))
        svg.circle(mx + 18, my - 10, 40, sky[0][1])
    if rnd:
        _stars(svg, rnd, 9, (x + 20, y + 20, x + w - 20, y + h * 0.8))
    svg.rect(x + w / 2 - 7, y, 14, h, frame)
    svg.rect(x, y + h / 2 - 7, w, 14, frame)
    # Curtains.
    for side in (-1, 1):
        cx = x - 40 if side < 0 else x + w + 40
        d = (f"M{cx - 70:.1f} {y - 60:.1f} L{cx + 70:.1f} {y - 60:.1f} Q{cx + 30 * side:.1f} {y + h * 0.5:.1f} "
             f"{cx + 60 * side:.1f} {y + h + 60:.1f} L{cx - 60 * side:.1f} {y + h + 60:.1f} Q{cx - 20 * side:.1f} "
             f"{y + h * 0.5:.1f} {cx - 70:.1f} {y - 60:.1f}Z")
        svg.path(d, svg.linear([(0, palette.ROSE), (1, palette.DEEP_ROSE)], cx - 70, 0, cx + 70, 0), opacity=0.92)


def _wall(svg, top, bottom):
    svg.rect(0, 0, W, H, svg.linear([(0, top), (1, bottom)], 0, 0, 0, H))


def _glow(svg, cx, cy, r, colour, alpha):
    svg.circle(cx, cy, r, svg.radial([(0, colour, alpha), (0.5, colour, alpha * 0.4), (1, colour, 0)], cx, cy, r))


def _tiles(svg, x0, y0, x1, y1, size, colour):
    line = palette.mix(colour, palette.WHITE, 0.45)
    svg.rect(x0, y0, x1 - x0, y1 - y0, svg.linear([(0, palette.lighter(colour, 0.2)), (1, colour)], 0, y0, 0, y1))
    x = x0
    while x <= x1:
        svg.rect(x - 2, y0, 4, y1 - y0, line, opacity=0.7)
        x += size
    y = y0
    while y <= y1:
        svg.rect(x0, y - 2, x1 - x0, 4, line, opacity=0.7)
        y += size


def _bottles(svg, x, base, colours):
    for i, c in enumerate(colours):
        bx = x + i * 78
        h = 90 + (i % 3) * 30
        svg.rect(bx, base - h, 56, h, svg.linear([(0, palette.lighter(c, 0.3)), (1, c)], bx, 0, bx + 56, 0), rx=16)
        svg.rect(bx + 16, base - h - 28, 24, 30, palette.GOLD, rx=6)
        svg.rect(bx + 10, base - h + 22, 12, h - 40, palette.WHITE, rx=6, opacity=0.35)


def _mirror(svg, ch, expression, frame_tone, glass, rnd, picture=None):
    """An oval mirror with the character's reflection (drawn from her layers with the
    expression, or the `picture` given), a counter in front of it."""
    cx, cy, rx, ry = W / 2, 880, 430, 600
    svg.ellipse(cx + 10, cy + 18, rx + 46, ry + 46, palette.INK, opacity=0.15)
    svg.ellipse(cx, cy, rx + 44, ry + 44, svg.linear([(0, palette.lighter(frame_tone, 0.35)), (1, frame_tone)], 0, cy - ry, 0, cy + ry))
    svg.ellipse(cx, cy, rx + 14, ry + 14, palette.darker(frame_tone, 0.2))
    svg.ellipse(cx, cy, rx, ry, svg.radial([(0, palette.WHITE), (0.6, glass), (1, palette.darker(glass, 0.15))], cx, cy - 120, rx, ry))
    picture = picture or portrait.character_picture(ch, expression)
    portrait.place(svg, picture, cx, 360, 0.74)
    # The glass shine over the reflection, then the counter that hides where she ends.
    svg.path(f"M{cx - rx * 0.72:.1f} {cy - ry * 0.35:.1f} Q{cx - rx * 0.55:.1f} {cy - ry * 0.8:.1f} {cx - rx * 0.1:.1f} {cy - ry * 0.9:.1f}",
             stroke=palette.WHITE, stroke_width=26, stroke_linecap="round", opacity=0.45)
    svg.path(f"M{cx + rx * 0.55:.1f} {cy + ry * 0.1:.1f} Q{cx + rx * 0.62:.1f} {cy + ry * 0.3:.1f} {cx + rx * 0.5:.1f} {cy + ry * 0.45:.1f}",
             stroke=palette.WHITE, stroke_width=14, stroke_linecap="round", opacity=0.3)
    top = 1330
    svg.rect(0, top, W, H - top, svg.linear([(0, palette.lighter(palette.DEEP_ROSE, 0.25)), (1, palette.DEEP_ROSE)], 0, top, 0, H))
    svg.rect(-20, top - 30, W + 40, 60, svg.linear([(0, palette.CREAM), (1, palette.mix(palette.CREAM, palette.ROSE, 0.4))], 0, top - 30, 0, top + 30), rx=30)
    _bottles(svg, 90, top - 28, [palette.MINT, palette.LILAC, palette.ROSE])
    _bottles(svg, 780, top - 28, [palette.GOLD, palette.MINT, palette.LILAC])


def _surprise_marks(svg, x, y):
    """Three short strokes bursting from a point: the moment she sees it."""
    for angle, length in ((-60, 90), (-20, 110), (20, 90)):
        a = math.radians(angle - 90)
        x0, y0 = x + math.cos(a) * 40, y + math.sin(a) * 40
        x1, y1 = x + math.cos(a) * (40 + length), y + math.sin(a) * (40 + length)
        svg.path(f"M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}", stroke=palette.DEEP_ROSE, stroke_width=16, stroke_linecap="round")


def _zzz(svg, x, y):
    for i, (dx, dy, s) in enumerate(((0, 0, 40), (40, -95, 52), (95, -205, 66))):
        zx, zy = x + dx, y + dy
        svg.path(f"M{zx:.1f} {zy:.1f} L{zx + s:.1f} {zy:.1f} L{zx:.1f} {zy + s:.1f} L{zx + s:.1f} {zy + s:.1f}",
                 stroke=palette.lighter(palette.LILAC, 0.3), stroke_width=10 + i * 3, stroke_linecap="round", stroke_linejoin="round")


# --- level one: Mia's date --------------------------------------------------------------

def story_1_scene_1(ch):
    """Evening in her room: a message with a heart lights up her phone."""
    svg = Svg(W, H)
    rnd = random.Random(101)
    _wall(svg, "#E9D8F4", "#F7C9D6")
    _window(svg, 110, 170, 360, 420, [(0, "#3C3566"), (1, "#7D6BA8")], rnd=rnd)
    # Fairy lights across the top.
    pts = [(x, 90 + 50 * math.sin(math.pi * x / W)) for x in range(-20, W + 40, 20)]
    svg.path("M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts), stroke=palette.INK, stroke_width=3, opacity=0.3)
    for i, x in enumerate(range(30, W, 80)):
        y = 96 + 50 * math.sin(math.pi * x / W)
        c = (palette.GOLD, palette.ROSE, palette.MINT)[i % 3]
        _glow(svg, x, y + 16, 36, c, 0.5)
        svg.circle(x, y + 16, 11, palette.lighter(c, 0.3))
    # The headboard behind her.
    svg.rect(60, 1180, W - 120, 900, svg.linear([(0, palette.LILAC), (1, palette.darker(palette.LILAC, 0.2))], 0, 1180, 0, 1900), rx=120)
    svg.rect(110, 1230, W - 220, 800, "none", rx=90, stroke=palette.lighter(palette.LILAC, 0.4), stroke_width=10)
    portrait.place(svg, portrait.character_picture(ch, HAPPY), 500, 560, 0.86)
    # The phone, tilted towards her, and hearts rising from it.
    px, py = 770, 300
    svg.open(transform=f"rotate(12 {px} {py})")
    svg.rect(px - 150, py - 250, 300, 500, palette.INK, rx=44)
    svg.rect(px - 134, py - 226, 268, 452, svg.linear([(0, "#FFF7FA"), (1, palette.CREAM)], 0, py - 226, 0, py + 226), rx=30)
    svg.rect(px - 110, py - 190, 180, 70, palette.MINT, rx=30)
    svg.rect(px - 60, py - 90, 170, 120, palette.ROSE, rx=34)
    svg.path(_heart(px + 25, py - 34, 30), palette.WHITE)
    svg.rect(px - 110, py + 60, 150, 56, palette.LILAC, rx=26)
    for i in range(3):
        svg.circle(px - 80 + i * 40, py + 88, 9, palette.WHITE)
    svg.close()
    for x, y, r, c in ((920, 120, 34, palette.DEEP_ROSE), (990, 230, 22, palette.ROSE), (640, 90, 26, palette.ROSE)):
        svg.path(_heart(x, y, r), c, opacity=0.9)
    _stars(svg, rnd, 6, (560, 40, 1060, 520), palette.GOLD)
    return svg


def story_1_scene_2(ch):
    """The bathroom mirror shows what the week has done to her skin."""
    svg = Svg(W, H)
    rnd = random.Random(102)
    _tiles(svg, 0, 0, W, 1340, 120, palette.MINT)
    _mirror(svg, ch, SHOCKED, palette.GOLD, "#E6F6F2", rnd)
    _surprise_marks(svg, 880, 360)
    return svg


def story_1_scene_3(ch, picture=None):
    """The salon down the street: rose awning, bright window, a heart on the door, and the
    character hopeful in front (drawn from her layers, or the `picture` given)."""
    svg = Svg(W, H)
    rnd = random.Random(103)
    svg.rect(0, 0, W, H, svg.linear([(0, "#FFE9D6"), (0.6, "#FBD3DD"), (1, palette.ROSE)], 0, 0, 0, H))
    _glow(svg, 880, 180, 420, palette.CREAM, 0.9)
    # The facade.
    svg.rect(60, 380, W - 120, 1120, svg.linear([(0, palette.CREAM), (1, palette.mix(palette.CREAM, palette.ROSE, 0.25))], 0, 380, 0, 1500))
    svg.rect(40, 330, W - 80, 80, palette.DEEP_ROSE, rx=20)
    # The sign: a lipstick and sparkles on a round board.
    svg.circle(W / 2, 300, 120, palette.INK)
    svg.circle(W / 2, 300, 108, palette.CREAM)
    svg.rect(W / 2 - 26, 300, 52, 80, palette.GOLD, rx=10)
    svg.path(f"M{W / 2 - 22:.1f} 302 L{W / 2 - 22:.1f} 240 Q{W / 2:.1f} 200 {W / 2 + 22:.1f} 226 L{W / 2 + 22:.1f} 302Z", palette.DEEP_ROSE)
    for x, y, r in ((W / 2 - 70, 250, 16), (W / 2 + 68, 330, 12), (W / 2 + 60, 240, 9)):
        svg.path(sparkle(x, y, r), palette.GOLD)
    # The striped awning.
    top, depth = 430, 170
    stripes = 9
    width = (W - 80) / stripes
    for i in range(stripes):
        x = 40 + i * width
        c = palette.DEEP_ROSE if i % 2 == 0 else palette.WHITE
        svg.rect(x, top, width, depth, c)
        svg.path(f"M{x:.1f} {top + depth:.1f} Q{x + width / 2:.1f} {top + depth + 60:.1f} {x + width:.1f} {top + depth:.1f}Z", c)
    svg.rect(40, top, W - 80, 22, palette.darker(palette.DEEP_ROSE, 0.2), opacity=0.5)
    # The shop window with a salon chair and a mirror, and the door.
    wx, wy, ww, wh = 110, 700, 520, 560
    svg.rect(wx - 14, wy - 14, ww + 28, wh + 28, palette.DEEP_ROSE, rx=18)
    svg.rect(wx, wy, ww, wh, svg.linear([(0, "#FFF6E8"), (1, "#F6DCC8")], 0, wy, 0, wy + wh), rx=8)
    svg.ellipse(wx + 170, wy + 220, 90, 130, palette.GOLD)
    svg.ellipse(wx + 170, wy + 220, 72, 110, "#E6F6F2")
    svg.rect(wx + 300, wy + 250, 150, 170, palette.ROSE, rx=40)
    svg.rect(wx + 280, wy + 380, 190, 60, palette.DEEP_ROSE, rx=26)
    svg.rect(wx + 365, wy + 440, 20, 90, palette.METAL.dark)
    svg.rect(wx + 315, wy + 520, 120, 18, palette.METAL.dark, rx=9)
    svg.path(f"M{wx + 30:.1f} {wy + 60:.1f} L{wx + 140:.1f} {wy + 20:.1f}", stroke=palette.WHITE, stroke_width=20, stroke_linecap="round", opacity=0.6)
    dx, dy, dw, dh = 690, 760, 280, 740
    svg.rect(dx - 14, dy - 14, dw + 28, dh + 14, palette.DEEP_ROSE, rx=18)
    svg.rect(dx, dy, dw, dh, svg.linear([(0, palette.LILAC), (1, palette.darker(palette.LILAC, 0.15))], 0, dy, 0, dy + dh), rx=10)
    svg.ellipse(dx + dw / 2, dy + 190, 90, 120, palette.CREAM)
    svg.path(_heart(dx + dw / 2, dy + 190, 46), palette.DEEP_ROSE)
    svg.circle(dx + dw - 40, dy + 420, 14, palette.GOLD)
    # Pavement and two round shrubs in pots.
    svg.rect(0, 1500, W, H - 1500, svg.linear([(0, "#E7C9B8"), (1, "#D7AE9B")], 0, 1500, 0, H))
    for x in (60, 980):
        svg.rect(x - 50, 1380, 100, 120, palette.DEEP_ROSE, rx=14)
        svg.circle(x, 1330, 90, svg.radial([(0, palette.lighter(palette.MINT, 0.2)), (1, "#74B8A2")], x - 20, 1300, 110))
    _stars(svg, rnd, 8, (80, 40, 1000, 300), palette.WHITE)
    portrait.place(svg, picture or portrait.character_picture(ch, HOPEFUL), 330, 900, 0.55)
    return svg


# --- level two: Zoe's exams and the party -----------------------------------------------

def story_2_scene_1(ch):
    """Three in the morning at her desk: books, a cold mug, the lamp still on."""
    svg = Svg(W, H)
    rnd = random.Random(201)
    _wall(svg, "#2E2F5C", "#4A3F73")
    _window(svg, 640, 160, 330, 380, [(0, "#1E1D3F"), (1, "#433C78")], rnd=rnd)
    # The clock: both hands on three.
    cx, cy = 250, 300
    svg.circle(cx, cy, 120, palette.CREAM)
    svg.circle(cx, cy, 120, "none", stroke=palette.GOLD, stroke_width=14)
    for i in range(12):
        a = 2 * math.pi * i / 12
        svg.circle(cx + math.cos(a) * 92, cy + math.sin(a) * 92, 7 if i % 3 else 11, palette.INK)
    svg.path(f"M{cx} {cy} L{cx + 62} {cy}", stroke=palette.INK, stroke_width=14, stroke_linecap="round")
    svg.path(f"M{cx} {cy} L{cx} {cy - 88}", stroke=palette.DEEP_ROSE, stroke_width=9, stroke_linecap="round")
    svg.circle(cx, cy, 12, palette.INK)
    # The lamp's pool of light over her.
    _glow(svg, 560, 1000, 700, palette.GOLD, 0.45)
    portrait.place(svg, portrait.character_picture(ch, NEUTRAL), 540, 600, 0.8)
    # The desk and what is on it.
    svg.rect(0, 1400, W, H - 1400, svg.linear([(0, "#A8704B"), (1, "#855232")], 0, 1400, 0, H))
    svg.rect(0, 1380, W, 40, "#C08A64")
    for i, (c, h) in enumerate(((palette.DEEP_ROSE, 60), (palette.MINT, 48), (palette.LILAC, 66), (palette.GOLD, 50))):
        y = 1380 - sum(hh for _, hh in ((palette.DEEP_ROSE, 60), (palette.MINT, 48), (palette.LILAC, 66), (palette.GOLD, 50))[:i + 1])
        svg.rect(40 + i * 6, y, 300 - i * 14, h, c, rx=10)
        svg.rect(56 + i * 6, y + 10, 260 - i * 14, 10, palette.WHITE, rx=5, opacity=0.5)
    svg.rect(800, 1240, 120, 140, palette.CREAM, rx=20)
    svg.path("M920 1270 Q985 1280 970 1330 Q955 1370 918 1355", stroke=palette.CREAM, stroke_width=18)
    for x in (830, 880):
        svg.path(f"M{x} 1220 Q{x - 20} 1180 {x} 1150 Q{x + 20} 1120 {x} 1090", stroke=palette.WHITE, stroke_width=8,
                 stroke_linecap="round", opacity=0.35)
    # The desk lamp: a weighted foot, two arms and a shade tipped towards her.
    metal = palette.METAL
    svg.ellipse(960, 1384, 90, 24, metal.dark)
    svg.path("M960 1380 L1010 980", stroke=metal.base, stroke_width=22, stroke_linecap="round")
    svg.path("M1010 980 L870 760", stroke=metal.base, stroke_width=22, stroke_linecap="round")
    svg.circle(1010, 980, 20, metal.dark)
    svg.path("M900 700 L760 760 L810 880 L950 790Z", svg.linear([(0, palette.lighter(palette.GOLD, 0.2)), (1, palette.darker(palette.GOLD, 0.2))], 760, 0, 950, 0))
    svg.ellipse(785, 820, 36, 64, palette.lighter(palette.CREAM, 0.5), transform="rotate(-25 785 820)")
    return svg


def story_2_scene_2(ch):
    """The morning after the last exam: the mirror is not kind."""
    svg = Svg(W, H)
    rnd = random.Random(202)
    _tiles(svg, 0, 0, W, 1340, 135, palette.ROSE)
    _glow(svg, 960, 120, 500, palette.CREAM, 0.8)
    _mirror(svg, ch, SHOCKED, palette.LILAC, "#F4EEFA", rnd)
    _surprise_marks(svg, 200, 380)
    return svg


def story_2_scene_3(ch, expression):
    """Her room in the evening: the party invitation pinned up, balloons ready, and Zoe
    (HOPEFUL while she looks forward to the party, SLEEPY when the week catches up with
    her)."""
    svg = Svg(W, H)
    rnd = random.Random(203)
    _wall(svg, "#FFE3D0", "#F4A7B9")
    # Garland of paper stars.
    pts = [(x, 80 + 60 * math.sin(math.pi * x / W)) for x in range(-20, W + 40, 20)]
    svg.path("M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts), stroke=palette.INK, stroke_width=3, opacity=0.3)
    for i, x in enumerate(range(40, W, 110)):
        y = 92 + 60 * math.sin(math.pi * x / W)
        svg.path(sparkle(x, y + 26, 30, 0.4), (palette.GOLD, palette.MINT, palette.LILAC)[i % 3])
    # The invitation: a card with a graduation cap and confetti.
    ix, iy = 110, 250
    svg.open(transform=f"rotate(-6 {ix + 170} {iy + 210})")
    svg.rect(ix + 8, iy + 12, 340, 420, palette.INK, rx=18, opacity=0.15)
    svg.rect(ix, iy, 340, 420, palette.CREAM, rx=18)
    svg.rect(ix + 20, iy + 20, 300, 380, "none", rx=12, stroke=palette.GOLD, stroke_width=6)
    svg.path(f"M{ix + 170} {iy + 90} L{ix + 290} {iy + 140} L{ix + 170} {iy + 190} L{ix + 50} {iy + 140}Z", palette.INK)
    svg.rect(ix + 110, iy + 160, 120, 60, palette.INK, rx=10)
    svg.path(f"M{ix + 250} {iy + 150} L{ix + 250} {iy + 230}", stroke=palette.GOLD, stroke_width=6)
    svg.circle(ix + 250, iy + 236, 12, palette.GOLD)
    for k in range(4):
        svg.rect(ix + 70, iy + 270 + k * 32, 200 - (k % 2) * 60, 14, palette.ROSE, rx=7)
    svg.close()
    svg.circle(ix + 170, iy + 8, 14, palette.DEEP_ROSE)
    # Balloons on the right.
    for x, y, c in ((820, 330, palette.DEEP_ROSE), (950, 420, palette.GOLD), (720, 470, palette.MINT)):
        svg.path(f"M{x} {y + 120} Q{x - 30} {y + 300} {x + 10} {y + 520}", stroke=palette.INK, stroke_width=3, opacity=0.4)
        svg.ellipse(x, y, 95, 115, svg.radial([(0, palette.lighter(c, 0.45)), (0.6, c), (1, palette.darker(c, 0.15))], x - 30, y - 40, 130))
        svg.path(f"M{x - 12} {y + 112} L{x + 12} {y + 112} L{x} {y + 132}Z", palette.darker(c, 0.15))
        svg.ellipse(x - 40, y - 50, 18, 30, palette.WHITE, opacity=0.5, transform=f"rotate(-20 {x - 40} {y - 50})")
    # A dresser top along the bottom.
    svg.rect(0, 1420, W, H - 1420, svg.linear([(0, palette.CREAM), (1, palette.mix(palette.CREAM, palette.ROSE, 0.45))], 0, 1420, 0, H))
    _stars(svg, rnd, 10, (40, 200, 1040, 900), palette.WHITE)
    portrait.place(svg, portrait.character_picture(ch, expression), 540, 560, 0.86)
    if expression == SLEEPY:
        _zzz(svg, 470, 500)
    return svg


def frame_story(ch):
    """The story list's picture of a level: the character's face on a soft tile."""
    size = 360
    svg = Svg(size, size)
    svg.rect(0, 0, size, size, svg.radial([(0, palette.WHITE), (0.7, palette.CREAM), (1, palette.mix(palette.CREAM, palette.ROSE, 0.5))],
                                          size / 2, size * 0.4, size * 0.75), rx=48)
    portrait.place(svg, portrait.character_picture(ch, NEUTRAL), size / 2, 0, 0.36)
    return svg

"""Level three's story scenes (1080 x 1920): Jade comes home from a month of camping in the
mountains, with wild brows, stubble and hardly any lashes, to find that her mountain photos
have won a prize, handed out at a gala tomorrow. Drawn with the story scenes' own pieces,
the calm band left at the bottom for the text."""

import math
import random

from . import makeover_portrait, palette, portrait, story
from .makeover_portrait import Stage
from .shapes import sparkle
from .svg import Svg

W, H = story.W, story.H


def _mountains(svg, horizon, rnd):
    """Snowy peaks against a pale sky, a pine forest along their feet."""
    for k, (colour, peaks, height) in enumerate(((palette.mix(palette.LILAC, palette.WHITE, 0.35), 4, 520),
                                                 (palette.darker(palette.MINT, 0.25), 5, 380))):
        step = W / peaks
        pts = [(-40, horizon)]
        for i in range(peaks + 1):
            x = i * step + rnd.uniform(-40, 40) + (step / 2 if k else 0)
            pts.append((x - step / 2, horizon - height * rnd.uniform(0.45, 0.6)))
            pts.append((x, horizon - height * rnd.uniform(0.85, 1.0)))
        pts.append((W + 40, horizon))
        svg.path("M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + "Z", colour)
        if k == 0:
            for x, y in pts[2::2]:
                svg.path(f"M{x - 60:.1f} {y + 80:.1f} L{x:.1f} {y:.1f} L{x + 60:.1f} {y + 80:.1f} "
                         f"Q{x + 20:.1f} {y + 60:.1f} {x:.1f} {y + 90:.1f} Q{x - 20:.1f} {y + 60:.1f} {x - 60:.1f} {y + 80:.1f}Z",
                         palette.WHITE, opacity=0.9)
    pine = palette.darker(palette.MINT, 0.5)
    for i in range(14):
        x = i * 82 + rnd.uniform(-18, 18)
        h = rnd.uniform(150, 230)
        svg.path(f"M{x - 44:.1f} {horizon + 10:.1f} L{x:.1f} {horizon - h:.1f} L{x + 44:.1f} {horizon + 10:.1f}Z", pine)


def _tent(svg, x, base):
    """An orange tent, its door flap tied back."""
    svg.path(f"M{x - 230} {base} L{x} {base - 300} L{x + 230} {base}Z",
             svg.linear([(0, palette.lighter("#F08A4B", 0.2)), (1, "#D2642A")], x - 230, 0, x + 230, 0))
    svg.path(f"M{x - 70} {base} L{x} {base - 300} L{x + 70} {base}Z", palette.darker("#D2642A", 0.45))
    svg.path(f"M{x} {base - 300} L{x - 110} {base} L{x - 70} {base}Z", palette.lighter("#F08A4B", 0.35))


def _backpack(svg, x, base):
    """A big hiking pack, a rolled mat on top."""
    svg.rect(x - 90, base - 260, 180, 260, palette.darker(palette.MINT, 0.35), rx=50)
    svg.rect(x - 64, base - 150, 128, 110, palette.darker(palette.MINT, 0.15), rx=28)
    svg.rect(x - 110, base - 330, 220, 76, palette.GOLD, rx=38)
    for dx in (-60, 60):
        svg.rect(x + dx - 8, base - 336, 16, 88, palette.darker(palette.GOLD, 0.3), rx=6)


def _camera(svg, cx, cy, scale=1.0):
    s = scale
    svg.rect(cx - 120 * s, cy - 70 * s, 240 * s, 150 * s, palette.INK, rx=26 * s)
    svg.rect(cx - 60 * s, cy - 100 * s, 80 * s, 40 * s, palette.INK, rx=10 * s)
    svg.circle(cx, cy + 6 * s, 56 * s, palette.METAL.dark)
    svg.circle(cx, cy + 6 * s, 38 * s, svg.radial([(0, palette.LILAC), (1, palette.INK)], cx - 10 * s, cy - 6 * s, 40 * s))
    svg.circle(cx - 12 * s, cy - 8 * s, 10 * s, palette.WHITE, opacity=0.7)
    svg.circle(cx + 88 * s, cy - 40 * s, 10 * s, palette.DEEP_ROSE)


def _photo(svg, cx, cy, angle, rnd):
    """A print of a mountain photo, tilted."""
    svg.open(transform=f"rotate({angle} {cx} {cy})")
    svg.rect(cx - 150, cy - 115, 300, 230, palette.INK, rx=10, opacity=0.15)
    svg.rect(cx - 156, cy - 122, 300, 230, palette.WHITE, rx=10)
    svg.rect(cx - 140, cy - 106, 268, 160, svg.linear([(0, "#BFE3F2"), (1, "#F6E3EC")], 0, cy - 106, 0, cy + 54))
    svg.path(f"M{cx - 140} {cy + 54} L{cx - 60} {cy - 50} L{cx - 10} {cy + 4} L{cx + 50} {cy - 70} L{cx + 128} {cy + 54}Z",
             palette.darker(palette.MINT, 0.25))
    svg.path(f"M{cx + 30} {cy - 44} L{cx + 50} {cy - 70} L{cx + 70} {cy - 44}Z", palette.WHITE)
    svg.close()


def story_3_scene_1(ch):
    """The last morning at camp: a month in the mountains, her camera full of peaks."""
    svg = Svg(W, H)
    rnd = random.Random(301)
    story._wall(svg, "#CDE9F4", "#F9E2D6")
    svg.circle(840, 260, 90, svg.radial([(0, palette.CREAM), (1, palette.GOLD, 0)], 840, 260, 180))
    svg.circle(840, 260, 64, palette.lighter(palette.GOLD, 0.5))
    _mountains(svg, 1080, rnd)
    svg.rect(0, 1070, W, H - 1070, svg.linear([(0, palette.lighter(palette.MINT, 0.1)), (1, palette.darker(palette.MINT, 0.2))],
                                              0, 1070, 0, H))
    _tent(svg, 820, 1320)
    portrait.place(svg, makeover_portrait.character_picture(ch, Stage(expression=portrait.HAPPY)), 470, 470, 0.8)
    _backpack(svg, 150, 1560)
    _camera(svg, 520, 1290, 0.9)
    for x, y in ((120, 220), (320, 140), (600, 180)):
        svg.path(sparkle(x, y, 18), palette.WHITE, opacity=0.85)
    return svg


def story_3_scene_2(ch):
    """Back home, the mail: her photos won the prize, handed out at a gala tomorrow. Then
    the mirror."""
    svg = Svg(W, H)
    rnd = random.Random(302)
    story._wall(svg, "#F6E6F0", "#E4D8F0")
    story._window(svg, 660, 160, 330, 420, [(0, "#A9D8EE"), (1, "#F7E3D0")], moon=False)
    _photo(svg, 200, 300, -8, rnd)
    _photo(svg, 320, 560, 6, rnd)
    portrait.place(svg, makeover_portrait.character_picture(ch, Stage(expression=portrait.SHOCKED)), 560, 600, 0.8)
    # The letter with its gold rosette.
    lx, ly = 250, 1180
    svg.open(transform=f"rotate(-12 {lx} {ly})")
    svg.rect(lx - 170, ly - 120, 340, 240, palette.CREAM, rx=16)
    svg.rect(lx - 150, ly - 100, 300, 200, "none", rx=10, stroke=palette.GOLD, stroke_width=5)
    for i in range(3):
        svg.rect(lx - 120, ly - 60 + i * 40, 180 - i * 30, 16, palette.mix(palette.LILAC, palette.WHITE, 0.3), rx=8)
    for k in range(10):
        a = 2 * math.pi * k / 10
        svg.circle(lx + 96 + 30 * math.cos(a), ly + 52 + 30 * math.sin(a), 16, palette.GOLD)
    svg.circle(lx + 96, ly + 52, 28, palette.lighter(palette.GOLD, 0.4))
    svg.close()
    story._surprise_marks(svg, 900, 760)
    story._stars(svg, rnd, 6, (30, 1000, 110, 1300), palette.GOLD)
    return svg


def story_3_scene_3(ch):
    """The salon door: a razor, a brow brush and a mascara wand in the window."""
    svg = Svg(W, H)
    rnd = random.Random(303)
    story._wall(svg, "#FFE7DE", "#F4C3D3")
    story._glow(svg, W / 2, 560, 520, palette.CREAM, 0.6)
    portrait.place(svg, makeover_portrait.character_picture(ch, Stage(expression=portrait.HOPEFUL)), W / 2, 380, 0.78)
    top = 1330
    svg.rect(0, top, W, H - top, svg.linear([(0, palette.lighter(palette.DEEP_ROSE, 0.25)), (1, palette.DEEP_ROSE)], 0, top, 0, H))
    svg.rect(-20, top - 30, W + 40, 60, palette.CREAM, rx=30)
    # A razor, a brow brush and a mascara wand lying on the counter.
    svg.rect(120, top - 70, 240, 34, palette.METAL.base, rx=16)
    svg.rect(330, top - 100, 70, 90, palette.METAL.light, rx=12)
    svg.path(f"M560 {top - 46} L760 {top - 64}", stroke=palette.darker(palette.GOLD, 0.2), stroke_width=16, stroke_linecap="round")
    svg.ellipse(790, top - 68, 34, 16, palette.darker("#6B4A3A", 0.1))
    svg.rect(860, top - 150, 44, 120, palette.INK, rx=18)
    svg.rect(866, top - 186, 32, 44, palette.DEEP_ROSE, rx=10)
    story._stars(svg, rnd, 10, (60, 80, 1020, 360), palette.GOLD)
    for x, y, r, c in ((150, 420, 26, palette.DEEP_ROSE), (940, 480, 22, palette.ROSE)):
        svg.path(story._heart(x, y, r), c, opacity=0.85)
    return svg


def frame_story_3(ch):
    """The story list's picture: her face as she comes in, on the soft tile."""
    size = 360
    svg = Svg(size, size)
    svg.rect(0, 0, size, size, svg.radial([(0, palette.WHITE), (0.7, palette.CREAM), (1, palette.mix(palette.CREAM, palette.ROSE, 0.5))],
                                          size / 2, size * 0.4, size * 0.75), rx=48)
    portrait.place(svg, makeover_portrait.character_picture(ch), size / 2, 0, 0.36)
    return svg

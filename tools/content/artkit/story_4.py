"""Level four's story scenes (1080 x 1920): Ava, maid of honour at her sister's wedding
tomorrow, loses her makeup artist and heads for the salon. Drawn with the story scenes'
own pieces, the calm band left at the bottom for the text."""

import math
import random

from . import palette, portrait, story
from .portrait import CLEAN, HAPPY, HOPEFUL, SHOCKED
from .shapes import sparkle
from .svg import Svg

W, H = story.W, story.H


def _garland(svg, y, rnd):
    """Paper flowers and leaves strung across the top of the room."""
    pts = [(x, y + 60 * math.sin(math.pi * x / W)) for x in range(-20, W + 40, 20)]
    svg.path("M" + " L".join(f"{x:.1f} {yy:.1f}" for x, yy in pts), stroke=palette.darker(palette.MINT, 0.3), stroke_width=4)
    for i, x in enumerate(range(40, W, 95)):
        yy = y + 60 * math.sin(math.pi * x / W) + 14
        c = (palette.ROSE, palette.CREAM, palette.LILAC)[i % 3]
        for k in range(5):
            a = 2 * math.pi * k / 5 + rnd.uniform(0, 0.6)
            svg.circle(x + 16 * math.cos(a), yy + 16 * math.sin(a), 14, c)
        svg.circle(x, yy, 9, palette.GOLD)
        svg.ellipse(x + 34, yy - 6, 16, 7, palette.MINT, transform=f"rotate(-30 {x + 34} {yy - 6})")


def _dress(svg, x, y):
    """A lilac bridesmaid dress on a hanger."""
    svg.path(f"M{x - 40} {y} Q{x} {y - 60} {x + 40} {y}", stroke=palette.METAL.dark, stroke_width=8)
    svg.path(f"M{x} {y - 40} Q{x + 18} {y - 70} {x} {y - 86}", stroke=palette.METAL.dark, stroke_width=6)
    lilac = palette.tone(palette.LILAC)
    body = f"M{x - 60} {y + 10} L{x + 60} {y + 10} L{x + 48} {y + 150} L{x + 150} {y + 520} L{x - 150} {y + 520} L{x - 48} {y + 150}Z"
    svg.path(body, svg.linear([(0, lilac.light), (0.5, lilac.base), (1, lilac.dark)], x - 150, 0, x + 150, 0))
    svg.rect(x - 52, y + 140, 104, 22, palette.GOLD, rx=11)
    for k in range(4):
        svg.path(f"M{x - 30 + k * 20} {y + 180} L{x - 90 + k * 60} {y + 510}", stroke=palette.WHITE, stroke_width=4, opacity=0.35)


def _invitation(svg, cx, cy, angle):
    """A cream card with two rings and a heart, held up."""
    svg.open(transform=f"rotate({angle} {cx} {cy})")
    svg.rect(cx - 150, cy - 110, 300, 220, palette.INK, rx=18, opacity=0.15)
    svg.rect(cx - 156, cy - 120, 300, 220, palette.CREAM, rx=18)
    svg.rect(cx - 140, cy - 104, 268, 188, "none", rx=12, stroke=palette.GOLD, stroke_width=5)
    for dx in (-22, 22):
        svg.circle(cx - 6 + dx, cy - 20, 34, "none", stroke=palette.GOLD, stroke_width=9)
    svg.path(story._heart(cx - 6, cy + 50, 16), palette.DEEP_ROSE)
    svg.close()


def story_4_scene_1(ch):
    """Her room the evening before: the dress is ready and the invitation in her hands."""
    svg = Svg(W, H)
    rnd = random.Random(401)
    story._wall(svg, "#F3E4F6", "#FBD9E2")
    _garland(svg, 90, rnd)
    _dress(svg, 860, 320)
    story._glow(svg, 420, 700, 520, palette.CREAM, 0.6)
    portrait.place(svg, portrait.character_picture(ch, HAPPY, CLEAN), 430, 520, 0.86)
    _invitation(svg, 840, 1080, 8)
    for x, y, r, c in ((150, 360, 30, palette.DEEP_ROSE), (90, 520, 20, palette.ROSE), (640, 300, 24, palette.ROSE)):
        svg.path(story._heart(x, y, r), c, opacity=0.85)
    story._stars(svg, rnd, 8, (40, 200, 1040, 700), palette.GOLD)
    return svg


def story_4_scene_2(ch):
    """The phone lights up: the makeup artist has cancelled."""
    svg = Svg(W, H)
    rnd = random.Random(402)
    story._wall(svg, "#E2DDF2", "#F2CFD9")
    _garland(svg, 90, rnd)
    portrait.place(svg, portrait.character_picture(ch, SHOCKED, CLEAN), 400, 560, 0.86)
    px, py = 790, 620
    svg.open(transform=f"rotate(-10 {px} {py})")
    svg.rect(px - 150, py - 250, 300, 500, palette.INK, rx=44)
    svg.rect(px - 134, py - 226, 268, 452, svg.linear([(0, "#FFF7FA"), (1, palette.CREAM)], 0, py - 226, 0, py + 226), rx=30)
    # A message with a brush and a big cross over it.
    svg.rect(px - 110, py - 190, 220, 150, palette.LILAC, rx=30)
    svg.path(f"M{px - 50} {py - 70} L{px + 40} {py - 160}", stroke=palette.GOLD, stroke_width=14, stroke_linecap="round")
    svg.circle(px + 46, py - 166, 14, palette.ROSE)
    for a, b in (((-70, -190), (70, -50)), ((70, -190), (-70, -50))):
        svg.path(f"M{px + a[0]} {py + a[1]} L{px + b[0]} {py + b[1]}", stroke=palette.DEEP_ROSE, stroke_width=18,
                 stroke_linecap="round")
    for i in range(3):
        svg.rect(px - 100, py + 20 + i * 52, 200 - i * 40, 30, palette.mix(palette.LILAC, palette.WHITE, 0.4), rx=15)
    svg.close()
    story._surprise_marks(svg, 560, 470)
    for x, y in ((980, 260), (930, 1040)):
        svg.path(sparkle(x, y, 22), palette.DEEP_ROSE, opacity=0.8)
    return svg


def _vanity_mirror(svg, cx, cy, w, h):
    """A dressing-table mirror framed with round bulbs."""
    svg.rect(cx - w / 2 - 40, cy - h / 2 - 40, w + 80, h + 80, palette.mix(palette.GOLD, palette.CREAM, 0.3), rx=40)
    svg.rect(cx - w / 2, cy - h / 2, w, h, svg.radial([(0, palette.WHITE), (0.7, "#EAF6F3"), (1, "#CFE7E1")], cx, cy - 120, w, h),
             rx=24)
    for i in range(5):
        for x in (cx - w / 2 - 20, cx + w / 2 + 20):
            y = cy - h / 2 + 40 + i * (h - 80) / 4
            story._glow(svg, x, y, 60, palette.CREAM, 0.7)
            svg.circle(x, y, 18, palette.lighter(palette.GOLD, 0.6))


def story_4_scene_3(ch):
    """The salon's makeup corner: the mirror lit up and every brush ready for her."""
    svg = Svg(W, H)
    rnd = random.Random(403)
    story._wall(svg, "#FFE9E0", "#F7C6D3")
    _vanity_mirror(svg, W / 2, 760, 760, 980)
    portrait.place(svg, portrait.character_picture(ch, HOPEFUL, CLEAN), W / 2, 330, 0.78)
    # The dressing table with brushes in a cup, a palette and a lipstick.
    top = 1330
    svg.rect(0, top, W, H - top, svg.linear([(0, palette.lighter(palette.DEEP_ROSE, 0.25)), (1, palette.DEEP_ROSE)], 0, top, 0, H))
    svg.rect(-20, top - 30, W + 40, 60, palette.CREAM, rx=30)
    svg.rect(130, top - 170, 110, 150, palette.MINT, rx=20)
    for k, (dx, c) in enumerate(((-30, palette.LILAC), (0, palette.ROSE), (30, palette.GOLD))):
        x = 185 + dx
        svg.path(f"M{x} {top - 160} L{x + dx * 0.8} {top - 330}", stroke=c, stroke_width=14, stroke_linecap="round")
        svg.ellipse(x + dx * 0.85, top - 345, 16, 26, palette.mix(palette.CREAM, palette.ROSE, 0.3))
    svg.rect(720, top - 80, 240, 60, palette.ROSE, rx=18)
    for i, c in enumerate(("#E9B79B", "#B890BD", "#F1D08E", "#E7768D")):
        svg.circle(760 + i * 54, top - 50, 20, c)
    svg.rect(560, top - 150, 40, 120, palette.GOLD, rx=8)
    svg.path(f"M560 {top - 150} L560 {top - 200} Q580 {top - 230} 600 {top - 210} L600 {top - 150}Z", palette.DEEP_ROSE)
    story._stars(svg, rnd, 10, (60, 80, 1020, 400), palette.GOLD)
    return svg

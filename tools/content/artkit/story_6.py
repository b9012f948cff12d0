"""Level six's story scenes (1080 x 1920): Ivy comes home from a week of camping the
evening before her class photo, tired, scratched and dull, and heads for the salon. Drawn
with the story scenes' own pieces, the calm band left at the bottom for the text."""

import math
import random

from . import care, hair, palette, portrait, skin, story
from .face import frame_for
from .portrait import BEFORE, CLEAN, HAPPY, HOPEFUL, SHOCKED, SLEEPY
from .shapes import sparkle
from .svg import Svg

W, H = story.W, story.H


def tired(ch, expression, skin_care=BEFORE):
    """Ivy as she comes home (BEFORE): her game layers with the pimples, the dull skin and
    the dark circles on, the fringe over them; with any other state, her clean skin."""
    if skin_care != BEFORE:
        return portrait.character_picture(ch, expression, CLEAN)
    picture = portrait.character_picture(ch, expression, CLEAN)
    f = frame_for(ch)
    for _, point in ch.pimples:
        portrait._centred(picture, skin.pimple_pus(), f, point)
    picture.embed(care.face_dull(ch), "translate(0 0)")
    for side in ("right", "left"):
        x, y = ch.eye_center(side)
        portrait._centred(picture, care.dark_circle(ch, side), f, (x, y - care.PATCH_DROP))
    picture.embed(hair.hair_front(ch), "translate(0 0)")
    return picture


def _tent(svg, cx, base, w, h):
    """A little orange tent by night, its door open."""
    t = palette.tone("#F29D52", "#F8C38E", "#C46A2A")
    svg.path(f"M{cx - w / 2} {base} L{cx} {base - h} L{cx + w / 2} {base}Z",
             svg.linear([(0, t.light), (0.5, t.base), (1, t.dark)], cx - w / 2, 0, cx + w / 2, 0))
    svg.path(f"M{cx - w * 0.16} {base} L{cx} {base - h * 0.72} L{cx + w * 0.16} {base}Z", palette.darker(t.dark, 0.4))
    svg.path(f"M{cx} {base - h} L{cx} {base - h - 40}", stroke=palette.INK, stroke_width=6)


def _pines(svg, rnd, y, count):
    for _ in range(count):
        x = rnd.uniform(-40, W + 40)
        s = rnd.uniform(0.7, 1.3)
        g = palette.mix("#2F5A4A", "#1E3A35", rnd.random())
        for k in range(3):
            w, top = 120 * s - k * 26 * s, y - 140 * s - k * 70 * s
            svg.path(f"M{x - w:.1f} {top + 150 * s:.1f} L{x:.1f} {top:.1f} L{x + w:.1f} {top + 150 * s:.1f}Z", g)


def story_6_scene_1(ch):
    """The last night of the camping week: the tent under the stars, and Ivy worn out."""
    svg = Svg(W, H)
    rnd = random.Random(601)
    svg.rect(0, 0, W, H, svg.linear([(0, "#27305C"), (0.55, "#5B4C8A"), (1, "#8E6F9C")], 0, 0, 0, H))
    story._stars(svg, rnd, 40, (20, 20, W - 20, 700))
    svg.circle(860, 220, 70, palette.lighter(palette.GOLD, 0.6))
    _pines(svg, rnd, 900, 9)
    svg.rect(0, 880, W, H - 880, svg.linear([(0, "#3E6B55"), (1, "#2B4A3F")], 0, 880, 0, H))
    _tent(svg, 250, 1150, 380, 330)
    story._glow(svg, 560, 1120, 300, "#FFC27A", 0.5)
    portrait.place(svg, tired(ch, SLEEPY), 640, 430, 0.72)
    for x, y in ((120, 1300), (960, 1280)):
        svg.ellipse(x, y, 60, 18, "#244034")
    return svg


def _photo_note(svg, cx, cy, angle):
    """The school's note: a camera, a smile and a star."""
    svg.open(transform=f"rotate({angle} {cx} {cy})")
    svg.rect(cx - 170, cy - 130, 340, 260, palette.INK, rx=18, opacity=0.15)
    svg.rect(cx - 176, cy - 140, 340, 260, palette.CREAM, rx=18)
    svg.rect(cx - 80, cy - 90, 150, 100, palette.INK, rx=16)
    svg.circle(cx - 5, cy - 40, 34, palette.LILAC)
    svg.circle(cx - 5, cy - 40, 18, palette.INK)
    svg.rect(cx - 60, cy - 108, 40, 22, palette.INK, rx=6)
    svg.path(f"M{cx - 70} {cy + 50} Q{cx - 5} {cy + 95} {cx + 60} {cy + 50}", stroke=palette.DEEP_ROSE, stroke_width=10,
             stroke_linecap="round")
    svg.path(sparkle(cx + 110, cy - 90, 26), palette.GOLD)
    svg.close()


def story_6_scene_2(ch):
    """Home again, the note on the fridge: the class photo is tomorrow."""
    svg = Svg(W, H)
    rnd = random.Random(602)
    story._wall(svg, "#E4EEF0", "#F6D8DF")
    story._window(svg, 90, 220, 330, 430, [(0, "#3B3F7A"), (1, "#9D7DB8")], rnd=rnd)
    portrait.place(svg, tired(ch, SHOCKED), 420, 560, 0.86)
    _photo_note(svg, 800, 760, 7)
    story._surprise_marks(svg, 600, 480)
    return svg


def story_6_scene_3(ch):
    """The salon's care corner: warm towels, jars and a mirror waiting for her."""
    svg = Svg(W, H)
    rnd = random.Random(603)
    story._wall(svg, "#E6F5EE", "#F7D5DE")
    story._glow(svg, W / 2, 620, 560, palette.CREAM, 0.7)
    portrait.place(svg, tired(ch, HOPEFUL), W / 2, 360, 0.8)
    top = 1330
    svg.rect(0, top, W, H - top, svg.linear([(0, palette.lighter(palette.MINT, 0.2)), (1, palette.darker(palette.MINT, 0.2))],
                                            0, top, 0, H))
    svg.rect(-20, top - 30, W + 40, 60, palette.CREAM, rx=30)
    for i, (x, c) in enumerate(((170, palette.ROSE), (300, palette.LILAC), (820, palette.MINT))):
        svg.rect(x - 55, top - 150 - i * 10, 110, 130 + i * 10, c, rx=22)
        svg.rect(x - 62, top - 178 - i * 10, 124, 40, palette.darker(c, 0.2), rx=12)
    for k in range(3):
        svg.rect(560, top - 60 - k * 36, 180, 34, (palette.WHITE, palette.CREAM, palette.ROSE)[k], rx=17)
    story._stars(svg, rnd, 10, (60, 80, 1020, 400), palette.GOLD)
    return svg


def story_happy(ch):
    """Her finished face, for the story list."""
    return portrait.character_picture(ch, HAPPY, CLEAN)


SCENES = (story_6_scene_1, story_6_scene_2, story_6_scene_3)

"""The shaving tools: the slim brow razor, the shaving brush with its lather and bowl, and
the beard razor; drawn like the other hand tools (working tip at the origin, the tool along
+x, then turned)."""

import math

from . import palette
from .shapes import smooth
from .svg import Svg
from .tools import STICK_ANGLE, TOOL_SCALE, Placed, _metal
from .brow_lash_tools import _gold, _handle

FOAM = palette.tone("#FFFFFF", "#FFFFFF", "#DCE6EE")


def _foam_blob(svg, cx, cy, r, count, seed):
    """A cluster of soft white bubbles."""
    import random
    rnd = random.Random(seed)
    for i in range(count):
        a = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(0, r * 0.55)
        br = rnd.uniform(r * 0.3, r * 0.55)
        x, y = cx + math.cos(a) * d, cy + math.sin(a) * d * 0.8
        svg.circle(x, y, br, svg.radial([(0, FOAM.light), (0.7, FOAM.base), (1, FOAM.dark)], x - br * 0.3, y - br * 0.35, br * 1.2))
    for i in range(count // 2):
        a = rnd.uniform(0, 2 * math.pi)
        x, y = cx + math.cos(a) * r * 0.4, cy + math.sin(a) * r * 0.3
        svg.circle(x, y, r * 0.08, palette.WHITE, opacity=0.9)


# --- the brow razor --------------------------------------------------------------------

BROW_RAZOR_OUTLINE = [(-18, -22), (290, -10), (290, 10), (-18, 22)]


def brow_razor():
    """A slim brow razor: a short blade across the tip and a long mint handle; the tip is
    the middle of the blade's edge."""
    placed = Placed(BROW_RAZOR_OUTLINE, STICK_ANGLE, TOOL_SCALE)
    svg, tip = placed.canvas((0, 0))
    svg.path("M-2 -20 L12 -20 L12 20 L-2 20 Q-6 0 -2 -20Z", _metal(svg, 20))
    svg.path("M-2 -20 L-2 20", stroke=palette.WHITE, stroke_width=1.6, opacity=0.9)
    svg.rect(10, -16, 18, 32, palette.tone(palette.MINT).dark, rx=4)
    svg.path("M26 -6 L70 -5 L70 5 L26 6Z", _metal(svg, 6))
    _handle(svg, 66, 290, 7, "#7CC7B2")
    svg.close()
    return svg


def hair_clipping():
    """One cut hair, for the razor's particles."""
    svg = Svg(18, 6)
    svg.rect(1, 2, 16, 2.2, palette.BODY_HAIR, rx=1.1)
    return svg


# --- the shaving brush -----------------------------------------------------------------

SHAVING_BRUSH_OUTLINE = [(-50, -60), (240, -40), (240, 40), (-50, 60)]


def _shaving_canvas():
    placed = Placed(SHAVING_BRUSH_OUTLINE, STICK_ANGLE + 10, TOOL_SCALE)
    return placed.canvas((0, 0))


def shaving_brush():
    """A round shaving brush: a dome of soft bristles on a wooden handle; the tip is the
    middle of the dome."""
    svg, _ = _shaving_canvas()
    hair = palette.tone("#E9DCCB", "#FBF4EA", "#B89E84")
    dome = smooth([(-34, 0), (-22, -40), (20, -52), (70, -36), (70, 36), (20, 52), (-22, 40)], tension=0.8)
    svg.path(dome, svg.radial([(0, hair.light), (0.6, hair.base), (1, hair.dark)], 0, -10, 80))
    svg.path(smooth([(40, -42), (70, -36), (70, 36), (40, 42)], closed=True, tension=0.6), "#7E5A46", opacity=0.55)
    wood = palette.tone("#B77B52", "#D9A078", "#7E4A2C")
    body = smooth([(66, -34), (120, -26), (160, -30), (232, -36), (240, 0), (232, 36), (160, 30), (120, 26), (66, 34)], tension=0.7)
    svg.path(body, svg.linear([(0, wood.dark), (0.3, wood.light), (0.65, wood.base), (1, wood.dark)], 0, -36, 0, 36))
    svg.rect(66, -34, 16, 68, _gold(svg, 34), rx=5)
    svg.rect(100, -14, 120, 4, palette.WHITE, opacity=0.35, rx=2)
    svg.close()
    return svg


def shaving_lather():
    """The lather on the bristles after the brush has been whipped in the bowl."""
    svg, _ = _shaving_canvas()
    _foam_blob(svg, 0, 0, 52, 14, seed=39)
    svg.close()
    return svg


BOWL_SIZE = (190, 120)


def shaving_bowl():
    """A small ceramic bowl brimming with lather."""
    w, h = BOWL_SIZE
    svg = Svg(w, h)
    cx = w / 2
    rose = palette.tone(palette.ROSE)
    _foam_blob(svg, cx, 46, 62, 16, seed=40)
    svg.path(f"M10 52 L{w - 10} 52 Q{w - 20} {h - 6} {cx} {h - 4} Q20 {h - 6} 10 52Z",
             svg.linear([(0, rose.light), (0.5, rose.base), (1, rose.dark)], 0, 52, 0, h))
    svg.ellipse(cx, 52, cx - 10, 9, rose.light)
    svg.path(f"M26 64 Q40 {h - 18} 70 {h - 12}", stroke=palette.WHITE, stroke_width=4, stroke_linecap="round", opacity=0.5)
    return svg


# --- the beard razor -------------------------------------------------------------------

BEARD_RAZOR_OUTLINE = [(-20, -60), (300, -14), (300, 14), (-20, 60)]


def beard_razor():
    """A safety razor: a wide rose head with a bright blade edge on a metal handle; the
    tip is the middle of the head."""
    placed = Placed(BEARD_RAZOR_OUTLINE, STICK_ANGLE + 20, TOOL_SCALE)
    svg, tip = placed.canvas((0, 0))
    rose = palette.tone(palette.DEEP_ROSE)
    svg.rect(-16, -56, 30, 112, svg.linear([(0, rose.light), (0.5, rose.base), (1, rose.dark)], -16, 0, 14, 0), rx=10)
    svg.rect(-20, -52, 6, 104, _metal(svg, 52), rx=2)
    svg.path("M-20 -52 L-20 52", stroke=palette.WHITE, stroke_width=1.5, opacity=0.9)
    for y in (-36, -12, 12, 36):
        svg.rect(-6, y - 6, 12, 12, palette.WHITE, opacity=0.25, rx=3)
    svg.rect(14, -10, 30, 20, _metal(svg, 10), rx=4)
    svg.rect(40, -9, 260, 18, _metal(svg, 9), rx=9)
    for i in range(9):
        svg.rect(120 + i * 16, -9, 6, 18, palette.METAL.dark, opacity=0.35, rx=2)
    svg.close()
    return svg

"""The brow, lash and mascara tools: the brow brush with its powder pan, the lash tweezers,
the small lash brush with its cap and the mascara wand with its tube. Each is drawn in its
own straight frame (working tip at the origin, the tool along +x) and turned like the other
hand tools; the parts a clip moves or a pick tints are separate pictures that share the
tool's canvas and pivot, so they stack exactly on the tool."""

import math

from . import palette
from .shapes import smooth, tapered_stroke
from .svg import Svg
from .tools import STICK_ANGLE, TOOL_SCALE, Placed, _metal

# Pictures meant to be tinted are drawn in light greys, so a tint shows its own colour.
TINT_LIGHT = "#FFFFFF"
TINT_MID = "#E4E0E6"
TINT_DARK = "#BDB6C0"


def _gold(svg, half):
    g = palette.GOLD
    return svg.linear([(0, palette.darker(g, 0.25)), (0.35, palette.lighter(g, 0.45)), (1, palette.darker(g, 0.3))],
                      0, -half, 0, half)


def _handle(svg, x0, x1, half, base):
    t = palette.tone(base)
    outline = smooth([(x0, -half), ((x0 + x1) / 2, -half * 0.8), (x1 - 8, -half * 1.1), (x1, 0), (x1 - 8, half * 1.1),
                      ((x0 + x1) / 2, half * 0.8), (x0, half)], tension=0.7)
    svg.path(outline, svg.linear([(0, t.dark), (0.3, t.light), (0.65, t.base), (1, t.dark)], 0, -half, 0, half))
    svg.rect(x0 + 14, -half * 0.45, (x1 - x0) * 0.7, 2.2, palette.WHITE, opacity=0.7, rx=1)


# --- the brow brush --------------------------------------------------------------------

BROW_BRUSH_OUTLINE = [(-4, -16), (300, -12), (300, 12), (-4, 16)]
BROW_BRISTLES = "M0 -13 L34 -9 L34 9 L10 11 Z"  # an angled flat head


def _brow_brush_canvas():
    placed = Placed(BROW_BRUSH_OUTLINE, STICK_ANGLE, TOOL_SCALE)
    return placed.canvas((0, 0))


def brow_brush():
    """The handle, ferrule and natural bristles; the tip is the bristles' working edge."""
    svg, _ = _brow_brush_canvas()
    hair = palette.tone("#8A6A5C")
    svg.path(BROW_BRISTLES, svg.linear([(0, hair.light), (0.5, hair.base), (1, hair.dark)], 0, -12, 0, 12))
    for y in (-6, -2, 2, 6):
        svg.path(f"M4 {y * 1.3:.1f} L32 {y * 0.9:.1f}", stroke=palette.WHITE, stroke_width=1.1, opacity=0.35)
    svg.rect(32, -10, 30, 20, _gold(svg, 10), rx=3)
    svg.rect(36, -7, 22, 2, palette.WHITE, opacity=0.6, rx=1)
    _handle(svg, 60, 300, 8, palette.DEEP_ROSE)
    svg.circle(288, 0, 3, palette.GOLD)
    svg.close()
    return svg


def brow_brush_colour():
    """The colour the bristles have picked up, in light greys for the pick's tint."""
    svg, _ = _brow_brush_canvas()
    svg.path(BROW_BRISTLES, svg.linear([(0, TINT_LIGHT), (0.6, TINT_MID), (1, TINT_DARK)], 0, -12, 0, 12))
    svg.path("M0 -13 L16 -11 L16 11 L10 11 Z", TINT_DARK, opacity=0.6)
    svg.close()
    return svg


PAN_RADIUS = 46


def brow_pan():
    """A round brow-powder compact seen from above, without its powder."""
    r = PAN_RADIUS
    size = 2 * r + 12
    svg = Svg(size, size)
    c = size / 2
    g = palette.GOLD
    svg.ellipse(c, c + r * 0.85, r * 0.95, r * 0.22,
                svg.radial([(0, palette.INK, 0.22), (1, palette.INK, 0)], c, c + r * 0.85, r, r * 0.22))
    svg.circle(c, c, r, svg.linear([(0, palette.lighter(g, 0.45)), (0.5, g), (1, palette.darker(g, 0.3))], 0, c - r, 0, c + r))
    svg.circle(c, c, r - 6, palette.darker(palette.ROSE, 0.4))
    svg.path(f"M{c - r * 0.7:.1f} {c - r * 0.35:.1f} A{r * 0.8:.1f} {r * 0.8:.1f} 0 0 1 {c - r * 0.2:.1f} {c - r * 0.78:.1f}",
             stroke=palette.WHITE, stroke_width=3, stroke_linecap="round", opacity=0.7)
    return svg


def brow_pan_powder():
    """The pressed powder in the pan, in greys for the pick's tint."""
    r = PAN_RADIUS
    size = 2 * r + 12
    svg = Svg(size, size)
    c = size / 2
    svg.circle(c, c, r - 9, svg.radial([(0, TINT_LIGHT), (0.7, TINT_MID), (1, TINT_DARK)], c - 8, c - 8, r))
    for i in range(5):
        a = 0.5 + i * 1.25
        svg.path(f"M{c + math.cos(a) * r * 0.2:.1f} {c + math.sin(a) * r * 0.2:.1f} "
                 f"L{c + math.cos(a) * r * 0.6:.1f} {c + math.sin(a) * r * 0.6:.1f}",
                 stroke=TINT_DARK, stroke_width=2, stroke_linecap="round", opacity=0.5)
    return svg


# --- the lash tweezers -----------------------------------------------------------------

TWEEZER_LENGTH = 280
TWEEZER_OUTLINE = [(-6, -24), (TWEEZER_LENGTH + 6, -24), (TWEEZER_LENGTH + 6, 24), (-6, 24)]
TWEEZER_HINGE = (TWEEZER_LENGTH, 0.0)


def _arm(svg, side):
    """One arm from the hinge (x = TWEEZER_LENGTH) to its slanted tip at the origin; side
    -1 is the upper arm, 1 the lower, in the straight frame."""
    s = side
    pts = [(2, s * 1.5), (40, s * 4.5), (150, s * 13), (TWEEZER_LENGTH, s * 9), (TWEEZER_LENGTH, s * 18),
           (150, s * 21), (40, s * 9.5), (0, s * 4)]
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + "Z"
    svg.path(d, _metal(svg, 20))
    svg.path(d, stroke=palette.METAL.dark, stroke_width=1.2, opacity=0.7)
    grip = smooth([(95, s * 10.5), (200, s * 14.8), (200, s * 18.8), (95, s * 15.2)], tension=0.5)
    svg.path(grip, svg.linear([(0, palette.DEEP_ROSE), (1, palette.ROSE)], 95, 0, 200, 0), opacity=0.9)


def _tweezer_canvas(tip):
    placed = Placed(TWEEZER_OUTLINE, STICK_ANGLE, TOOL_SCALE)
    return placed.canvas(tip)


def tweezers_arm(side):
    """One arm of the tweezers, its pivot at the hinge so a turn closes the tips."""
    svg, _ = _tweezer_canvas(TWEEZER_HINGE)
    _arm(svg, side)
    if side > 0:
        hx = TWEEZER_LENGTH
        svg.rect(hx - 14, -20, 20, 40, _gold(svg, 20), rx=6)
    svg.close()
    return svg


def tweezers_layout():
    """The hinge relative to the tips (units, y up), where the arms' pivots go."""
    a = math.radians(STICK_ANGLE)
    x, y = TWEEZER_HINGE[0] * TOOL_SCALE / 100, TWEEZER_HINGE[1] * TOOL_SCALE / 100
    # The canvas turns by STICK_ANGLE with y down, so in world space (y up) the turn is mirrored.
    return [round(x * math.cos(a) - y * math.sin(a), 3), round(-(x * math.sin(a) + y * math.cos(a)), 3)]


# --- the lash brush --------------------------------------------------------------------

LASH_BRUSH_OUTLINE = [(-20, -18), (230, -10), (230, 10), (-20, 18)]


def _lash_brush_canvas():
    placed = Placed(LASH_BRUSH_OUTLINE, STICK_ANGLE, TOOL_SCALE)
    return placed.canvas((0, 0))


def lash_brush():
    """A small fan brush for setting lashes; the tip is the middle of the fan."""
    svg, _ = _lash_brush_canvas()
    ink = palette.tone(palette.INK)
    for i in range(11):
        a = math.radians(-50 + i * 10)
        x0, y0 = 30, 0
        x1, y1 = x0 - math.cos(a) * 32, y0 + math.sin(a) * 30
        svg.path(f"M{x0} {y0} L{x1:.1f} {y1:.1f}", stroke=ink.base if i % 2 else ink.light, stroke_width=3,
                 stroke_linecap="round")
    svg.rect(26, -6, 26, 12, _gold(svg, 6), rx=3)
    _handle(svg, 50, 230, 6, palette.LILAC)
    svg.close()
    return svg


def lash_brush_cap():
    """The clear cap over the fan."""
    svg, _ = _lash_brush_canvas()
    svg.path("M-16 -26 L44 -12 L44 12 L-16 26 Q-26 0 -16 -26Z", palette.WHITE, opacity=0.55)
    svg.path("M-16 -26 L44 -12 L44 12 L-16 26 Q-26 0 -16 -26Z", stroke=palette.LILAC, stroke_width=2.5)
    svg.path("M-10 -16 L36 -8", stroke=palette.WHITE, stroke_width=3, stroke_linecap="round", opacity=0.9)
    svg.close()
    return svg


# --- the mascara wand ------------------------------------------------------------------

WAND_OUTLINE = [(-60, -30), (330, -30), (330, 30), (-60, 30)]


def _wand_canvas():
    placed = Placed(WAND_OUTLINE, STICK_ANGLE, TOOL_SCALE)
    return placed.canvas((0, 0))


def mascara_wand():
    """The wand: a thin rod and the cap it screws into; the tip is the middle of the
    bristles (which are a picture of their own)."""
    svg, _ = _wand_canvas()
    svg.rect(0, -2.5, 150, 5, _metal(svg, 2.5), rx=2)
    cap = palette.tone(palette.INK)
    svg.rect(150, -20, 180, 40, svg.linear([(0, cap.dark), (0.3, cap.light), (0.6, cap.base), (1, cap.dark)], 0, -20, 0, 20), rx=10)
    svg.rect(150, -21, 16, 42, _gold(svg, 21), rx=3)
    svg.rect(175, -12, 130, 3, palette.WHITE, opacity=0.35, rx=1.5)
    svg.close()
    return svg


def mascara_bristles(colour=None):
    """The spiral bristles: in greys for each mascara's tint, or in one mascara's colour."""
    svg, _ = _wand_canvas()
    core, odd, even = (TINT_DARK, TINT_MID, TINT_LIGHT) if colour is None else (
        palette.darker(colour, 0.2), colour, palette.lighter(colour, 0.2))
    svg.rect(-6, -2, 62, 4, core, rx=2)
    for i in range(14):
        x = -4 + i * 4.4
        h = 13 * math.sin(math.pi * (i + 1) / 15) + 4
        svg.path(f"M{x:.1f} {-h:.1f} L{x + 2:.1f} {h:.1f}", stroke=odd if i % 2 else even, stroke_width=3,
                 stroke_linecap="round")
    svg.close()
    return svg


def mascara_tube():
    """The tube the wand comes out of, drawn over the bristles and rod."""
    svg, _ = _wand_canvas()
    body = palette.tone(palette.DEEP_ROSE)
    svg.rect(-52, -26, 202, 52, svg.linear([(0, body.dark), (0.3, body.light), (0.6, body.base), (1, body.dark)], 0, -26, 0, 26),
             rx=24)
    svg.rect(122, -27, 28, 54, _gold(svg, 27), rx=5)
    svg.rect(-32, -15, 140, 4, palette.WHITE, opacity=0.45, rx=2)
    svg.circle(-20, 6, 5, palette.WHITE, opacity=0.25)
    svg.close()
    return svg

"""The skin-care tools. Each is a small rig like the makeup tools (makeup_tools.Rig): its
parts share one canvas whose pivot is the working point, so they stack with no offsets and
the clips in resources/Anim/ move them from that pose. "change_color" parts are drawn in
the light tintable greys so the game's tint gives them the level's colour."""

from . import palette
from .makeup_tools import TINT, Rig, _bristles, _ferrule, _handle
from .shapes import smooth
from .svg import num

JAR = palette.tone("#9FD8C6", "#D4F1E7", "#5FA893")
MOIST_JAR = palette.tone("#F3D9B1", "#FBEBD2", "#C9A577")  # the moisturiser's jar

# The mask jar: its centre is the pivot; the cream shows in its open top.
MASK_JAR_RIG = Rig(-1.15, -0.95, 1.15, 1.35)
# The mask brush: a wide flat brush, the middle of the bristle ends is the pivot.
MASK_BRUSH_RIG = Rig(-0.5, -2.2, 2.6, 0.9)


def _jar_body(svg, w, h, tone):
    svg.path(f"M{num(-w / 2)} {num(-h * 0.1)} L{num(-w * 0.46)} {num(h * 0.5)} Q0 {num(h * 0.62)} {num(w * 0.46)} "
             f"{num(h * 0.5)} L{num(w / 2)} {num(-h * 0.1)}Z",
             svg.linear([(0, tone.dark), (0.3, tone.light), (0.65, tone.base), (1, tone.dark)], -w / 2, 0, w / 2, 0))
    svg.ellipse(0, -h * 0.1, w / 2, h * 0.16, tone.dark)
    svg.rect(-w * 0.3, h * 0.12, w * 0.6, h * 0.2, palette.WHITE, rx=8, opacity=0.85)
    svg.rect(-w * 0.2, h * 0.19, w * 0.4, h * 0.05, tone.base, rx=3)


def mask_jar(tone=JAR):
    """The open jar with the cream in it (the mask's, or in `tone` another cream's)."""
    r = MASK_JAR_RIG
    svg = r.part()
    r.at(svg, 0, -0.1)
    w, h = 190, 150
    _jar_body(svg, w, h, tone)
    svg.ellipse(0, -h * 0.1, w * 0.44, h * 0.12, svg.radial([(0, "#F4FFFA"), (1, "#B9E6D5")], -10, -h * 0.14, w * 0.45))
    svg.path(f"M-30 {num(-h * 0.12)} q18 -14 34 0 q12 10 26 -2", stroke=palette.WHITE, stroke_width=5, opacity=0.8,
             stroke_linecap="round")
    svg.close()
    return svg


def mask_jar_lid():
    r = MASK_JAR_RIG
    svg = r.part()
    r.at(svg, 0, 0.05)
    w, h = 200, 60
    t = palette.tone(palette.ROSE)
    svg.rect(-w / 2, -h * 0.6, w, h * 0.75, svg.linear([(0, palette.DEEP_ROSE), (0.3, t.light), (0.7, t.base),
                                                       (1, palette.DEEP_ROSE)], -w / 2, 0, w / 2, 0), rx=12)
    svg.ellipse(0, -h * 0.6, w / 2, h * 0.22, t.light)
    svg.ellipse(-w * 0.15, -h * 0.65, w * 0.18, h * 0.06, palette.WHITE, opacity=0.6)
    svg.close()
    return svg


def mask_brush():
    """The handle and ferrule of the flat mask brush, resting tip down-left."""
    r = MASK_BRUSH_RIG
    svg = r.part()
    r.tool(svg)
    _ferrule(svg, 44, 30, 17)
    _handle(svg, 72, 300, 12, 7, palette.tone(palette.MINT, "#E3F6EF", "#86C4AE"))
    svg.close()
    return svg


def mask_brush_bristles():
    """The flat bristles, white."""
    r = MASK_BRUSH_RIG
    svg = r.part()
    r.tool(svg)
    _bristles(svg, 46, 22, palette.tone("#F6F6F6", "#FFFFFF", "#CFCFCF"), fluffy=False)
    svg.close()
    return svg


def mask_brush_cream():
    """The cream on the bristle ends, tintable."""
    r = MASK_BRUSH_RIG
    svg = r.part()
    r.tool(svg)
    d = smooth([(0, -16), (14, -22), (26, -14), (30, 0), (26, 14), (14, 22), (0, 16), (-6, 0)], tension=0.8)
    svg.path(d, svg.linear([(0, TINT.light), (0.6, TINT.base), (1, TINT.dark)], 0, -20, 0, 20))
    svg.ellipse(10, -8, 8, 3, palette.WHITE, opacity=0.8)
    svg.close()
    return svg


SHOWER_RIG = Rig(-1.0, -1.3, 1.6, 1.0)


def shower():
    """A chrome shower head on its handle, the rose facing down-left at the pivot."""
    r = SHOWER_RIG
    svg = r.part()
    r.at(svg, 0, 0)
    m = palette.METAL
    svg.open(transform="rotate(-35)")
    svg.rect(40, -12, 110, 24, svg.linear([(0, m.dark), (0.5, m.light), (1, m.base)], 0, -12, 0, 12), rx=12)
    svg.ellipse(0, 0, 48, 34, svg.linear([(0, m.light), (0.6, m.base), (1, m.dark)], -48, -34, 48, 34))
    for x in (-24, -8, 8, 24):
        for y in (-14, 0, 14):
            svg.circle(x, y, 3, m.dark)
    svg.close()
    svg.close()
    return svg


def shower_spray():
    """The water from the shower head: fine streams and drops."""
    r = SHOWER_RIG
    svg = r.part()
    r.at(svg, 0, 0)
    for k in range(7):
        dx = -30 + k * 10
        svg.path(f"M{dx} 10 L{dx - 40 + k * 4} 110", stroke=palette.LIQUID.base, stroke_width=4, opacity=0.7, stroke_linecap="round")
        svg.circle(dx - 44 + k * 4, 118, 4, palette.LIQUID.light, opacity=0.9)
    svg.close()
    return svg


PICTURES = {
    "mask_jar": mask_jar, "mask_jar_lid": mask_jar_lid,
    "mask_brush": mask_brush, "mask_brush_bristles": mask_brush_bristles, "mask_brush_cream": mask_brush_cream,
}

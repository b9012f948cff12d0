"""A character drawn whole into another picture (story scenes, story-list cards): the same
layers the game stacks, placed by one transform, with an expression on top."""

import math

from . import eyes, face, hair, palette, skin
from .face import frame_for
from .shapes import sample_quad, tapered_stroke, drop
from .svg import Svg

# Expressions: how the face reads in a scene.
NEUTRAL, HAPPY, SHOCKED, SLEEPY, HOPEFUL = "neutral", "happy", "shocked", "sleepy", "hopeful"


def _centred(svg, sprite, f, point):
    """Embeds a small sprite (its canvas centre on `point`, units) into a frame-sized picture."""
    x, y = f.pt(point)
    svg.embed(sprite, f"translate({x - sprite.width / 2:.1f} {y - sprite.height / 2:.1f})")


# How far her skin care has come.
BEFORE, PORES, CLEAN = "before", "pores", "clean"


def character_picture(ch, expression=NEUTRAL, skin_care=BEFORE, iris=None, face_makeup=(), eye_makeup=()):
    """The whole character in its own frame (900 x 1400 for the usual proportions):
    BEFORE shows the skin problems the level starts with, PORES her skin with only the
    blackheads left, CLEAN her finished skin; `iris` is a lens colour she wears instead of
    her own. `face_makeup` and `eye_makeup` are pictures with the point (units) their
    centre goes to, worn on the skin and over the lids."""
    before = skin_care == BEFORE
    f = frame_for(ch)
    svg = Svg(f.width, f.height)
    for layer in (face.hair_back(ch), face.neck_shirt(ch), face.face_base(ch)):
        svg.embed(layer, "translate(0 0)")
    if before:
        for _, point in ch.pimples:
            _centred(svg, skin.pimple_pus(), f, point)
    if skin_care == CLEAN:
        svg.embed(face.face_clean_glow(ch), "translate(0 0)")
    else:
        svg.embed(skin.nose_blackheads(ch), "translate(0 0)")
    for picture, point in face_makeup:
        _centred(svg, picture, f, point)
    if expression == SLEEPY:
        for side in ("left", "right"):
            svg.embed(eyes.eye_closed(ch, side), "translate(0 0)")
    else:
        for side in ("left", "right"):
            svg.embed(eyes.eye_white(ch, side), "translate(0 0)")
        # Wide eyes look straight out; the others glance a little towards the middle.
        for side in ("left", "right"):
            cx, cy = ch.eye_center(side)
            look = 0.0 if expression == SHOCKED else (0.06 if side == "left" else -0.06)
            _centred(svg, eyes.iris(ch, iris or ch.iris), f, (cx + look, cy - 0.02))
        for side in ("left", "right"):
            svg.embed(eyes.eye_lid(ch, side), "translate(0 0)")
    for picture, point in eye_makeup:
        _centred(svg, picture, f, point)
    svg.embed(hair.brows(ch), "translate(0 0)")
    if before and ch.nose_hairs:
        for side in ("left", "right"):
            _centred(svg, skin.nose_hair(ch, side), f, ch.nostril(side))
    _expression(svg, f, ch, expression)
    svg.embed(hair.hair_front(ch), "translate(0 0)")
    return svg


def _expression(svg, f, ch, expression):
    p = ch.proportions
    mx, my = p.mouth_center
    lips = palette.LIPS
    if expression in (HAPPY, HOPEFUL):
        # A smile over the tired mouth: the skin patch hides it, the curve replaces it.
        w = p.mouth_width / 2 * (1.1 if expression == HAPPY else 0.95)
        svg.ellipse(f.x(mx), f.y(my - 0.05), f.s(w * 1.05), f.s(0.3),
                    svg.radial([(0, ch.skin.base), (0.75, ch.skin.base), (1, ch.skin.base, 0)], f.x(mx), f.y(my - 0.05),
                               f.s(w * 1.05), f.s(0.3)))
        lift = 0.22 if expression == HAPPY else 0.12
        P = lambda x, y: f"{f.x(mx + x):.1f} {f.y(my + y):.1f}"
        if expression == HAPPY:
            mouth = f"M{P(-w, lift * 0.6)} Q{P(0, -0.42)} {P(w, lift * 0.6)} Q{P(0, -0.05)} {P(-w, lift * 0.6)}Z"
            svg.path(mouth, palette.darker(lips.dark, 0.35))
            svg.path(f"M{P(-w * 0.55, -0.13)} Q{P(0, -0.36)} {P(w * 0.55, -0.13)} Q{P(0, -0.2)} {P(-w * 0.55, -0.13)}Z",
                     lips.light)
        line = sample_quad(f.pt((mx - w, my + lift * 0.6)), f.pt((mx, my - 0.18)), f.pt((mx + w, my + lift * 0.6)), 16)
        svg.path(tapered_stroke(line, lambda t: 3 + 4 * math.sin(math.pi * t)), lips.dark)
        for side in (-1, 1):
            c = (side * p.cheek_dx, p.cheek_y + 0.1)
            svg.ellipse(f.x(c[0]), f.y(c[1]), f.s(0.8), f.s(0.5),
                        svg.radial([(0, palette.BLUSH, 0.35), (1, palette.BLUSH, 0)], *f.pt(c), f.s(0.8), f.s(0.5)))
    elif expression == SHOCKED:
        svg.ellipse(f.x(mx), f.y(my - 0.12), f.s(0.3), f.s(0.36), palette.darker(lips.dark, 0.45))
        svg.ellipse(f.x(mx), f.y(my - 0.3), f.s(0.18), f.s(0.12), lips.light, opacity=0.8)
        svg.ellipse(f.x(mx), f.y(my - 0.12), f.s(0.3), f.s(0.36), "none", stroke=lips.base, stroke_width=8)
        # A drop of sweat at the temple.
        sx, sy = f.pt((p.face_size[0] / 2 - 0.55, 2.1))
        svg.path(drop(sx, sy + 34, 26, 52), svg.linear([(0, palette.WHITE), (1, palette.LIQUID.base)], 0, sy - 18, 0, sy + 34))
        svg.path(drop(sx, sy + 34, 26, 52), stroke=palette.LIQUID.dark, stroke_width=2.5, opacity=0.6)
    elif expression == SLEEPY:
        # A small open yawn and a heavy droop of the brows is enough; the zzz is the scene's.
        svg.ellipse(f.x(mx), f.y(my - 0.1), f.s(0.2), f.s(0.16), palette.darker(lips.dark, 0.4), opacity=0.9)


def place(scene, picture, centre_x, top, scale):
    """Embeds a character picture into a scene: its frame's top edge at `top`, its middle at
    `centre_x` (scene pixels), scaled."""
    scene.embed(picture, f"translate({centre_x - picture.width * scale / 2:.1f} {top:.1f}) scale({scale:.4f})")


def face_icon(ch, skin_care=BEFORE, iris=None, expression=NEUTRAL, face_makeup=(), eye_makeup=()):
    """A close-up of the face on a clear square (250 px), for the step-done panel's
    progress pictures."""
    size = 250
    svg = Svg(size, size)
    place(svg, character_picture(ch, expression, skin_care, iris, face_makeup, eye_makeup), size / 2, -12, 0.255)
    return svg

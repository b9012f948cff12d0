"""A character with stubble, untidy brows and sparse lashes drawn whole at one stage of her
makeover (for the progress pictures and the story scenes): as she comes in, shaved, with
new brows, and with false lashes and mascara."""

from dataclasses import dataclass

from . import beard, brows_lashes_art, eyes, face, hair, portrait
from .face import frame_for
from .svg import Svg


@dataclass(frozen=True)
class Stage:
    shaved: bool = False
    new_brows: str = ""      # a brow shape's name, or "" for her own untidy brows
    lashes: str = ""         # a lash set's name, or "" for her own sparse lashes
    mascara: str = ""        # a mascara colour, or ""
    expression: str = portrait.NEUTRAL


BEFORE = Stage()


def _shape(name):
    return next(s for s in brows_lashes_art.BROW_SHAPES if s.name == name)


def _lash_set(name):
    return next(l for l in brows_lashes_art.LASH_SETS if l.name == name)


def _flipped(svg, picture, f, point):
    """A right-eye picture mirrored onto the left eye."""
    x, y = f.pt(point)
    svg.embed(picture, f"translate({x + picture.width / 2:.1f} {y - picture.height / 2:.1f}) scale(-1 1)")


def character_picture(ch, stage=BEFORE, mascara_colour=None):
    f = frame_for(ch)
    svg = Svg(f.width, f.height)
    for layer in (face.hair_back(ch), face.neck_shirt(ch), face.face_base(ch)):
        svg.embed(layer, "translate(0 0)")
    if not stage.shaved and ch.stubble:
        svg.embed(beard.stubble(ch), "translate(0 0)")
    sleepy = stage.expression == portrait.SLEEPY
    for side in ("left", "right"):
        if sleepy:
            svg.embed(eyes.eye_closed(ch, side), "translate(0 0)")
            continue
        svg.embed(eyes.eye_white(ch, side), "translate(0 0)")
        cx, cy = ch.eye_center(side)
        portrait._centred(svg, eyes.iris(ch, ch.iris), f, (cx + (0.06 if side == "left" else -0.06), cy - 0.02))
        svg.embed(eyes.eye_lid(ch, side), "translate(0 0)")
        centre = brows_lashes_art.eye_centre(ch, side)
        if stage.lashes:
            strip = brows_lashes_art.lash_strip(ch, _lash_set(stage.lashes))
            if side == "right":
                portrait._centred(svg, strip, f, centre)
            else:
                _flipped(svg, strip, f, centre)
        elif not ch.lashes_on_lids:
            portrait._centred(svg, brows_lashes_art.sparse_lashes(ch, side), f, centre)
        if stage.mascara and mascara_colour:
            portrait._centred(svg, brows_lashes_art.mascara(ch, mascara_colour, side, closed=False), f, centre)
    for side in ("left", "right"):
        centre = brows_lashes_art.brow_centre(ch, side)
        if stage.new_brows:
            portrait._centred(svg, brows_lashes_art.new_brow(ch, _shape(stage.new_brows), side), f, centre)
        else:
            portrait._centred(svg, brows_lashes_art.untidy_brow(ch, side), f, centre)
    portrait._expression(svg, f, ch, stage.expression)
    svg.embed(hair.hair_front(ch), "translate(0 0)")
    return svg


def face_icon(ch, stage=BEFORE, mascara_colour=None):
    """A close-up of the face on a clear square (250 px), like the other progress pictures."""
    size = 250
    svg = Svg(size, size)
    portrait.place(svg, character_picture(ch, stage, mascara_colour), size / 2, -12, 0.255)
    return svg

"""The numbers that place a character's parts: one definition read both by the drawing
code and by the layout file the game reads, so the two can never disagree.

All positions are world units relative to the centre of the character frame, y up.
"Left" and "right" are the sides of the screen (left is x < 0)."""

from dataclasses import dataclass, field
from typing import Tuple

from . import palette
from .shapes import PIXELS_PER_UNIT

# Colours of the contact-lens picks (the eye's own colour is set per character).
LENS_COLOURS = ["blue", "green", "violet", "hazel"]

Point = Tuple[float, float]


@dataclass(frozen=True)
class Proportions:
    """Shape of a head in the frame; every character is drawn from one of these."""
    frame_size: Point = (9.0, 14.0)
    face_center: Point = (0.0, 1.2)
    face_size: Point = (6.9, 8.6)  # about 4:5, the face filling most of the screen width
    eye_dx: float = 1.52  # eye centres sit at x = ±eye_dx
    eye_y: float = 0.95
    eye_size: Point = (1.52, 0.9)
    iris_diameter: float = 0.66
    brow_y: float = 1.98
    nose_tip: Point = (0.0, -0.3)
    nostril_dx: float = 0.2
    nostril_y: float = -0.52
    mouth_center: Point = (0.0, -1.6)
    mouth_width: float = 1.1
    ear_y: float = 0.45
    neck_width: float = 1.66
    cheek_dx: float = 2.05
    cheek_y: float = -0.6
    jaw: float = 0.0  # 0: a soft small chin; up to 1: a broad, squarer jaw


@dataclass(frozen=True)
class NoseStrip:
    """The adhesive strip: a bow shape, wide wings on each side of the nose joined by a
    narrower band across it."""
    center: Point = (0.0, -0.24)
    width: float = 2.1
    wing_height: float = 0.98
    waist_height: float = 0.66


@dataclass(frozen=True)
class Character:
    name: str
    skin: palette.Tone
    hair: palette.Tone
    iris: str
    proportions: Proportions
    pimples: Tuple[Tuple[str, Point], ...]
    talk_point: Point
    nose_strip: NoseStrip = field(default_factory=NoseStrip)
    seed: int = 1
    hair_style: str = "fringe"  # "fringe" (long, side-swept) or "bob" (chin length, blunt bangs)
    brow_style: str = "bushy"   # "bushy" (untidy, stray hairs) or "neat"
    nose_hairs: bool = True
    lenses: Tuple[str, ...] = tuple(LENS_COLOURS)  # the lens picks offered to this character
    shirt: palette.Tone = palette.SHIRT
    lips: palette.Tone = palette.LIPS
    lashes: int = 3  # lashes drawn on each open lid
    top_layer: bool = False  # her top is a layer of its own (a shirt can replace it), not part of the neck's
    lashes_on_lids: bool = True  # False: the lids are drawn bare, the lashes are layers of their own
    stubble: bool = False         # fine stubble on the upper lip, chin and jaw

    # Derived points, in world units.
    def eye_center(self, side):
        p = self.proportions
        return (-p.eye_dx if side == "left" else p.eye_dx, p.eye_y)

    def nostril(self, side):
        p = self.proportions
        return (-p.nostril_dx if side == "left" else p.nostril_dx, p.nostril_y)

    def pupil_travel(self):
        """Largest pupil offset that keeps most of the iris inside the eye opening (the
        lids cover what slides past the edge)."""
        p = self.proportions
        max_x = p.eye_size[0] / 2 - p.iris_diameter / 2 - 0.22
        max_y = 0.06
        return round(max_x, 3), max_y


# Back to front. Full-frame layers share the frame's size and centre; the others are
# small sprites whose centre goes to the listed point.
FULL_FRAME_BACK = ["hair_back", "neck_shirt", "face_base"]
FULL_FRAME_BACK_TOP = ["hair_back", "neck", "top", "face_base"]  # with the top as a layer of its own
FULL_FRAME_SKIN = ["nose_blackheads", "nose_strip", "face_clean_glow"]
FULL_FRAME_EYES = ["eye_white_left", "eye_white_right"]
FULL_FRAME_LIDS = ["eye_lid_left", "eye_lid_right", "eye_closed_left", "eye_closed_right", "brows"]

PIMPLE_STATES = ["pimple_healed", "pimple_pus", "pimple_open", "pimple_pus_anim", "pimple_pus_end"]


def _pt(p):
    return [round(p[0], 3), round(p[1], 3)]


def layout(ch: Character):
    """The layout file's content for one character."""
    p = ch.proportions
    max_x, max_y = ch.pupil_travel()
    base = f"Sprites/Character/{ch.name}"

    def entry(name, pos, full):
        return {"name": name, "sprite": f"{base}/{name}.svg", "position": _pt(pos), "fullFrame": full}

    layers = [entry(n, (0, 0), True) for n in (FULL_FRAME_BACK_TOP if ch.top_layer else FULL_FRAME_BACK)]
    layers.append({"name": "pimples", "sprites": [f"Sprites/Character/acne/{s}.svg" for s in PIMPLE_STATES],
                   "positions": "pimples"})
    layers += [entry(n, (0, 0), True) for n in FULL_FRAME_SKIN + FULL_FRAME_EYES]
    for side in ("left", "right"):
        layers.append({"name": f"iris_{side}", "sprite": f"{base}/iris_{ch.iris}.svg",
                       "position": _pt(ch.eye_center(side)), "fullFrame": False})
    layers += [entry(n, (0, 0), True) for n in FULL_FRAME_LIDS]
    if ch.nose_hairs:
        layers += [entry(f"nose_hair_{side}", ch.nostril(side), False) for side in ("left", "right")]
    layers.append(entry("hair_front", (0, 0), True))
    return {
        "character": ch.name,
        "units": "world units, 100 px each, relative to the character frame centre, y up; "
                 "left/right are screen sides (left is x < 0)",
        "frame": {"size": list(p.frame_size),
                  "sizePx": [int(p.frame_size[0] * PIXELS_PER_UNIT), int(p.frame_size[1] * PIXELS_PER_UNIT)],
                  "pivot": [0.5, 0.5]},
        "layersBackToFront": layers,
        "face": {"center": _pt(p.face_center), "size": list(p.face_size)},
        "eyes": {
            "left": {"center": _pt(ch.eye_center("left"))},
            "right": {"center": _pt(ch.eye_center("right"))},
            "size": list(p.eye_size),
            "irisDiameter": p.iris_diameter,
            "iris": f"{base}/iris_{ch.iris}.svg",
            "lensIris": {c: f"{base}/iris_{c}.svg" for c in ch.lenses},
            "maxX": max_x,
            "maxY": max_y,
            "ratio": 8,
        },
        "brows": {"y": p.brow_y},
        "nose": {"center": _pt(p.nose_tip)},
        "noseStrip": {"center": _pt(ch.nose_strip.center),
                      "size": [ch.nose_strip.width, ch.nose_strip.wing_height]},
        "nostrils": {"left": _pt(ch.nostril("left")), "right": _pt(ch.nostril("right"))},
        "mouth": {"center": _pt(p.mouth_center)},
        "pimples": [{"name": name, "position": _pt(pos)} for name, pos in ch.pimples],
        "posTalk": _pt(ch.talk_point),
    }

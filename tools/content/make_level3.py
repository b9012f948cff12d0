#!/usr/bin/env python3
"""Writes story level three's data from the numbers its pictures are drawn from: the
character template (Characters/Girl03.json), the level folder SO_DATA/3 (the script,
the option lists, the brow colours, the position tables of the brows, lashes and mascara,
and the progress pictures), and her story: its scenes, its story-list picture and the story
template (Story/Story3). Run: python3 tools/content/make_level3.py
(her end-screen model comes from make_model.py Characters/Girl03 Model/Model_3)."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source folder free of caches

from artkit import brows_lashes_art, jsonfile, makeup_clips, story_3  # noqa: E402
from artkit.story_template import scene_picture, story_template  # noqa: E402
from girl_03 import GIRL_03  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
RES = os.path.join(ROOT, "resources")
LEVEL = 3
CH = GIRL_03
ART = f"Sprites/Character/{CH.name}"

STEPS = [["ShaveFoam"], ["Razor", "BrushEyebrow"], ["EyeLash", "Mascara"]]


def write_json(rel, data):
    jsonfile.write_json(os.path.join(RES, rel), data)


def pt(p, z=None):
    out = [round(p[0], 3), round(p[1], 3)]
    return out + [z] if z is not None else out


def sprite(path, layer, order, alpha=None, flip=False):
    c = {"type": "SpriteRenderer", "sortingLayer": layer, "sortingOrder": order}
    if path:
        c["sprite"] = path
    if alpha is not None:
        c["color"] = [1, 1, 1, alpha]
    if flip:
        c["flipX"] = True
    return c


def hint(scale=0.55, order=40):
    return {"name": "Hint", "active": False, "scale": scale, "components": [
        sprite("Sprites/Effects/hint_ring.svg", "Eyes", order), {"type": "PulseScale", "scaleTo": 1.15, "time": 0.55}]}


def full(name, picture, layer, order, extra=None, alpha=None):
    node = {"name": name, "components": [sprite(f"{ART}/{picture}.svg", layer, order, alpha)]}
    if extra:
        node["components"] += extra
    return node


# --- the character ------------------------------------------------------------------

def side_of(side):
    return "right" if side == "right" else "left"


def iris(side):
    x, y = CH.eye_center(side)
    name = "IrisRight" if side == "right" else "IrisLeft"
    max_x, max_y = CH.pupil_travel()
    return {"name": name, "position": pt((x, y), 0), "components": [
        sprite(f"{ART}/iris_{CH.iris}.svg", "Eyes", 1), {"type": "CircleCollider2D", "radius": 0.3},
        {"type": "Eye", "maxX": max_x, "maxY": max_y, "ratio": 8, "suggest": f"Container/Art/Eyes/{name}/Hint",
         "isRight": side == "right"}], "children": [hint(order=20)]}


FIRST_LASHES = brows_lashes_art.LASH_SETS[0].name
FIRST_MASCARA = list(makeup_clips.MASCARA_COLOURS)[0]
FIRST_BROW = brows_lashes_art.BROW_SHAPES[0].name


def lid(side):
    """The open lid with the lashes of that eye under it (they close with it)."""
    cap = "Right" if side == "right" else "Left"
    x, y = CH.eye_center(side)
    path = f"Container/Art/Eyes/EyeLid{cap}/Lash{cap}"
    lashes = {"name": f"Lash{cap}", "position": pt((x, y), 0), "components": [
        {"type": "EyeLash", "eyeLash": f"{path}/Sparse", "eyeLashNew": f"{path}/Strip", "eyeLashBrush": f"{path}/Lashes",
         "suggest": f"{path}/Hint", "isRight": side == "right"},
        {"type": "CircleCollider2D", "radius": 0.38, "offset": [0, 0.12]}],
        "children": [
            {"name": "Sparse", "components": [sprite(f"{ART}/lashes_sparse_{side}.svg", "Eyes", 3)]},
            {"name": "Strip", "components": [sprite(f"{ART}/lash_{FIRST_LASHES}.svg", "Eyes", 4, 0, side == "left")]},
            {"name": "Lashes", "components": [sprite(f"{ART}/lash_{FIRST_LASHES}.svg", "Eyes", 5, 0, side == "left")]},
            hint()]}
    return {"name": f"EyeLid{cap}", "components": [sprite(f"{ART}/eye_lid_{side}.svg", "Eyes", 2), {"type": "EyeOpen"}],
            "children": [lashes]}


def closed(side):
    cap = "Right" if side == "right" else "Left"
    # Hidden at first: the closed-eye handle wakes it (so it hears the lash pick) and hides it.
    return {"name": f"EyeClosed{cap}", "active": False, "components": [
        sprite(f"{ART}/eye_closed_{side}.svg", "Eyes", 3),
        {"type": "EyeClose", "eyeLashClose": f"Container/Art/Eyes/EyesClosed/EyeClosed{cap}/Lashes", "isRight": side == "right"}],
        "children": [{"name": "Lashes", "position": pt(CH.eye_center(side), 0),
                      "components": [sprite(f"{ART}/lashes_sparse_closed_right.svg", "Eyes", 4, None, side == "left")]}]}


def mascara(side):
    cap = "Right" if side == "right" else "Left"
    x, y = CH.eye_center(side)
    path = f"Container/Art/Eyes/Mascaras/Mascara{cap}"
    return {"name": f"Mascara{cap}", "position": pt((x, y), 0), "components": [
        {"type": "Mascara", "open": f"{path}/Open", "close": f"{path}/Close", "suggest": f"{path}/Hint",
         "isRight": side == "right"},
        {"type": "CircleCollider2D", "radius": 0.42, "offset": [0, -0.12]}],
        "children": [
            {"name": "Open", "components": [sprite(f"{ART}/mascara_{FIRST_MASCARA}_{side}.svg", "Eyes", 6, 0)]},
            {"name": "Close", "components": [sprite(f"{ART}/mascara_{FIRST_MASCARA}_closed_{side}.svg", "Eyes", 6, 0)]},
            hint(0.7)]}


def brow(side):
    cap = "Right" if side == "right" else "Left"
    path = f"Container/Art/Brows/Brow{cap}"
    return {"name": f"Brow{cap}", "position": pt(brows_lashes_art.brow_centre(CH, side), 0), "components": [
        {"type": "Eyebrow", "_default": f"{path}/Default", "_new": f"{path}/New", "suggest": f"{path}/Hint",
         "isRight": side == "right"},
        {"type": "BoxCollider2D", "size": [1.8, 0.75]}],
        "children": [
            {"name": "Default", "components": [sprite(f"{ART}/brow_untidy_{side}.svg", "Eyes", 30)]},
            {"name": "New", "components": [sprite(f"{ART}/brow_{FIRST_BROW}_{side}.svg", "Eyes", 31, 0)]},
            {"name": "Hint", "active": False, "position": [0, 0.05, 0], "components": [
                sprite("Sprites/Effects/hint_ring.svg", "Eyes", 40), {"type": "PulseScale", "scaleTo": 1.12, "time": 0.55}],
             "scale": [1.3, 0.6, 1]}]}


def character():
    sides = ("right", "left")  # the right side first: the first eye framing shows it
    # The lash coordinator sits with the eye coordinator, above both lids' lashes.
    eyes = {"name": "Eyes", "components": [{"type": "EyeHandle", "winkSeed": CH.seed}, {"type": "EyeLashHandle"}], "children": [
        full("EyeWhiteLeft", "eye_white_left", "Eyes", 0), full("EyeWhiteRight", "eye_white_right", "Eyes", 0),
        iris("left"), iris("right"), lid("right"), lid("left"),
        {"name": "EyesClosed", "components": [{"type": "EyeCloseHandle"}], "children": [closed("right"), closed("left")]},
        {"name": "Mascaras", "components": [{"type": "MascaraHandle"}], "children": [mascara(s) for s in sides]},
    ]}
    art = {"name": "Art", "position": [0, 7, 0], "children": [
        full("HairBack", "hair_back", "Character", 0), full("NeckShirt", "neck_shirt", "Character", 1),
        full("FaceBase", "face_base", "Character", 2),
        {"name": "Beard", "components": [{"type": "Beard", "bot": "Container/Art/Beard/Foam", "beard": "Container/Art/Beard/Stubble"}],
         "children": [full("Stubble", "stubble", "Face", 0), full("Foam", "shaving_foam", "Face", 1, alpha=0)]},
        eyes,
        {"name": "Brows", "components": [{"type": "EyebrowHandle"}], "children": [brow(s) for s in sides]},
        full("HairFront", "hair_front", "Hair", 0),
        {"name": "PosTalk", "position": pt(CH.talk_point, 0)},
    ]}
    return {"name": "Girl03", "components": [
        {"type": "CharacterController", "stepsMakeUp": f"SO_DATA/{LEVEL}/StepsMakeUp", "container": "Container",
         "posTalk": "Container/Art/PosTalk"}], "children": [{"name": "Container", "children": [art]}]}


# --- the level data -----------------------------------------------------------------

def pick(icon, right, left):
    return {"icon": icon, "_dataRight": {"ListSprite": right}, "_dataLeft": {"ListSprite": left}}


def option_lists():
    brows = [pick(f"Sprites/Options/brow_{b.name}.svg", [f"{ART}/brow_{b.name}_right.svg"], [f"{ART}/brow_{b.name}_left.svg"])
             for b in brows_lashes_art.BROW_SHAPES]
    # Both eyes wear the right-side lash pictures (the left eye mirrors them): the strip on the
    # open eye, then the lashes on the closed lid.
    lashes = [pick(f"Sprites/Options/lash_{l.name}.svg", [f"{ART}/lash_{l.name}.svg", f"{ART}/lash_{l.name}_closed.svg"],
                   [f"{ART}/lash_{l.name}.svg", f"{ART}/lash_{l.name}_closed.svg"]) for l in brows_lashes_art.LASH_SETS]
    mascara = [pick(f"Sprites/Options/mascara_{m}.svg", [f"{ART}/mascara_{m}_right.svg", f"{ART}/mascara_{m}_closed_right.svg"],
                    [f"{ART}/mascara_{m}_left.svg", f"{ART}/mascara_{m}_closed_left.svg"]) for m in makeup_clips.MASCARA_COLOURS]
    return {"data": {"BrushEyebrow": {"typeOption": "BrushEyebrow", "_data": brows},
                     "EyeLash": {"typeOption": "EyeLash", "_data": lashes},
                     "Mascara": {"typeOption": "Mascara", "_data": mascara}}}


def table(points_of):
    """A position table: entry i for pick i on each side, its points from points_of(side, i)."""
    return {f"_data{'Right' if side == 'right' else 'Left'}": [{"ListPosLocals": [pt(p) for p in points_of(side, i)]}
                                                              for i in range(count)]
            for side, count in (("right", points_of.count), ("left", points_of.count))}


class Points:
    def __init__(self, count, fn):
        self.count, self.fn = count, fn

    def __call__(self, side, i):
        return self.fn(side, i)


# Small per-shape lifts of the new brows, units above the brow centre.
BROW_LIFT = {"soft_arch": 0.0, "straight": -0.03, "high_arch": 0.03, "feathered": 0.0}


def level_data():
    write_json(f"SO_DATA/{LEVEL}/StepsMakeUp.json", {"ListStepsMakeUp": [{"ListActions": a} for a in STEPS]})
    write_json(f"SO_DATA/{LEVEL}/DataOptionChar.json", option_lists())
    write_json(f"SO_DATA/{LEVEL}/Color/Eyebrow.json", {"ListColor": [b.colour for b in brows_lashes_art.BROW_SHAPES]})
    shapes = brows_lashes_art.BROW_SHAPES
    write_json(f"SO_DATA/{LEVEL}/PosLocal/Eyebrow.json",
               table(Points(len(shapes), lambda side, i: [(0, BROW_LIFT[shapes[i].name])])))
    # Lashes: point 0 places the strip on its eye (the lash object sits at the eye centre),
    # point 1 the lashes on the closed lid (in the closed eye's frame, so at the eye centre).
    write_json(f"SO_DATA/{LEVEL}/PosLocal/EyeLash.json",
               table(Points(len(brows_lashes_art.LASH_SETS), lambda side, i: [(0, brows_lashes_art.LASH_STRIP_LIFT),
                                                                             CH.eye_center(side)])))
    write_json(f"SO_DATA/{LEVEL}/PosLocal/Mascara.json",
               table(Points(len(makeup_clips.MASCARA_COLOURS), lambda side, i: [(0, 0), (0, 0)])))
    write_json(f"SO_DATA/{LEVEL}/DataIcon.json",
               {"ListIconProgress": [f"{ART}/progress_{i}.svg" for i in range(len(STEPS) + 1)]})


# --- the story ----------------------------------------------------------------------

STORY_SCENES = (story_3.story_3_scene_1, story_3.story_3_scene_2, story_3.story_3_scene_3)


def story():
    for n, make in enumerate(STORY_SCENES, 1):
        svg = make(CH)
        # Shown for a few seconds each: half the screen's pixels is plenty.
        svg.raster_size = (svg.width // 2, svg.height // 2)
        svg.save(os.path.join(RES, scene_picture(LEVEL, n)))
    story_3.frame_story_3(CH).save(os.path.join(RES, f"Sprites/Story/frame_story_{LEVEL}.svg"))
    write_json(f"Story/Story{LEVEL}.json", story_template(LEVEL, len(STORY_SCENES), "Story1"))


def main():
    write_json("Characters/Girl03.json", character())
    level_data()
    story()
    print("wrote Characters/Girl03.json, SO_DATA/3 and Story/Story3 with its pictures")


if __name__ == "__main__":
    main()

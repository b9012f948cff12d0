#!/usr/bin/env python3
"""Writes story level four: Ava's makeup pictures and their hints, the option pictures of
every pick, her character template, the level data (script, option lists, colours,
places, glitter, the special pick lists, progress pictures) and the hint templates.

Run from anywhere: python3 tools/content/make_level_4.py
(her own layers come from make_art.py, her end-screen model from
make_model.py Characters/Girl04 Model/Model_4). The output is committed.

The level is all makeup: contour and nose, then eye shadow and eyeliner, then blush,
lipstick and a face decoration. Among its picks: an eye shadow whose last stroke is the
thin liner brush's, one whose last stroke is glitter, and a blush pick without blush."""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

from artkit import makeup, makeup_options, portrait, story, story_4  # noqa: E402
from artkit.story_template import story_template as story_template_of  # noqa: E402
from artkit.makeup import CREASE, LID, OUTER, SHIMMER, WING  # noqa: E402
from girl_04 import GIRL_04 as CH  # noqa: E402

LEVEL = 4
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
RES = os.path.join(ROOT, "resources")
ART = f"Sprites/Character/{CH.name}"
SIDES = ("right", "left")  # the right eye is made up first

# Eye shadows: (name, strokes as (shape, colour), finish). "liner": the last stroke is the
# thin liner brush's; "glitter": glitter flies in instead of the last stroke.
SHADOWS = (
    ("rose_gold", ((LID, "#E9B79B"), (CREASE, "#C77B6B"), (OUTER, "#8C4752")), "plain"),
    ("smoky_plum", ((LID, "#B890BD"), (CREASE, "#7D4F87"), (WING, "#3D2347")), "liner"),
    ("golden_hour", ((LID, "#F1D08E"), (CREASE, "#C8944D"), (SHIMMER, "#FFF1C6")), "glitter"),
    ("peach_sunset", ((LID, "#F5B38F"), (OUTER, "#D65C78")), "plain"),
)
GLITTER_PICKS = {2: ("glitter_star_gold", "glitter_dot_gold", "glitter_dot_white", "glitter_star_pink")}
LINERS = (("classic_black", "#2A1A22", True), ("soft_brown", "#5E3B2C", False), ("plum", "#5B2A5F", True),
          ("midnight_blue", "#23355F", True))
BLUSHES = (("peach", "#F3967A", 0.0), ("rose", "#E7768D", 0.22), ("berry", "#C04C70", 0.08), ("none", None, 0.0))
LIPS = (("berry", "#B0385F"), ("coral", "#EC6C5B"), ("nude", "#C88877"), ("classic_red", "#C62439"), ("plum", "#7C2C56"))
DECORS = (("heart", (("heart", (2.35, 0.05)),)), ("stars", (("star", (2.45, 0.35)), ("star", (-2.25, -0.25)))),
          ("gems", (("gems", (-2.3, 0.5)),)), ("hearts", (("heart", (2.1, -0.5)), ("heart", (-2.1, -0.5)))))
CONTOUR = "#9A6548"
HIGHLIGHT = "#FFF3E2"


def pt(p):
    return [round(p[0], 3), round(p[1], 3)]


def write_json(rel, data, compact=False):
    path = os.path.join(RES, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=None if compact else 1)
        f.write("\n")
    return rel


def save(svg, rel):
    svg.save(os.path.join(RES, rel))
    return rel


# --- pictures ---------------------------------------------------------------------------

def shadow_sprite(i, k, side):
    return f"{ART}/makeup/shadow_{SHADOWS[i][0]}_{k + 1}_{side}.svg"


def pictures(out):
    for i, (name, strokes, _) in enumerate(SHADOWS):
        for side in SIDES:
            for k, (shape, colour) in enumerate(strokes):
                out.append(save(makeup.shadow_stroke(CH, side, shape, colour), shadow_sprite(i, k, side)))
        out.append(save(makeup_options.shadow_icon([c for _, c in strokes], SHADOWS[i][2]), f"Sprites/Options/shadow_{name}.svg"))
    for shape in (LID, CREASE, OUTER, WING, SHIMMER):
        for side in SIDES:
            out.append(save(makeup.shadow_hint(CH, side, shape), f"{ART}/hints/shadow_{shape}_{side}.svg"))
    for name, colour, wing in LINERS:
        for side in SIDES:
            for closed in (False, True):
                out.append(save(makeup.liner(CH, side, colour, closed, wing),
                                f"{ART}/makeup/liner_{name}_{'closed' if closed else 'open'}_{side}.svg"))
        out.append(save(makeup_options.liner_icon(colour, wing), f"Sprites/Options/liner_{name}.svg"))
    out.append(save(makeup.liner_hint(CH), f"{ART}/hints/liner.svg"))
    for name, colour, lift in BLUSHES:
        if colour:
            out.append(save(makeup.blush(CH, colour, lift), f"{ART}/makeup/blush_{name}.svg"))
        out.append(save(makeup_options.blush_icon(colour), f"Sprites/Options/blush_{name}.svg"))
    out.append(save(makeup.blush_hint(CH), f"{ART}/hints/blush.svg"))
    for name, colour in LIPS:
        for part in ("up", "under"):
            out.append(save(makeup.lip(CH, colour, part), f"{ART}/makeup/lip_{name}_{part}.svg"))
        out.append(save(makeup_options.lip_icon(colour), f"Sprites/Options/lip_{name}.svg"))
    for part in ("up", "under"):
        out.append(save(makeup.lip_hint(CH, part), f"{ART}/hints/lip_{part}.svg"))
    for kind in ("heart", "star", "gems"):
        out.append(save(makeup.decor(kind), f"Sprites/Character/decor/{kind}.svg"))
    for name, pieces in DECORS:
        out.append(save(makeup_options.decor_icon([k for k, _ in pieces]), f"Sprites/Options/decor_{name}.svg"))
    out.append(save(makeup.contour(CH, CONTOUR), f"{ART}/makeup/contour.svg"))
    out.append(save(makeup.nose_contour(CH, CONTOUR), f"{ART}/makeup/nose_contour.svg"))
    out.append(save(makeup.nose_highlight(CH, HIGHLIGHT), f"{ART}/makeup/nose_highlight.svg"))
    out.append(save(makeup.nose_hint(CH), f"{ART}/hints/nose.svg"))
    progress_pictures(out)


def progress_pictures(out):
    """Before, after the contour and nose, after the eyes, and the finished look."""
    contour = [(makeup.contour(CH, CONTOUR), CH.proportions.face_center),
               (makeup.nose_contour(CH, CONTOUR), makeup.nose_centre(CH)),
               (makeup.nose_highlight(CH, HIGHLIGHT), makeup.nose_centre(CH))]
    eyes = []
    for side in SIDES:
        for shape, colour in SHADOWS[0][1]:
            eyes.append((makeup.shadow_stroke(CH, side, shape, colour), CH.eye_center(side)))
        eyes.append((makeup.liner(CH, side, LINERS[0][1], False), CH.eye_center(side)))
    finish = [(makeup.blush(CH, BLUSHES[1][1], BLUSHES[1][2]), makeup.cheeks_centre(CH)),
              (makeup.lip(CH, LIPS[0][1], "up"), CH.proportions.mouth_center),
              (makeup.lip(CH, LIPS[0][1], "under"), CH.proportions.mouth_center)]
    stages = (([], []), (contour, []), (contour, eyes), (contour + finish, eyes))
    for n, (face, eye) in enumerate(stages):
        expression = portrait.HAPPY if n == 3 else portrait.NEUTRAL
        out.append(save(portrait.face_icon(CH, portrait.CLEAN if n else portrait.BEFORE, expression=expression,
                                           face_makeup=face, eye_makeup=eye), f"{ART}/progress_{n}.svg"))


# --- level data -------------------------------------------------------------------------

def option_list(kind, picks, icon_of):
    return {"typeOption": kind, "_data": [dict(icon=icon_of(i), **sides) for i, sides in enumerate(picks)]}


def sides(right, left=None):
    return {"_dataRight": {"ListSprite": right}, "_dataLeft": {"ListSprite": right if left is None else left}}


def level_data(out):
    d = f"SO_DATA/{LEVEL}"
    out.append(write_json(f"{d}/StepsMakeUp", {"ListStepsMakeUp": [
        {"ListActions": ["BrushFaceContour", "BrushNoseContour"]},
        {"ListActions": ["BrushEyeShadow", "BrushEyeLiner"]},
        {"ListActions": ["FaceBlush", "Lip", "FaceDecor"]}]}))
    shadows = [sides([shadow_sprite(i, k, "right") for k in range(len(s[1]))], [shadow_sprite(i, k, "left") for k in range(len(s[1]))])
               for i, s in enumerate(SHADOWS)]
    liners = [sides([f"{ART}/makeup/liner_{n}_open_right.svg", f"{ART}/makeup/liner_{n}_closed_right.svg"],
                    [f"{ART}/makeup/liner_{n}_open_left.svg", f"{ART}/makeup/liner_{n}_closed_left.svg"]) for n, _, _ in LINERS]
    blushes = [sides([f"{ART}/makeup/blush_{n}.svg"] if c else [], []) for n, c, _ in BLUSHES]
    lips = [sides([f"{ART}/makeup/lip_{n}_up.svg", f"{ART}/makeup/lip_{n}_under.svg"], []) for n, _ in LIPS]
    decors = [sides([f"Sprites/Character/decor/{k}.svg" for k, _ in pieces], []) for _, pieces in DECORS]
    out.append(write_json(f"{d}/DataOptionChar", {"data": {
        "BrushEyeShadow": option_list("BrushEyeShadow", shadows, lambda i: f"Sprites/Options/shadow_{SHADOWS[i][0]}.svg"),
        "BrushEyeLiner": option_list("BrushEyeLiner", liners, lambda i: f"Sprites/Options/liner_{LINERS[i][0]}.svg"),
        "FaceBlush": option_list("FaceBlush", blushes, lambda i: f"Sprites/Options/blush_{BLUSHES[i][0]}.svg"),
        "Lip": option_list("Lip", lips, lambda i: f"Sprites/Options/lip_{LIPS[i][0]}.svg"),
        "FaceDecor": option_list("FaceDecor", decors, lambda i: f"Sprites/Options/decor_{DECORS[i][0]}.svg"),
    }}))
    out.append(write_json(f"{d}/DataIcon", {"ListIconProgress": [f"{ART}/progress_{n}.svg" for n in range(4)]}))
    # The brush's colour of every stroke, first eye then second.
    for i, (_, strokes, _) in enumerate(SHADOWS):
        out.append(write_json(f"{d}/Color/EyeShadow/{i}", {"ListColor": [c for _, c in strokes] * 2}))
    out.append(write_json(f"{d}/Color/FaceBlush", {"ListColor": [c or "#FFFFFF" for _, c, _ in BLUSHES]}))
    out.append(write_json(f"{d}/Color/FaceContour", {"ListColor": [CONTOUR]}))
    out.append(write_json(f"{d}/Color/Lip", {"ListColor": [c for _, c in LIPS]}))

    eye = lambda side: pt(CH.eye_center(side))
    per_side = lambda side, count_of, n: [{"ListPosLocals": [eye(side)] * count_of(i)} for i in range(n)]
    out.append(write_json(f"{d}/PosLocal/EyeShadow", {
        "_dataRight": per_side("right", lambda i: len(SHADOWS[i][1]), len(SHADOWS)),
        "_dataLeft": per_side("left", lambda i: len(SHADOWS[i][1]), len(SHADOWS))}))
    out.append(write_json(f"{d}/PosLocal/EyeLiner", {
        "_dataRight": per_side("right", lambda i: 2, len(LINERS)), "_dataLeft": per_side("left", lambda i: 2, len(LINERS))}))
    out.append(write_json(f"{d}/PosLocal/FaceBlush", {
        "_dataRight": [{"ListPosLocals": [pt(makeup.cheeks_centre(CH))]} for _ in BLUSHES], "_dataLeft": []}))
    out.append(write_json(f"{d}/PosLocal/FaceDecor", {
        "_dataRight": [{"ListPosLocals": [pt(p) for _, p in pieces]} for _, pieces in DECORS], "_dataLeft": []}))
    # No false lashes on this level; the closed eyes still read the table.
    out.append(write_json(f"{d}/PosLocal/EyeLash", {"_dataRight": [], "_dataLeft": []}))

    out.append(write_json(f"{d}/DataDiff/EyeShadow",
                          {"_dataDiffMakeUp": [i for i, s in enumerate(SHADOWS) if s[2] == "liner"]}))
    out.append(write_json(f"{d}/DataDiff/EyeShadowPurl",
                          {"_dataDiffMakeUp": [i for i, s in enumerate(SHADOWS) if s[2] == "glitter"]}))
    for i, pieces in GLITTER_PICKS.items():
        table = {}
        for side in SIDES:
            points = makeup.glitter_points(CH, side)
            table["dataRight" if side == "right" else "dataLeft"] = [
                {"spritePurl": f"Sprites/Effects/{pieces[j % len(pieces)]}.svg", "posPurl": p} for j, p in enumerate(points)]
        out.append(write_json(f"{d}/DataPurl/{i}", table))


def hint(sprite, layer, order, pulse=1.04):
    return {"name": "Hint", "components": [
        {"type": "SpriteRenderer", "sprite": sprite, "sortingLayer": layer, "sortingOrder": order},
        {"type": "PulseScale", "scaleTo": pulse, "time": 0.6}]}


def hint_templates(out):
    for i, (_, strokes, _) in enumerate(SHADOWS):
        for side in SIDES:
            for k, (shape, _) in enumerate(strokes):
                rel = f"Suggest/{LEVEL}/EyeShadow{side.capitalize()}/{i + 1}/{k + 1}"
                out.append(write_json(rel, hint(f"{ART}/hints/shadow_{shape}_{side}.svg", "Eyes", 9)))
    for i in range(len(LINERS)):
        # One template per pick serves both eyes (it sits on each closed-lid liner), so the
        # outline is the same either way round.
        out.append(write_json(f"Suggest/{LEVEL}/EyeLiner/{i + 1}", hint(f"{ART}/hints/liner.svg", "Eyes", 9)))


# --- the character ----------------------------------------------------------------------

def renderer(sprite, layer, order, clear=False):
    r = {"type": "SpriteRenderer", "sortingLayer": layer, "sortingOrder": order}
    if sprite:
        r["sprite"] = sprite
    if clear:
        r["color"] = [1, 1, 1, 0]
    return r


def obj(name, *components, position=None, children=None, active=True, scale=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = pt(position) + [0]
    if scale is not None:
        o["scale"] = scale
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = children
    return o


def layer(name, sprite, layer_name, order):
    return obj(name, renderer(f"{ART}/{sprite}.svg", layer_name, order))


def eyes_group():
    base = "Container/Art/Eyes"
    kids = [layer(f"EyeWhite{s.capitalize()}", f"eye_white_{s}", "Eyes", 0) for s in ("left", "right")]
    for s in ("left", "right"):
        S = s.capitalize()
        kids.append(obj(f"Iris{S}", renderer(f"{ART}/iris_{CH.iris}.svg", "Eyes", 1), {"type": "CircleCollider2D", "radius": 0.3},
                        {"type": "Eye", "maxX": 0.21, "maxY": 0.06, "ratio": 8, "suggest": f"{base}/Iris{S}/Hint", "isRight": s == "right"},
                        position=CH.eye_center(s), children=[
                            obj("Hint", renderer("Sprites/Effects/hint_ring.svg", "Eyes", 20),
                                {"type": "PulseScale", "scaleTo": 1.15, "time": 0.55}, active=False, scale=0.55)]))
    for s in ("left", "right"):
        kids.append(obj(f"EyeLid{s.capitalize()}", renderer(f"{ART}/eye_lid_{s}.svg", "Eyes", 2), {"type": "EyeOpen"}))
    kids.append(obj("EyesClosed", {"type": "EyeCloseHandle"}, children=[
        obj(f"EyeClosed{s.capitalize()}", renderer(f"{ART}/eye_closed_{s}.svg", "Eyes", 3), {"type": "EyeClose", "isRight": s == "right"})
        for s in ("left", "right")]))
    shadows = []
    for s in SIDES:
        S = s.capitalize()
        strokes = max(len(x[1]) for x in SHADOWS)
        shadows.append(obj(f"EyeShadow{S}", {"type": "EyeShadow", "isRight": s == "right", "purlClone": "Templates/Features/Purl",
                                             "holderPurl": f"{base}/EyeShadows/EyeShadow{S}/Glitter"},
                           children=[obj(f"Stroke{k + 1}", renderer(None, "Eyes", 4 + k, clear=True)) for k in range(strokes)]
                           + [obj("Glitter", position=CH.eye_center(s))]))
    kids.append(obj("EyeShadows", {"type": "EyeShadowHandle"}, children=shadows))
    liners = [obj(f"EyeLiner{s.capitalize()}", {"type": "EyeLiner", "isRight": s == "right",
                                                "open": f"{base}/EyeLiners/EyeLiner{s.capitalize()}/Open",
                                                "close": f"{base}/EyeLiners/EyeLiner{s.capitalize()}/Close"},
                  children=[obj("Open", renderer(None, "Eyes", 7, clear=True)), obj("Close", renderer(None, "Eyes", 7, clear=True))])
              for s in SIDES]
    kids.append(obj("EyeLiners", {"type": "EyeLinerHandle"}, children=liners))
    return obj("Eyes", {"type": "EyeHandle", "winkSeed": CH.seed}, children=kids)


def makeup_group():
    base = "Container/Art/Makeup"
    p = CH.proportions
    nose, cheeks, mouth = makeup.nose_centre(CH), makeup.cheeks_centre(CH), p.mouth_center
    return obj("Makeup", children=[
        obj("FaceContour", {"type": "FaceContour", "sprite": f"{base}/FaceContour/Layer"}, children=[
            obj("Layer", renderer(f"{ART}/makeup/contour.svg", "Makeup", 0, clear=True), position=p.face_center)]),
        obj("Nose", {"type": "Nose", "noseContour": f"{base}/Nose/Contour", "noseHighlight": f"{base}/Nose/Highlight",
                     "suggest": f"{base}/Nose/Hint"}, children=[
            obj("Contour", renderer(f"{ART}/makeup/nose_contour.svg", "Makeup", 1, clear=True), position=nose),
            obj("Highlight", renderer(f"{ART}/makeup/nose_highlight.svg", "Makeup", 2, clear=True), position=nose),
            dict(hint(f"{ART}/hints/nose.svg", "Makeup", 10), active=False, position=pt(nose) + [0])]),
        obj("FaceBlush", {"type": "FaceBlush", "sprite": f"{base}/FaceBlush/Layer", "suggest": f"{base}/FaceBlush/Hint"}, children=[
            obj("Layer", renderer(None, "Makeup", 3, clear=True), position=cheeks),
            dict(hint(f"{ART}/hints/blush.svg", "Makeup", 10), active=False, position=pt(cheeks) + [0])]),
        obj("Lip", {"type": "Lip", "up": f"{base}/Lip/Up", "under": f"{base}/Lip/Under"}, children=[
            obj("Up", renderer(None, "Makeup", 5, clear=True), position=mouth,
                children=[dict(hint(f"{ART}/hints/lip_up.svg", "Makeup", 10), active=False)]),
            obj("Under", renderer(None, "Makeup", 4, clear=True), position=mouth,
                children=[dict(hint(f"{ART}/hints/lip_under.svg", "Makeup", 10), active=False)])]),
    ])


def character(out):
    art = "Container/Art"
    children = [layer("HairBack", "hair_back", "Character", 0), layer("NeckShirt", "neck_shirt", "Character", 1),
                layer("FaceBase", "face_base", "Character", 2), obj("CenterFace", {"type": "CenterFace"}, position=CH.proportions.face_center),
                makeup_group(), eyes_group(), layer("Brows", "brows", "Eyes", 10), layer("HairFront", "hair_front", "Hair", 10),
                obj("FaceDecor", {"type": "FaceDecor", "sprite1": f"{art}/FaceDecor/Piece1", "sprite2": f"{art}/FaceDecor/Piece2"},
                    children=[obj("Piece1", renderer(None, "Accessory", 0, clear=True)),
                              obj("Piece2", renderer(None, "Accessory", 1, clear=True))]),
                obj("PosTalk", position=CH.talk_point)]
    out.append(write_json("Characters/Girl04", {
        "name": "Girl04",
        "components": [{"type": "CharacterController", "stepsMakeUp": f"SO_DATA/{LEVEL}/StepsMakeUp", "container": "Container",
                        "posTalk": f"{art}/PosTalk"}],
        "children": [obj("Container", children=[obj("Art", position=(0, 7), children=children)])]}))


# --- the story -------------------------------------------------------------------------

STORY_SCENES = (story_4.story_4_scene_1, story_4.story_4_scene_2, story_4.story_4_scene_3)


def story_pictures(out):
    for n, make in enumerate(STORY_SCENES, 1):
        svg = make(CH)
        # Shown for a few seconds each: half the screen's pixels is plenty.
        svg.raster_size = (svg.width // 2, svg.height // 2)
        out.append(save(svg, f"Sprites/Story/story_{LEVEL}_scene_{n}.svg"))
    out.append(save(story.frame_story(CH), f"Sprites/Story/frame_story_{LEVEL}.svg"))


def story_template(out):
    out.append(write_json(f"Story/Story{LEVEL}", story_template_of(LEVEL, len(STORY_SCENES), f"Story{LEVEL}")))


def main():
    out = []
    pictures(out)
    story_pictures(out)
    story_template(out)
    level_data(out)
    hint_templates(out)
    character(out)
    print(f"wrote {len(out)} files")


if __name__ == "__main__":
    main()

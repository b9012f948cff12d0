#!/usr/bin/env python3
"""Writes story level six: Ivy (girl_06.py) and her care routine. Her own layers, the
skin-care pictures on her face, the care tools (pictures, clips, templates), her character
template, the level data and the option pictures.

Run from anywhere: python3 tools/content/make_level_6.py
(her end-screen model comes from make_model.py Characters/Girl06 Model/Model_6). The
output is committed.

The level is the care half of a makeover: the cleanser massaged into foam and wiped off and
the hair washed; the sheet mask and the eye patches; the scratch cleaned and bandaged and
the scar bandaged; the moisturiser and the foundation."""

import dataclasses
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

import make_art  # noqa: E402
from artkit import care, care_tools, cleansing, face, foundation_art, hair, palette, portrait, story, story_6, wounds  # noqa: E402,E501
from artkit.story_template import story_template as story_template_of  # noqa: E402
from artkit.svg import Svg  # noqa: E402
from girl_06 import GIRL_06 as CH, SCAR, SCRATCH  # noqa: E402

LEVEL = 6
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
RES = os.path.join(ROOT, "resources")
ART = f"Sprites/Character/{CH.name}"
CARE = f"{ART}/care"
SIDES = ("right", "left")  # the right eye is treated first
MASK_CREAM_TINT = "#CDEFE2"
# Where the cleanser and the moisturiser are dotted on (units from the frame centre, y up),
# clear of the scratch: the forceps' swab stops staining on anything else it touches.
CLEANSER_DOTS = (("Forehead", (0.0, 3.3)), ("CheekLeft", (-1.6, 0.25)), ("CheekRight", (1.6, 0.25)))
MOIST_DOTS = (("Forehead", (-0.9, 3.0)), ("CheekLeft", (-1.0, -1.5)), ("Chin", (0.5, -2.35)))
# Foam per physics step of rubbing (50 steps a second): the foam is complete after three
# seconds of rubbing back and forth.
HAND_SPEED = 0.0067
FOUNDATION_POINTS = (("Forehead", (0.6, 3.1)), ("CheekLeft", (-1.1, 0.1)), ("CheekRight", (1.8, -0.2)), ("Chin", (-0.2, -2.2)))
# The swab's stain, in alpha per second over the scratch: two seconds of wiping.
SWAB_SPEED = 0.5
WET_HAIR = palette.tone(palette.darker(CH.hair.base, 0.35), CH.hair.base, palette.darker(CH.hair.dark, 0.35))


def pt(p):
    return [round(p[0], 3), round(p[1], 3)]


def write_json(rel, data):
    path = os.path.join(RES, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
    return rel


def save(svg, rel):
    svg.save(os.path.join(RES, rel))
    return rel


def patch_point(side):
    x, y = CH.eye_center(side)
    return x, y - care.PATCH_DROP


# --- pictures ---------------------------------------------------------------------------

def pictures(out):
    make_art.character_art(CH, out)
    out.append(save(care.face_dull(CH), f"{CARE}/face_dull.svg"))
    out.append(save(care.mask_cream(CH), f"{CARE}/mask_cream.svg"))
    out.append(save(care.mask_dried(CH), f"{CARE}/mask_dried.svg"))
    out.append(save(care.mask_page(CH, back=False), f"{CARE}/mask_page_front.svg"))
    out.append(save(care.mask_page(CH, back=True), f"{CARE}/mask_page_back.svg"))
    out.append(save(care.mask_hint(CH), f"{CARE}/mask_hint.svg"))
    for side in SIDES:
        out.append(save(care.dark_circle(CH, side), f"{CARE}/dark_circle_{side}.svg"))
    for name, colour in care.PATCHES:
        for state in ("fresh", "used", "back"):
            for side in SIDES:
                out.append(save(care.patch(colour, state, mirror=side == "left"), f"{CARE}/patch_{name}_{state}_{side}.svg"))
        out.append(save(care.patch_icon(colour), f"Sprites/Options/patch_{name}.svg"))
    for name, make in care_tools.PICTURES.items():
        out.append(save(make(), f"Sprites/Tools/{name}.svg"))
    out.append(save(care_tools.mask_jar(care_tools.MOIST_JAR), "Sprites/Tools/moist_jar.svg"))
    for name, make in cleansing.PICTURES.items():
        out.append(save(make(), f"Sprites/Tools/{name}.svg"))
    for side, svg in zip(("left", "right"), cleansing.hands()):
        out.append(save(svg, f"Sprites/Tools/hand_{side}.svg"))
    out.append(save(cleansing.foam(CH), f"{CARE}/foam.svg"))
    out.append(save(cleansing.bubbles(), f"{CARE}/bubbles.svg"))
    out.append(save(cleansing.cream_dot(), f"{CARE}/cleanser_dot.svg"))
    out.append(save(cleansing.cream_dot(cleansing.MOIST, 60), f"{CARE}/moist_dot.svg"))
    out.append(save(cleansing.face_dry(CH), f"{CARE}/face_dry.svg"))
    wet = dataclasses.replace(CH, hair=WET_HAIR)
    out.append(save(face.hair_back(wet), f"{CARE}/hair_wet_back.svg"))
    out.append(save(hair.hair_front(wet), f"{CARE}/hair_wet_front.svg"))
    out.append(save(foundation_art.face_uneven(CH), f"{CARE}/face_uneven.svg"))
    out.append(save(foundation_art.face_foundation(CH), f"{CARE}/face_foundation.svg"))
    out.append(save(foundation_art.foundation_drop(), f"{CARE}/foundation_drop.svg"))
    for name, make in list(foundation_art.PICTURES.items()) + list(wounds.PICTURES.items()):
        out.append(save(make(), f"Sprites/Tools/{name}.svg"))
    out.append(save(care_tools.shower(), "Sprites/Tools/shower.svg"))
    out.append(save(care_tools.shower_spray(), "Sprites/Tools/shower_spray.svg"))
    out.append(save(wounds.scratch(), f"{CARE}/scratch.svg"))
    out.append(save(wounds.scar(), f"{CARE}/scar.svg"))
    out.append(save(wounds.healed(), f"{CARE}/healed.svg"))
    out.append(save(wounds.bandage(used=True), f"{CARE}/bandage_page_front.svg"))
    out.append(save(wounds.bandage(back=True), f"{CARE}/bandage_page_back.svg"))
    progress_pictures(out)


def progress_pictures(out):
    """As she comes in, once cleansed, after the masks, with her wounds healed, and with her
    foundation on (250 px close-ups)."""
    for n, (state, expression) in enumerate(((portrait.BEFORE, portrait.NEUTRAL), (portrait.CLEAN, portrait.NEUTRAL),
                                             (portrait.CLEAN, portrait.NEUTRAL), (portrait.CLEAN, portrait.HOPEFUL),
                                             (portrait.CLEAN, portrait.HAPPY))):
        svg = Svg(250, 250)
        portrait.place(svg, story_6.tired(CH, expression, state), 125, -12, 0.255)
        out.append(save(svg, f"{ART}/progress_{n}.svg"))


# --- tools: clips and templates ---------------------------------------------------------

def key(t, v, curve="smooth"):
    return {"time": t, "value": v, "curve": curve}


def track(part, prop, *keys):
    return {"part": part, "property": prop, "keys": list(keys)}


def clips():
    lid_off = [track("Lid", "position", key(0, [0, 0]), key(0.25, [0, 0.25]), key(0.7, [1.6, 0.9])),
               track("Lid", "alpha", key(0, 1), key(0.45, 1), key(0.7, 0))]
    dip = [track(p, "position", key(0, [0, 0]), key(0.2, [0, -0.25]), key(0.45, [0, 0.05]), key(0.6, [0, 0]))
           for p in ("Brush", "Bristles", "change_color")]
    dip += [track("change_color", "alpha", key(0, 0, "step"), key(0.2, 1, "step"))]
    squeeze = [track("Bottle", "scale", key(0, [1, 1]), key(0.25, [1.06, 0.9]), key(0.5, [1, 1])),
               track("Bottle", "position", key(0, [0, 0]), key(0.25, [0, -0.06]), key(0.5, [0, 0]))]
    rub = [track("HandLeft", "rotation", key(0, 0), key(0.3, 6), key(0.6, 0)),
           track("HandRight", "rotation", key(0, 0), key(0.3, -6), key(0.6, 0))]
    lid = [track("Lid", "position", key(0, [0, 0]), key(0.3, [0, -0.3]), key(0.6, [0.9, -0.8])),
           track("Lid", "alpha", key(0, 1), key(0.35, 1), key(0.6, 0))]
    press = [track("Bottle", "scale", key(0, [1, 1]), key(0.2, [1.05, 0.92]), key(0.4, [1, 1])),
             track("Lid", "alpha", key(0, 0, "step"))]
    pat = [track("Puff", "position", key(0, [0, 0]), key(0.15, [0, -0.08]), key(0.3, [0, 0])),
           track("Puff", "scale", key(0, [1, 1]), key(0.15, [1.06, 0.94]), key(0.3, [1, 1]))]
    spray = [track("Spray", "alpha", key(0, 0), key(0.2, 1), key(1.6, 1), key(1.8, 0)),
             track("Spray", "scale", key(0, [0.6, 0.6]), key(0.3, [1, 1]), key(1.8, [1.1, 1.1]))]
    return {
        "Foundation": {"open": {"duration": 0.6, "tracks": lid},
                       "Foundation-using": {"duration": 0.4, "events": [{"time": 0.2, "name": "cream"}], "tracks": press}},
        "ApplyFoundation": {"tan-nen": {"duration": 0.3, "tracks": pat},
                            "idle-tan-nen": {"duration": 0.6, "tracks": [track("Puff", "position", key(0, [0, 0]))]}},
        "Shower": {"idle": {"duration": 0.5, "tracks": [track("Spray", "alpha", key(0, 0, "step"))]},
                   "shower": {"duration": 1.8, "tracks": spray}},
        "FoamCleanser": {"cleaner-use": {"duration": 0.6, "events": [{"time": 0.25, "name": "cream"}], "tracks": squeeze}},
        "HandCleanser": {"massage": {"duration": 0.6, "tracks": rub}},
        "BoxMask": {"open-mask": {"duration": 0.8, "tracks": lid_off},
                    "idle-mask": {"duration": 0.5, "tracks": [track("Lid", "alpha", key(0, 0, "step"))]}},
        "BrushMask": {"take-mask": {"duration": 0.6, "tracks": dip},
                      "idle-color": {"duration": 0.6, "tracks": [track("change_color", "alpha", key(0, 1, "step"))]}},
    }


def renderer(sprite, layer, order, clear=False):
    r = {"type": "SpriteRenderer", "sortingLayer": layer, "sortingOrder": order}
    if sprite:
        r["sprite"] = sprite
    if clear:
        r["color"] = [1, 1, 1, 0]
    return r


def tool_part(name, sprite, order):
    return {"name": name, "components": [renderer(f"Sprites/Tools/{sprite}.svg", "Tool", order)]}


def moving_parts(tilt=True):
    drag = [{"type": "MoveToolMakeUp", "enabled": False}]
    if tilt:
        drag.append({"type": "RotateToolMakeUp", "maxRotate": 40})
    return [{"name": "Moves", "active": False, "components": [{"type": "MoveToolWhenSpawn"}, {"type": "MoveToolEnd", "timeMove": 1}]},
            {"name": "Drag", "components": drag}]


def tool_templates():
    t = {}
    t["BoxMask"] = {"name": "BoxMask", "components": [
        {"type": "BoxMask", "_typeAction": "SkinMask", "skeleton": "Rig", "posTakeTool": "PosTakeTool",
         "brushMask": "Templates/Tools/BrushMask"}],
        "children": [{"name": "Rig", "components": [{"type": "SkeletonAnimation", "skeletonData": "Anim/BoxMask"}],
                      "children": [tool_part("Jar", "mask_jar", 0), tool_part("Lid", "mask_jar_lid", 1)]},
                     {"name": "PosTakeTool", "position": [0.05, 0.05, 0]}]}
    t["BrushMask"] = {"name": "BrushMask", "components": [
        {"type": "BrushMask", "_typeAction": "BrushMask", "textMask": "Sprites/Effects/brush_soft_round.svg",
         "minCompleteProgress": 0.6, "skeleton": "Rig"},
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "CircleCollider2D", "radius": 0.2}],
        "children": [{"name": "Rig", "components": [{"type": "SkeletonAnimation", "skeletonData": "Anim/BrushMask"}],
                      "children": [tool_part("Brush", "mask_brush", 2), tool_part("Bristles", "mask_brush_bristles", 3),
                                   tool_part("change_color", "mask_brush_cream", 4)]}] + moving_parts()}
    t["EyeMask"] = {"name": "EyeMask", "components": [
        {"type": "EyeMask", "_typeAction": "EyeMask", "sprite": "Picture"},
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "CircleCollider2D", "radius": 0.25}],
        "children": [{"name": "Picture", "components": [
            renderer(f"{CARE}/patch_{care.PATCHES[0][0]}_fresh_right.svg", "Tool", 0)]}] + moving_parts(tilt=False)}
    return t


def hands_template(name, component, kind):
    return {"name": name, "components": [
        {"type": component, "_typeAction": kind, "speed": HAND_SPEED, "animator": "Rig", "clearFoam": "ClearFoam"}],
        "children": [{"name": "Rig", "components": [{"type": "SkeletonAnimation", "skeletonData": "Anim/HandCleanser"}],
                      "children": [tool_part("HandLeft", "hand_left", 1), tool_part("HandRight", "hand_right", 1)]}]
        + moving_parts(tilt=False)}


def cleansing_templates():
    t = {}
    t["FoamCleanser"] = {"name": "FoamCleanser", "components": [
        {"type": "FoamCleanser", "_typeAction": "FoamCleanser", "countCream": len(CLEANSER_DOTS), "offset": [0.05, 0.12, 0],
         "skeleton": "Rig", "hand": "HandClean"},
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "CircleCollider2D", "radius": 0.18}],
        "children": [{"name": "Rig", "components": [{"type": "SkeletonAnimation", "skeletonData": "Anim/FoamCleanser"}],
                      "children": [tool_part("Bottle", "cleanser_bottle", 0)]}] + moving_parts(tilt=False)}
    t["HandCleanser"] = hands_template("HandCleanser", "HandCleanser", "HandClean")
    t["HandMoiture"] = hands_template("HandMoiture", "HandMoiture", "HandMoiture")
    t["ClearFoam"] = {"name": "ClearFoam", "components": [
        {"type": "ClearFoam", "_typeAction": "ClearFoam", "textMask": "Sprites/Effects/brush_soft_round.svg",
         "minCompleteProgress": 0.85},
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "CircleCollider2D", "radius": 0.3}],
        "children": [tool_part("Sponge", "sponge", 0)] + moving_parts(tilt=False)}
    t["BoxMoiture"] = {"name": "BoxMoiture", "components": [
        {"type": "BoxMask", "_typeAction": "Moiture", "skeleton": "Rig", "posTakeTool": "PosTakeTool",
         "brushMask": "Templates/Tools/BrushMoiture"}],
        "children": [{"name": "Rig", "components": [{"type": "SkeletonAnimation", "skeletonData": "Anim/BoxMask"}],
                      "children": [tool_part("Jar", "moist_jar", 0), tool_part("Lid", "mask_jar_lid", 1)]},
                     {"name": "PosTakeTool", "position": [0.05, 0.05, 0]}]}
    t["BrushMoiture"] = {"name": "BrushMoiture", "components": [
        {"type": "BrushMoiture", "_typeAction": "Moiture", "countCream": len(MOIST_DOTS), "nextTool": "HandMoiture",
         "creamBrush": "Cream"},
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "CircleCollider2D", "radius": 0.18}],
        "children": [tool_part("Brush", "moist_brush", 0), tool_part("Cream", "moist_brush_cream", 1)]
        + moving_parts(tilt=False)}
    return t


def care_templates():
    t = {}
    t["Shower"] = {"name": "Shower", "components": [
        {"type": "Shower", "_typeAction": "Shower", "skeleton": "Rig"},
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "CircleCollider2D", "radius": 0.3}],
        "children": [{"name": "Rig", "components": [{"type": "SkeletonAnimation", "skeletonData": "Anim/Shower"}],
                      "children": [tool_part("Head", "shower", 0), tool_part("Spray", "shower_spray", 1)]}]
        + moving_parts(tilt=False)}
    t["Foundation"] = {"name": "Foundation", "components": [
        {"type": "Foundation", "_typeAction": "Foundation", "countCream": len(FOUNDATION_POINTS), "offset": [0, 1.1, 0],
         "skeleton": "Rig", "waterDrop": "Templates/Effects/FoundationDrop", "posShoot": "Nozzle",
         "nextTool": "ApplyFoundation"},
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "CircleCollider2D", "radius": 0.2}],
        "children": [{"name": "Rig", "components": [{"type": "SkeletonAnimation", "skeletonData": "Anim/Foundation"}],
                      "children": [tool_part("Bottle", "foundation_bottle", 0), tool_part("Lid", "foundation_lid", 1)]},
                     {"name": "Nozzle", "position": [0, -0.05, 0]}] + moving_parts(tilt=False)}
    t["ApplyFoundation"] = {"name": "ApplyFoundation", "components": [
        {"type": "ApplyFoundation", "_typeAction": "ApplyFoundation", "textMask": "Sprites/Effects/brush_soft_round.svg",
         "minCompleteProgress": 0.8, "countCream": len(FOUNDATION_POINTS), "skeleton": "Rig"},
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "CircleCollider2D", "radius": 0.35}],
        "children": [{"name": "Rig", "components": [{"type": "SkeletonAnimation", "skeletonData": "Anim/ApplyFoundation"}],
                      "children": [tool_part("Puff", "puff", 0)]}] + moving_parts(tilt=False)}
    t["CleaningForcep"] = {"name": "CleaningForcep", "components": [
        {"type": "CleaningForcep", "_typeAction": "CleaningForcep", "redCotton": "RedCotton", "speed": SWAB_SPEED,
         "bandage": "Templates/Tools/BandageScratch"},
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "CircleCollider2D", "radius": 0.2}],
        "children": [tool_part("Forceps", "forceps", 0), tool_part("Cotton", "cotton", 1),
                     {"name": "RedCotton", "components": [dict(renderer("Sprites/Tools/cotton_red.svg", "Tool", 2, clear=True))]}]
        + moving_parts(tilt=False)}
    for name in ("Bandage", "BandageScratch"):
        t[name] = {"name": name, "components": [
            {"type": "Bandage", "_typeAction": name},
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "CircleCollider2D", "radius": 0.25}],
            "children": [tool_part("Picture", "bandage", 0)] + moving_parts(tilt=False)}
    return t


def drop_template():
    return {"name": "FoundationDrop", "components": [
        renderer(f"{CARE}/foundation_drop.svg", "Tool", 5), {"type": "WaterDrop"}]}


def tools(out):
    for name, data in clips().items():
        out.append(write_json(f"Anim/{name}", {"clips": data}))
    out.append(write_json("Templates/Effects/FoundationDrop", drop_template()))
    for name, data in list(tool_templates().items()) + list(cleansing_templates().items()) + list(care_templates().items()):
        out.append(write_json(f"Templates/Tools/{name}", data))


# --- level data -------------------------------------------------------------------------

def sides(right, left=None):
    return {"_dataRight": {"ListSprite": right}, "_dataLeft": {"ListSprite": right if left is None else left}}


def level_data(out):
    d = f"SO_DATA/{LEVEL}"
    out.append(write_json(f"{d}/StepsMakeUp", {"ListStepsMakeUp": [
        {"ListActions": ["FoamCleanser", "Shower"]},
        {"ListActions": ["SkinMask", "EyeMask"]},
        {"ListActions": ["CleaningForcep", "Bandage"]},
        {"ListActions": ["Moiture", "Foundation"]}]}))
    patch_sides = lambda n, side: [f"{CARE}/patch_{n}_{s}_{side}.svg" for s in ("fresh", "used", "back")]
    patches = [dict(icon=f"Sprites/Options/patch_{n}.svg", **sides(patch_sides(n, "right"), patch_sides(n, "left")))
               for n, _ in care.PATCHES]
    out.append(write_json(f"{d}/DataOptionChar", {"data": {"EyeMask": {"typeOption": "EyeMask", "_data": patches}}}))
    out.append(write_json(f"{d}/DataIcon", {"ListIconProgress": [f"{ART}/progress_{n}.svg" for n in range(5)]}))
    out.append(write_json(f"{d}/Color/BrushMask", {"ListColor": [MASK_CREAM_TINT]}))
    # No false lashes on this level; the closed eyes still read the table.
    out.append(write_json(f"{d}/PosLocal/EyeLash", {"_dataRight": [], "_dataLeft": []}))


# --- the character ----------------------------------------------------------------------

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


def hint(sprite, layer_name, order, pulse=1.04, **placing):
    return obj("Hint", renderer(sprite, layer_name, order), {"type": "PulseScale", "scaleTo": pulse, "time": 0.6},
               active=False, **placing)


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
    return obj("Eyes", {"type": "EyeHandle", "winkSeed": CH.seed}, children=kids)


def mask_group():
    """The sheet mask's layers, on one canvas centred on the face."""
    at = "Container/Art/SkinMask"
    return obj("SkinMask", {"type": "SkinMask", "spriteBefore": f"{at}/Cream", "spriteAfter": f"{at}/Dried",
                            "suggest": f"{at}/Hint"}, children=[
        obj("Cream", renderer(f"{CARE}/mask_cream.svg", "Makeup", 20, clear=True), position=CH.proportions.face_center),
        obj("Dried", renderer(f"{CARE}/mask_dried.svg", "Makeup", 21, clear=True), position=CH.proportions.face_center),
        hint(f"{CARE}/mask_hint.svg", "Makeup", 30, position=CH.proportions.face_center)])


def dark_circles_group():
    """The dark circles, the right eye's first: each with its hint, its trigger and the two
    looks of its patch (the left one mirrored, since the pick's right-side pictures serve
    both eyes)."""
    at = "Container/Art/DarkEyes"
    circles = []
    for side in SIDES:
        S = side.capitalize()
        me = f"{at}/EyeDark{S}"
        mirror = [-1, 1, 1] if side == "left" else None
        circles.append(obj(f"EyeDark{S}",
                           {"type": "EyeDark", "sprite": f"{me}/Circle", "suggest": f"{me}/Hint",
                            "spriteEyeMaskBefore": f"{me}/PatchFresh", "spriteEyeMaskAfter": f"{me}/PatchUsed"},
                           {"type": "BoxCollider2D", "isTrigger": True, "size": [1.2, 0.6]},
                           position=patch_point(side), children=[
                               obj("Circle", renderer(f"{CARE}/dark_circle_{side}.svg", "Face", 30)),
                               obj("PatchFresh", renderer(None, "Makeup", 10, clear=True), scale=mirror),
                               obj("PatchUsed", renderer(None, "Makeup", 11, clear=True), scale=mirror),
                               hint("Sprites/Effects/hint_ring.svg", "Makeup", 30, pulse=1.12, scale=[1.1, 0.6, 1])]))
    return obj("DarkEyes", {"type": "DarkEyeHandle"}, children=circles)


def acne_group():
    """The pimples the foam washes away with their group."""
    return obj("Acnes", {"type": "AcneParent"}, children=[
        dict(template="Templates/Features/Acne", name=name, position=pt(point)) for name, point in CH.pimples])


def dots_group(name, component, dots, sprite, layer_name, order, clear):
    at = f"Container/Art/{name}"
    kids = []
    for dot, point in dots:
        me = f"{at}/{dot}"
        cream = obj("Cream", renderer(sprite, layer_name, order, clear=clear), active=clear)
        kids.append(obj(dot, {"type": component, "cream": f"{me}/Cream", "suggest": f"{me}/Hint"},
                        {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.3}, position=point, children=[
                            cream, hint("Sprites/Effects/hint_ring.svg", layer_name, 40, pulse=1.15, scale=0.45)]))
    return obj(name, children=kids)


def foam_group():
    at = "Container/Art/Foam"
    return obj("Foam", {"type": "CleanserBubble", "sprite": f"{at}/Layer", "effectBubble": f"{at}/Bubbles"}, children=[
        obj("Layer", renderer(f"{CARE}/foam.svg", "Makeup", 15, clear=True)),
        obj("Bubbles", renderer(f"{CARE}/bubbles.svg", "Makeup", 16), {"type": "PulseScale", "scaleTo": 1.05, "time": 0.8},
            position=(0, 4.2), active=False)])


def wet_hair_group():
    """The hair's wet look, over the back hair and the fringe; the shower aims at the hint."""
    at = "Container/Art/HairWet"
    return obj("HairWet", {"type": "HairWet", "suggest": f"{at}/Hint"},
               {"type": "BoxCollider2D", "size": [7.0, 2.4], "offset": [0, 4.6]}, children=[
                   obj("WetBack", renderer(f"{CARE}/hair_wet_back.svg", "Character", -1, clear=True)),
                   obj("WetFront", renderer(f"{CARE}/hair_wet_front.svg", "Hair", 11, clear=True)),
                   hint("Sprites/Effects/hint_ring.svg", "Hair", 40, pulse=1.12, position=(0, 5.0), scale=1.6)])


def foundation_group():
    at = "Container/Art/Foundation"
    points = []
    for name, point in FOUNDATION_POINTS:
        me = f"{at}/Points/{name}"
        points.append(obj(name, {"type": "PosFoundation", "cream": f"{me}/Drop", "suggest": f"{me}/Hint"},
                          {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.3}, position=point, children=[
                              obj("Drop", renderer(f"{CARE}/foundation_drop.svg", "Makeup", 14, clear=True)),
                              hint("Sprites/Effects/hint_ring.svg", "Makeup", 40, pulse=1.15, scale=0.45)]))
    return obj("Foundation", {"type": "FaceAfterFoundationCream", "faceFoundation": f"{at}/Layer", "_diabled": f"{at}/Uneven"},
               children=[obj("Uneven", renderer(f"{CARE}/face_uneven.svg", "Face", 2)),
                         obj("Layer", renderer(f"{CARE}/face_foundation.svg", "Makeup", 1, clear=True)),
                         obj("Points", children=points)])


def wounds_group():
    at = "Container/Art/Wounds"
    return obj("Wounds", children=[
        obj("Scratch", {"type": "Scratch", "sprite": f"{at}/Scratch/Picture", "suggest": f"{at}/Scratch/Hint"}, position=SCRATCH,
            children=[obj("Picture", renderer(f"{CARE}/scratch.svg", "Face", 20)),
                      obj("Trigger", {"type": "BoxCollider2D", "isTrigger": True, "size": [1.4, 0.9]}),
                      hint("Sprites/Effects/hint_ring.svg", "Face", 40, pulse=1.12, scale=[0.8, 0.55, 1])]),
        obj("Scar", {"type": "Scar", "before": f"{at}/Scar/Before", "after": f"{at}/Scar/After", "suggest": f"{at}/Scar/Hint"},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1.1, 0.7]}, position=SCAR,
            children=[obj("Before", renderer(f"{CARE}/scar.svg", "Face", 20)),
                      obj("After", renderer(f"{CARE}/healed.svg", "Face", 20), active=False),
                      hint("Sprites/Effects/hint_ring.svg", "Face", 40, pulse=1.12, scale=[0.65, 0.45, 1])])])


def character(out):
    art = "Container/Art"
    children = [layer("HairBack", "hair_back", "Character", -2), layer("NeckShirt", "neck_shirt", "Character", 1),
                layer("FaceBase", "face_base", "Character", 2),
                obj("FaceDull", renderer(f"{CARE}/face_dull.svg", "Face", 0), {"type": "FaceAfterSkinMask"}),
                obj("FaceDry", renderer(f"{CARE}/face_dry.svg", "Face", 1), {"type": "FaceAfterMoiture", "sprite": f"{art}/FaceDry"}),
                foundation_group(), wounds_group(), acne_group(),
                dots_group("CleanserDots", "PosCreamCleanser", CLEANSER_DOTS, f"{CARE}/cleanser_dot.svg", "Makeup", 12, False),
                foam_group(),
                dots_group("MoistDots", "PosMoiture", MOIST_DOTS, f"{CARE}/moist_dot.svg", "Makeup", 12, True),
                obj("CenterFace", {"type": "CenterFace"}, position=CH.proportions.face_center),
                dark_circles_group(), mask_group(), eyes_group(), layer("Brows", "brows", "Eyes", 10),
                layer("HairFront", "hair_front", "Hair", 10), wet_hair_group(), obj("PosTalk", position=CH.talk_point)]
    out.append(write_json(f"Characters/Girl0{LEVEL}", {
        "name": f"Girl0{LEVEL}",
        "components": [{"type": "CharacterController", "stepsMakeUp": f"SO_DATA/{LEVEL}/StepsMakeUp", "container": "Container",
                        "posTalk": f"{art}/PosTalk"}],
        "children": [obj("Container", children=[obj("Art", position=(0, 7), children=children)])]}))


# --- the story -------------------------------------------------------------------------

def story_pictures(out):
    for n, make in enumerate(story_6.SCENES, 1):
        svg = make(CH)
        # Shown for a few seconds each: half the screen's pixels is plenty.
        svg.raster_size = (svg.width // 2, svg.height // 2)
        out.append(save(svg, f"Sprites/Story/story_{LEVEL}_scene_{n}.svg"))
    out.append(save(story.frame_story(CH), f"Sprites/Story/frame_story_{LEVEL}.svg"))


def story_template(out):
    out.append(write_json(f"Story/Story{LEVEL}", story_template_of(LEVEL, len(story_6.SCENES), f"Story{LEVEL}")))


def main():
    out = []
    pictures(out)
    story_pictures(out)
    story_template(out)
    tools(out)
    level_data(out)
    character(out)
    print(f"wrote {len(out)} files")


if __name__ == "__main__":
    main()

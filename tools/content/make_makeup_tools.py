#!/usr/bin/env python3
"""Writes the makeup tools: the pictures of their parts, the clips that animate them, their
templates, and what they share (brush stamps, the colour dust, the glitter pieces).

Run from anywhere: python3 tools/content/make_makeup_tools.py
Writes under resources/Sprites/Tools/, resources/Sprites/Effects/, resources/Anim/
and resources/Templates/; the output is committed, so the game never needs this script.

A tool is one template: the tool's component on the root (its pivot, the rig's shared one,
is the working tip), the rig with its parts, the fly-in and fly-out, the drag and the tilt.
The colour dust is the shared Templates/Effects/ColorDust. The clips use the names the game plays: "using-eye-brush" (eye-shadow palette),
"open-brush-phan-ma" (blush compact), "open" (contour compact, liner pot, eyeliner cap,
lipstick cap) and "idle" (the capless pen), with the palette events "take_blush_event" and
"knock_event"."""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

from artkit import makeup, makeup_tools as mt, palette  # noqa: E402
from artkit.svg import Svg  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
RES = os.path.join(ROOT, "resources")

AXIS = (math.cos(math.radians(-mt.TOOL_ANGLE)), math.sin(math.radians(-mt.TOOL_ANGLE)))  # along the tool, tip to end


def write_json(rel, data):
    path = os.path.join(RES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
    return rel


def save(svg, rel):
    svg.save(os.path.join(RES, rel))
    return rel


# --- shared pictures ------------------------------------------------------------------

def stamp(size):
    """A round white stamp, solid in the middle and fading at the rim."""
    svg = Svg(size, size)
    c = size / 2
    w = palette.WHITE
    svg.circle(c, c, c, svg.radial([(0, w, 1), (0.55, w, 0.95), (0.8, w, 0.5), (1, w, 0)], c, c, c))
    return svg


# --- clips ----------------------------------------------------------------------------

def key(t, v, curve="smooth"):
    return {"time": t, "value": v, "curve": curve}


def track(part, prop, *keys):
    return {"part": part, "property": prop, "keys": list(keys)}


def moves(parts, prop, *keys):
    return [track(p, prop, *keys) for p in parts]


def dip_and_go(pan_parts, brush_parts, take, knock, gone, away, lift=0.12, lid=None):
    """A palette that rises under the brush tip to give it colour (take), again for the
    knock, then slides `away` and fades by `gone`; the brush jolts at the knock."""
    tr = []
    tr += moves(pan_parts, "position", key(0, [0, 0]), key(take - 0.12, [0, 0]), key(take, [0, lift]),
                key(take + 0.15, [0, 0]), key(knock - 0.08, [0, 0]), key(knock, [0, lift]), key(knock + 0.12, [0, 0]),
                key(knock + 0.2, [0, 0]), key(gone, away))
    tr += moves(pan_parts, "alpha", key(0, 1), key(knock + 0.25, 1), key(gone, 0))
    tr += moves(brush_parts, "rotation", key(0, 0), key(knock - 0.02, 0), key(knock + 0.06, -8), key(knock + 0.14, 4),
                key(knock + 0.22, 0))
    if lid:
        tr += [track(lid, "position", key(0, [0, 0]), key(take - 0.2, [0, 0.85])),
               track(lid, "alpha", key(0, 1), key(take - 0.25, 1), key(take - 0.1, 0))]
    events = [{"time": take, "name": "take_blush_event"}, {"time": knock, "name": "knock_event"}]
    return tr, events


def along(distance):
    return [round(AXIS[0] * distance, 3), round(AXIS[1] * distance, 3)]


def clips():
    out = {}
    tr, ev = dip_and_go(["Palette", "change_color_hop"], ["Brush", "change_color"], 0.35, 0.75, 1.25, [0.4, -1.4])
    out["BrushEyeShadow"] = {"using-eye-brush": {"duration": 1.3, "events": ev, "tracks": tr}}
    pot = ["Pot", "change_color_hop"]
    out["EyeLinerShadow"] = {"open": {"duration": 0.9, "tracks": moves(pot, "position", key(0, [0, 0]), key(0.2, [0, 0.1]),
                                                                       key(0.38, [0, 0]), key(0.85, [0.3, -1.1]))
                                      + moves(pot, "alpha", key(0, 1), key(0.45, 1), key(0.85, 0))}}
    cap_off = [track("Cap", "position", key(0, [0, 0]), key(0.5, along(0.8))), track("Cap", "alpha", key(0, 1), key(0.25, 1),
                                                                                   key(0.55, 0))]
    out["BrushEyeLiner"] = {
        "open": {"duration": 0.6, "tracks": cap_off},
        "idle": {"duration": 0.6, "tracks": [track("Cap", "alpha", key(0, 0, "step")),
                                             track("Pen", "rotation", key(0, 0), key(0.3, 3), key(0.6, 0))]},
    }
    tr, ev = dip_and_go(["Compact", "change_color_hop"], ["Brush", "change_color"], 0.6, 1.0, 1.55, [0.5, -1.6], lid="Lid")
    out["BrushFaceBlush"] = {"open-brush-phan-ma": {"duration": 1.6, "events": ev, "tracks": tr}}
    tr, ev = dip_and_go(["Compact"], ["Brush", "change_color"], 0.6, 1.0, 1.55, [0.5, -1.6], lid="Lid")
    out["BrushFaceContour"] = {"open": {"duration": 1.6, "events": ev, "tracks": tr}}
    out["BrushLip"] = {"open": {"duration": 0.9, "tracks": [
        track("Cap", "position", key(0, [0, 0]), key(0.45, along(-0.9))), track("Cap", "alpha", key(0, 1), key(0.2, 1), key(0.45, 0)),
        track("change_color", "position", key(0, along(0.36)), key(0.4, along(0.36)), key(0.85, [0, 0]))]}}
    return out


# --- templates --------------------------------------------------------------------------

def renderer(sprite, order, layer="Tool"):
    return {"type": "SpriteRenderer", "sprite": f"Sprites/Tools/{sprite}.svg", "sortingLayer": layer, "sortingOrder": order}


def part(name, sprite, order):
    return {"name": name, "components": [renderer(sprite, order)]}


def moving_parts():
    return [{"name": "Moves", "active": False, "components": [{"type": "MoveToolWhenSpawn"}, {"type": "MoveToolEnd", "timeMove": 1}]},
            {"name": "Drag", "components": [{"type": "MoveToolMakeUp", "enabled": False},
                                            {"type": "RotateToolMakeUp", "maxRotate": 40}]}]


def brush_template(name, component, parts, clip_file=None, palette=False, dust=False, textMask="brush_shadow"):
    comp = dict(component)
    comp.update({"_typeAction": comp.get("_typeAction", name), "textMask": f"Sprites/Effects/{textMask}.svg",
                 "minCompleteProgress": 0.6})
    rig_children = [part(n, s, o) for n, s, o in parts]
    children = []
    if clip_file:
        comp["skeleton"] = "Rig"
        rig = [{"type": "SkeletonAnimation", "skeletonData": f"Anim/{clip_file}"}]
        if palette:
            comp["palette"] = "Rig"
            colour = {"type": "BrushPalette", "skeleton": "Rig"}
            if dust:
                rig_children.append({"name": "PosDust"})
                colour.update({"dust": "Templates/Effects/ColorDust", "posDust": "Rig/PosDust"})
            rig.append(colour)
        children.append({"name": "Rig", "components": rig, "children": rig_children})
    else:
        children += rig_children
    return {"name": name, "components": [comp], "children": children + moving_parts()}


def templates():
    t = {}
    t["BrushEyeShadow"] = brush_template(
        "BrushEyeShadow", {"type": "BrushEyeShadow", "brushEyeliner": "Templates/Tools/EyeLinerShadow"},
        [("Brush", "eye_shadow_brush", 2), ("change_color", "eye_shadow_brush_tip", 3), ("Palette", "eye_shadow_palette", 0),
         ("change_color_hop", "eye_shadow_palette_pan", 1)], "BrushEyeShadow", palette=True, dust=True)
    t["EyeLinerShadow"] = brush_template(
        "EyeLinerShadow", {"type": "EyeLinerShadow", "_typeAction": "BrushEyeShadow"},
        [("Brush", "liner_brush", 2), ("change_color", "liner_brush_tip", 3), ("Pot", "liner_pot", 0),
         ("change_color_hop", "liner_pot_colour", 1)], "EyeLinerShadow", palette=True, textMask="brush_liner")
    t["BrushEyeLiner"] = brush_template(
        "BrushEyeLiner", {"type": "BrushEyeLiner"}, [("Pen", "eyeliner_pen", 1), ("Cap", "eyeliner_pen_cap", 2)],
        "BrushEyeLiner", textMask="brush_liner")
    t["BrushFaceBlush"] = brush_template(
        "BrushFaceBlush", {"type": "BrushFaceBlush", "_typeAction": "FaceBlush"},
        [("Brush", "blush_brush", 3), ("change_color", "blush_brush_tip", 4), ("Compact", "blush_compact", 0),
         ("change_color_hop", "blush_compact_pan", 1), ("Lid", "blush_compact_lid", 2)], "BrushFaceBlush", palette=True,
        dust=True, textMask="brush_soft_round")
    t["BrushFaceContour"] = brush_template(
        "BrushFaceContour", {"type": "BrushFaceContour"},
        [("Brush", "contour_brush", 3), ("change_color", "contour_brush_tip", 4), ("Compact", "contour_compact", 0),
         ("Lid", "contour_compact_lid", 2)], "BrushFaceContour", palette=True, dust=True,
        textMask="brush_soft_round")
    t["BrushNoseContour"] = brush_template(
        "BrushNoseContour", {"type": "BrushNose", "brushNext": "BrushNoseHighLight"}, [("Brush", "nose_brush_contour", 0)], textMask="brush_nose")
    t["BrushNoseHighLight"] = brush_template(
        "BrushNoseHighLight", {"type": "BrushNose", "brushNext": "None"}, [("Brush", "nose_brush_highlight", 0)], textMask="brush_nose")
    t["BrushLip"] = brush_template(
        "BrushLip", {"type": "BrushLip", "_typeAction": "Lip"},
        [("Tube", "lipstick_tube", 2), ("change_color", "lipstick_bullet", 1), ("Cap", "lipstick_cap", 3)], "BrushLip",
        palette=True, textMask="brush_lip")
    return t


def purl():
    return {"name": "Purl", "components": [{"type": "Purl", "spritePurl": ""},
                                            {"type": "SpriteRenderer", "sortingLayer": "Eyes", "sortingOrder": 7}]}


def main():
    out = []
    for name, make in mt.PICTURES.items():
        out.append(save(make(), f"Sprites/Tools/{name}.svg"))
    for name, size in (("brush_shadow", 56), ("brush_liner", 22), ("brush_lip", 40), ("brush_nose", 44)):
        out.append(save(stamp(size), f"Sprites/Effects/{name}.svg"))
    for name in makeup.GLITTER:
        out.append(save(makeup.glitter_piece(name), f"Sprites/Effects/{name}.svg"))
    for name, data in clips().items():
        out.append(write_json(f"Anim/{name}.json", {"clips": data}))
    for name, data in templates().items():
        out.append(write_json(f"Templates/Tools/{name}.json", data))
    out.append(write_json("Templates/Features/Purl.json", purl()))
    print(f"wrote {len(out)} files")


if __name__ == "__main__":
    main()

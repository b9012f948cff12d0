#!/usr/bin/env python3
"""Writes the pictures of the brow, lash, mascara and shaving families: their tools and the
parts the tools' clips move or a pick tints, the brush stamps and effects, and
makeup_tools_layout.json (each tool's tip and the offsets of its parts). make_art.py runs it
with everything else; it can also run alone: python3 tools/content/make_makeup_art.py"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source folder free of caches

from artkit import beard, brow_lash_options, brow_lash_tools, brows_lashes_art, makeover_portrait, makeup_clips, shaving_tools, stamps  # noqa: E402
from artkit.makeover_portrait import Stage  # noqa: E402
from artkit.portrait import HAPPY  # noqa: E402
from artkit.jsonfile import write_json  # noqa: E402
from girl_03 import GIRL_03  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SPRITES = os.path.join(ROOT, "resources", "Sprites")


def _save(svg, path, out):
    svg.save(path)
    out.append(os.path.relpath(path, ROOT))


def _tip(svg, name):
    px, py = svg.pivot if svg.pivot else (0.5, 0.5)
    return {"sprite": f"Sprites/Tools/{name}.svg", "sizePx": [svg.width, svg.height], "pivot": [round(px, 4), round(py, 4)]}


def tool_art(out):
    d = os.path.join(SPRITES, "Tools")
    pictures = {
        "brow_brush": brow_lash_tools.brow_brush(), "brow_brush_colour": brow_lash_tools.brow_brush_colour(),
        "brow_pan": brow_lash_tools.brow_pan(), "brow_pan_powder": brow_lash_tools.brow_pan_powder(),
        "tweezers_arm_upper": brow_lash_tools.tweezers_arm(-1), "tweezers_arm_lower": brow_lash_tools.tweezers_arm(1),
        "lash_brush": brow_lash_tools.lash_brush(), "lash_brush_cap": brow_lash_tools.lash_brush_cap(),
        "mascara_wand": brow_lash_tools.mascara_wand(), "mascara_bristles": brow_lash_tools.mascara_bristles(),
        "mascara_tube": brow_lash_tools.mascara_tube(),
        "brow_razor": shaving_tools.brow_razor(), "shaving_brush": shaving_tools.shaving_brush(),
        "shaving_lather": shaving_tools.shaving_lather(), "shaving_bowl": shaving_tools.shaving_bowl(),
        "beard_razor": shaving_tools.beard_razor(),
    }
    layout = {}
    for name, svg in pictures.items():
        _save(svg, os.path.join(d, name + ".svg"), out)
        layout[name] = _tip(svg, name)
    layout["tweezers_arm_upper"]["hingeFromTips"] = brow_lash_tools.tweezers_layout()
    layout["tweezers_arm_lower"]["hingeFromTips"] = brow_lash_tools.tweezers_layout()
    return layout


def effect_art(out):
    d = os.path.join(SPRITES, "Effects")
    for name, svg in (("hair_clipping", shaving_tools.hair_clipping()), ("brush_soft_small", stamps.soft_small()),
                      ("brush_blade", stamps.blade()), ("brush_blade_wide", stamps.blade_wide())):
        _save(svg, os.path.join(d, name + ".svg"), out)


def feature_art(ch, out):
    """The brows, lashes, mascara, stubble and foam of a character who has them."""
    d = os.path.join(SPRITES, "Character", ch.name)
    pictures = {"stubble": beard.stubble(ch), "shaving_foam": beard.shaving_foam(ch)}
    for side in ("left", "right"):
        pictures[f"brow_untidy_{side}"] = brows_lashes_art.untidy_brow(ch, side)
        pictures[f"lashes_sparse_{side}"] = brows_lashes_art.sparse_lashes(ch, side)
        pictures[f"lashes_sparse_closed_{side}"] = brows_lashes_art.sparse_lashes_closed(ch, side)
        for shape in brows_lashes_art.BROW_SHAPES:
            pictures[f"brow_{shape.name}_{side}"] = brows_lashes_art.new_brow(ch, shape, side)
        for name, colour in makeup_clips.MASCARA_COLOURS.items():
            pictures[f"mascara_{name}_{side}"] = brows_lashes_art.mascara(ch, colour, side, closed=False)
            pictures[f"mascara_{name}_closed_{side}"] = brows_lashes_art.mascara(ch, colour, side, closed=True)
    for lashes in brows_lashes_art.LASH_SETS:
        pictures[f"lash_{lashes.name}"] = brows_lashes_art.lash_strip(ch, lashes)
        pictures[f"lash_{lashes.name}_closed"] = brows_lashes_art.lash_strip_closed(ch, lashes)
    for name, svg in pictures.items():
        _save(svg, os.path.join(d, name + ".svg"), out)


def option_art(ch, out):
    """The option icons of the brow, lash and mascara picks."""
    d = os.path.join(SPRITES, "Options")
    for shape in brows_lashes_art.BROW_SHAPES:
        _save(brow_lash_options.brow_icon(ch, shape), os.path.join(d, f"brow_{shape.name}.svg"), out)
    for lashes in brows_lashes_art.LASH_SETS:
        _save(brow_lash_options.lash_icon(ch, lashes), os.path.join(d, f"lash_{lashes.name}.svg"), out)
    for name, colour in makeup_clips.MASCARA_COLOURS.items():
        _save(brow_lash_options.mascara_icon(colour), os.path.join(d, f"mascara_{name}.svg"), out)


def progress_art(ch, out):
    """The level-three progress pictures: as she comes in, shaved, with new brows, and with
    lashes and mascara."""
    d = os.path.join(SPRITES, "Character", ch.name)
    black = makeup_clips.MASCARA_COLOURS["black"]
    stages = (Stage(), Stage(shaved=True), Stage(shaved=True, new_brows="soft_arch"),
              Stage(shaved=True, new_brows="soft_arch", lashes="wispy", mascara="black", expression=HAPPY))
    for i, stage in enumerate(stages):
        _save(makeover_portrait.face_icon(ch, stage, black), os.path.join(d, f"progress_{i}.svg"), out)


def clip_art(out):
    """The tools' rigs under resources/Anim/."""
    d = os.path.join(ROOT, "resources", "Anim")
    os.makedirs(d, exist_ok=True)
    for name, clips in (("BrushEyebrow", makeup_clips.brow_brush()), ("EyeLashTool", makeup_clips.tweezers()),
                        ("StrokeEyeLash", makeup_clips.lash_brush()),
                        ("MascaraTool", makeup_clips.mascara_wand(list(makeup_clips.MASCARA_COLOURS.values()))),
                        ("ShavingFoam", makeup_clips.shaving_brush())):
        path = os.path.join(d, name + ".json")
        write_json(path, clips)
        out.append(os.path.relpath(path, ROOT))


def main(out=None):
    out = [] if out is None else out
    layout = tool_art(out)
    effect_art(out)
    clip_art(out)
    feature_art(GIRL_03, out)
    option_art(GIRL_03, out)
    progress_art(GIRL_03, out)
    write_json(os.path.join(HERE, "makeup_tools_layout.json"),
               {"units": "pivot: fractions of the canvas from its bottom-left; hingeFromTips: world units, y up",
                "tools": layout})
    return out


if __name__ == "__main__":
    print(f"wrote {len(main())} pictures")

#!/usr/bin/env python3
"""Regenerates every generated picture and layout file of the game.

Run from anywhere: python3 tools/content/make_art.py
Writes under resources/Sprites/ and tools/content/*_layout.json; the output is committed,
so the game never needs this script to run."""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source folder free of caches

from artkit import backgrounds, character, effects, eyes, face, hair, options, skin, story, story_ui, tools  # noqa: E402
from artkit import portrait  # noqa: E402
from artkit.jsonfile import write_json  # noqa: E402
from artkit.portrait import HAPPY, HOPEFUL, SLEEPY  # noqa: E402
from girl_01 import GIRL_01  # noqa: E402
from girl_02 import GIRL_02  # noqa: E402
from girl_03 import GIRL_03  # noqa: E402
from girl_04 import GIRL_04  # noqa: E402
import make_makeup_art  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SPRITES = os.path.join(ROOT, "resources", "Sprites")


def character_art(ch, out):
    d = os.path.join(SPRITES, "Character", ch.name)
    layers = {
        "hair_back": face.hair_back(ch), "face_base": face.face_base(ch),
        "face_clean_glow": face.face_clean_glow(ch), "brows": hair.brows(ch), "hair_front": hair.hair_front(ch),
        "nose_blackheads": skin.nose_blackheads(ch), "nose_strip": skin.nose_strip(ch),
    }
    if ch.top_layer:
        layers.update(neck=face.neck(ch), top=face.scoop_top(ch))
    else:
        layers["neck_shirt"] = face.neck_shirt(ch)
    for side in ("left", "right"):
        layers[f"eye_white_{side}"] = eyes.eye_white(ch, side)
        layers[f"eye_lid_{side}"] = eyes.eye_lid(ch, side)
        layers[f"eye_closed_{side}"] = eyes.eye_closed(ch, side)
        if ch.nose_hairs:
            layers[f"nose_hair_{side}"] = skin.nose_hair(ch, side)
    for colour in [ch.iris] + list(ch.lenses):
        layers[f"iris_{colour}"] = eyes.iris(ch, colour)
    for name, svg in layers.items():
        out.append(save(svg, os.path.join(d, name + ".svg")))
    write_json(os.path.join(HERE, f"{ch.name}_layout.json"), character.layout(ch))


def acne_art(out):
    d = os.path.join(SPRITES, "Character", "acne")
    for name, make in (("pimple_pus", skin.pimple_pus), ("pimple_open", skin.pimple_open),
                       ("pimple_healed", skin.pimple_healed), ("pimple_pus_end", skin.pimple_pus_end),
                       ("pimple_pus_anim", skin.pimple_pus_anim)):
        out.append(save(make(), os.path.join(d, name + ".svg")))


def _tip(svg, name, works):
    """Where a tool's pivot (its working tip) sits: as the fraction read by the game and
    as an offset from the canvas centre in units, y up."""
    px, py = svg.pivot if svg.pivot else (0.5, 0.5)
    return {"sprite": f"Sprites/Tools/{name}.svg", "sizePx": [svg.width, svg.height], "pivot": [round(px, 4), round(py, 4)],
            "tipOffset": [round((px - 0.5) * svg.width / 100, 3), round((py - 0.5) * svg.height / 100, 3)], "tip": works}


def tool_art(ch, out):
    d = os.path.join(SPRITES, "Tools")
    entries = {}
    for name, make, works in (("acne_stick", tools.acne_stick, "lancet point, pointing down-left"),
                              ("acne_stick_end", tools.acne_stick_end, "centre of the loop, pointing down-left"),
                              ("nose_strip_brush", tools.nose_strip_brush, "middle of the bristle ends, pointing down-left")):
        svg = make()[0]
        out.append(save(svg, os.path.join(d, name + ".svg")))
        entries[name] = _tip(svg, name, works)
    for name, svg in (("lens_case", tools.lens_case()), ("lens_cap", tools.lens_cap())):
        out.append(save(svg, os.path.join(d, name + ".svg")))
        entries[name] = _tip(svg, name, "centre")
    entries["lens_case"]["caps"] = tools.case_layout()
    entries["lens_case"]["capsNote"] = "cap centres in lens order, units from the case centre, y up"
    for colour in character.LENS_COLOURS:
        name = f"lens_{colour}"
        svg = tools.lens(colour)
        out.append(save(svg, os.path.join(d, name + ".svg")))
        entries[name] = _tip(svg, name, "centre")
    arrow = effects.hint_arrow()
    hint = _tip(arrow, "hint_arrow", "arrow point, pointing down")
    hint["sprite"] = "Sprites/Effects/hint_arrow.svg"
    write_json(os.path.join(HERE, "tools_layout.json"), {
        "units": "pivot: fractions of the canvas from its bottom-left (also written as data-pivot on the SVG root); "
                 "tipOffset: the pivot relative to the canvas centre in world units, y up",
        "tools": entries,
        "effects": {"hint_arrow": hint},
    })


def effect_art(ch, out):
    d = os.path.join(SPRITES, "Effects")
    for name, svg in (("hint_ring", effects.hint_ring()), ("hint_arrow", effects.hint_arrow()),
                      ("brush_soft_round", effects.brush_soft_round()), ("brush_strip", effects.brush_strip()),
                      ("nose_strip_used_front", skin.nose_strip_used(ch, back=False)),
                      ("nose_strip_used_back", skin.nose_strip_used(ch, back=True)),
                      ("page_back_plain", skin.page_back_plain(ch))):
        out.append(save(svg, os.path.join(d, name + ".svg")))


def option_art(out):
    for colour in sorted(set(GIRL_01.lenses) | set(GIRL_02.lenses)):
        out.append(save(options.lens_icon(colour), os.path.join(SPRITES, "Options", f"len_{colour}.svg")))


def story_art(out):
    d = os.path.join(SPRITES, "Story")
    pictures = {
        "bg_gameplay_01": backgrounds.bg_gameplay_01(), "bg_story_end_01": backgrounds.bg_story_end_01(),
        "bg_gameplay_02": backgrounds.bg_gameplay_02(), "bg_story_end_02": backgrounds.bg_story_end_02(),
        "story_1_scene_1": story.story_1_scene_1(GIRL_01), "story_1_scene_2": story.story_1_scene_2(GIRL_01),
        "story_1_scene_3": story.story_1_scene_3(GIRL_01),
        "story_2_scene_1": story.story_2_scene_1(GIRL_02), "story_2_scene_2": story.story_2_scene_2(GIRL_02),
        "story_2_scene_3": story.story_2_scene_3(GIRL_02, HOPEFUL),
        "story_2_scene_3_sleepy": story.story_2_scene_3(GIRL_02, SLEEPY),
        "frame_story_1": story.frame_story(GIRL_01), "frame_story_2": story.frame_story(GIRL_02),
    }
    for name, svg in pictures.items():
        if name.startswith("story_"):
            # Shown for a few seconds each: half the screen's pixels is plenty, and a quarter
            # of the memory.
            svg.raster_size = (svg.width // 2, svg.height // 2)
        out.append(save(svg, os.path.join(d, name + ".svg")))


def progress_art(out):
    """The level-two progress pictures: as she comes in, with the pimples gone, and with
    clear pores and her new lenses."""
    d = os.path.join(SPRITES, "Character", GIRL_02.name)
    for name, svg in (("progress_0", portrait.face_icon(GIRL_02)),
                      ("progress_1", portrait.face_icon(GIRL_02, portrait.PORES)),
                      ("progress_2", portrait.face_icon(GIRL_02, portrait.CLEAN, iris="amber", expression=HAPPY))):
        out.append(save(svg, os.path.join(d, name + ".svg")))


def story_ui_art(out):
    d = os.path.join(SPRITES, "UI")
    for name, make in (("caption_box", story_ui.caption_box), ("story_next", story_ui.story_next),
                       ("speech_bubble", story_ui.speech_bubble), ("story_list_backdrop", story_ui.story_list_backdrop),
                       ("story_card", story_ui.story_card), ("icon_done", story_ui.icon_done),
                       ("icon_undone", story_ui.icon_undone), ("button_back", story_ui.button_back)):
        out.append(save(make(), os.path.join(d, name + ".svg")))


def save(svg, path):
    svg.save(path)
    return os.path.relpath(path, ROOT)


def main():
    out = []
    character_art(GIRL_01, out)
    character_art(GIRL_02, out)
    character_art(GIRL_03, out)
    character_art(GIRL_04, out)
    acne_art(out)
    tool_art(GIRL_01, out)
    effect_art(GIRL_01, out)
    option_art(out)
    story_art(out)
    story_ui_art(out)
    progress_art(out)
    make_makeup_art.main(out)
    print(f"wrote {len(out)} pictures")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Regenerates the pictures of the hair and outfit: the scissors and the hair band, the
hints of the glasses and the cut, and (level five) the character, her hair states,
hairstyles, outfit, jewellery and every option picture.

Run from anywhere: python3 tools/content/make_hair_art.py
Writes under resources/Sprites/ and tools/content/hair_layout.json; the output is
committed, so the game never needs this script to run."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source folder free of caches

from artkit import cutting, hints  # noqa: E402
from make_art import SPRITES, save, write_json  # noqa: E402


def tool_art(out, layout):
    d = os.path.join(SPRITES, "Tools")
    for name, sc in (("nose_scissors", cutting.NOSE), ("hair_scissors", cutting.HAIR)):
        front, back = cutting.blades(sc)
        out.append(save(front, os.path.join(d, f"{name}_front.svg")))
        out.append(save(back, os.path.join(d, f"{name}_back.svg")))
        layout[name] = dict(cutting.rig_layout(sc), sprites=[f"Sprites/Tools/{name}_front.svg", f"Sprites/Tools/{name}_back.svg"],
                            note="blade pictures pivot on the screw; the rig stands at the tips, turned by rigAngle; "
                                 "the blades open by turning the front one clockwise and the back one anticlockwise")
    out.append(save(cutting.band_tool(cutting.BAND), os.path.join(d, "hair_band.svg")))
    layout["hair_band"] = {"sprite": "Sprites/Tools/hair_band.svg", "pivot": [0.5, 0.5]}


def effect_art(out):
    d = os.path.join(SPRITES, "Effects")
    out.append(save(hints.swipe_up(), os.path.join(d, "hint_swipe_up.svg")))
    out.append(save(hints.cut_line(), os.path.join(d, "hint_cut_line.svg")))


def main():
    out = []
    layout = {}
    tool_art(out, layout)
    effect_art(out)
    write_json(os.path.join(HERE, "hair_layout.json"), {"tools": layout})
    print(f"wrote {len(out)} pictures")


if __name__ == "__main__":
    main()

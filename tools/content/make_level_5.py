#!/usr/bin/env python3
"""Writes story level five: Leo's layers (his long hair and its states, the beard and the
locks to cut, the glasses, his old shirt and the twig in his hair), everything he can be
given (hairstyles, shirts, head accessories, earrings, necklaces) with their option
pictures, his progress pictures, the story scenes, and leo_05_layout.json with every point
the level's templates and position tables use.

Run from anywhere: python3 tools/content/make_level_5.py
The output is committed, so the game never needs this script to run."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source folder free of caches

from artkit import backgrounds, cutting, eyes, face, hair, hairstyles, long_hair, outfit, palette, portrait, skin, story  # noqa: E402
from artkit import story_5  # noqa: E402
from artkit.story_template import story_template  # noqa: E402
from artkit.svg import Svg  # noqa: E402
from leo_05 import LEO_05 as LEO  # noqa: E402
from make_art import SPRITES, save, write_json  # noqa: E402

CHAR = os.path.join(SPRITES, "Character", LEO.name)
OPTIONS = os.path.join(SPRITES, "Options")


def _pt(p):
    return [round(p[0], 3), round(p[1], 3)]


def character_layers(out):
    layers = {
        "hair_back": long_hair.hair_back(LEO), "neck": face.neck(LEO), "shirt_flannel": outfit.shirt_flannel(LEO),
        "face_base": face.face_base(LEO), "nose_blackheads": skin.nose_blackheads(LEO), "nose_strip": skin.nose_strip(LEO),
        "face_clean_glow": face.face_clean_glow(LEO), "brows": hair.brows(LEO), "hair_front": long_hair.hair_front(LEO),
        "hair_wet": long_hair.hair_wet(LEO), "hair_up": long_hair.hair_up(LEO), "band_worn": long_hair.band_worn(LEO, cutting.BAND),
        "glasses": outfit.glasses(LEO),
    }
    for side in ("left", "right"):
        layers[f"eye_white_{side}"] = eyes.eye_white(LEO, side)
        layers[f"eye_lid_{side}"] = eyes.eye_lid(LEO, side)
        layers[f"eye_closed_{side}"] = eyes.eye_closed(LEO, side)
        layers[f"nose_hair_{side}"] = skin.nose_hair(LEO, side)
    layers[f"iris_{LEO.iris}"] = eyes.iris(LEO, LEO.iris)
    layers.update(long_hair.pieces(LEO))
    picture, _ = outfit.head_accessory("twig")
    layers["twig"] = picture
    for name, svg in layers.items():
        out.append(save(svg, os.path.join(CHAR, name + ".svg")))
    return layers


def wearables(out):
    """Every pick's worn pictures and points: kind -> list of picks in list order."""
    picks = {"Hair": [], "Shirt": [], "HeadAccessory": [], "Earring": [], "Necklace": []}
    for name, (front, back) in hairstyles.hairstyles(LEO).items():
        out.append(save(front, os.path.join(CHAR, name + "_front.svg")))
        out.append(save(back, os.path.join(CHAR, name + "_back.svg")))
        picks["Hair"].append({"name": name, "right": [f"{name}_front", f"{name}_back"],
                              "points": [_pt(hairstyles.HAIR_POINT), _pt(hairstyles.HAIR_POINT)]})
    for name, svg in outfit.shirts(LEO).items():
        out.append(save(svg, os.path.join(CHAR, name + ".svg")))
        picks["Shirt"].append({"name": name, "right": [name], "points": [_pt(outfit.SHIRT_POINT)]})
    for kind in outfit.HEAD_ACCESSORIES:
        svg, point = outfit.head_accessory(kind)
        out.append(save(svg, os.path.join(CHAR, f"head_{kind}.svg")))
        picks["HeadAccessory"].append({"name": f"head_{kind}", "right": [f"head_{kind}"], "points": [_pt(point)]})
    lobe = ear_lobe()
    for kind in outfit.EARRINGS:
        for side in ("left", "right"):
            out.append(save(outfit.earring(kind, side), os.path.join(CHAR, f"earring_{kind}_{side}.svg")))
        picks["Earring"].append({"name": f"earring_{kind}", "right": [f"earring_{kind}_right"], "left": [f"earring_{kind}_left"],
                                 "points": [_pt(lobe)], "leftPoints": [_pt((-lobe[0], lobe[1]))]})
    for kind in outfit.NECKLACES:
        out.append(save(outfit.necklace(kind), os.path.join(CHAR, f"necklace_{kind}.svg")))
        picks["Necklace"].append({"name": f"necklace_{kind}", "right": [f"necklace_{kind}"], "points": [_pt(outfit.NECKLACE_POINT)]})
    return picks


def ear_lobe():
    """Where an earring hangs on the right ear: just above the bottom of the lobe."""
    p = LEO.proportions
    return (p.face_size[0] / 2 - 0.04, p.ear_y - 0.5)


def layout(picks):
    p = LEO.proportions
    return {
        "character": LEO.name,
        "units": "world units, 100 px each, relative to the character frame centre, y up; left/right are screen sides",
        "fullFrame": ["hair_back", "neck", "face_base", "nose_blackheads", "nose_strip", "face_clean_glow", "eye_white_left",
                      "eye_white_right", "eye_lid_left", "eye_lid_right", "eye_closed_left", "eye_closed_right", "brows",
                      "hair_front", "hair_wet", "hair_up"],
        "points": {
            "shirt": _pt(outfit.SHIRT_POINT), "glasses": _pt((0.0, p.eye_y)), "band": _pt(long_hair.BAND_CENTRE),
            "twig": _pt(outfit.HEAD_POINTS["twig"]), "eyes": {s: _pt(LEO.eye_center(s)) for s in ("left", "right")},
            "nostrils": {s: _pt(LEO.nostril(s)) for s in ("left", "right")}, "posTalk": _pt(LEO.talk_point),
        },
        "pieces": {"locks": [{"name": n, "position": _pt(c), "size": list(s), "cutLine": {"offset": _pt(o), "width": w}}
                             for n, c, s, (o, w) in long_hair.LOCKS],
                   "beard": [{"name": n, "position": _pt(c), "size": list(s), "cutLine": {"offset": _pt(o), "width": w}}
                             for n, c, s, (o, w) in long_hair.BEARD]},
        "picks": picks,
    }


def main():
    out = []
    character_layers(out)
    picks = wearables(out)
    option_icons(out, picks)
    progress_icons(out)
    story_pictures(out)
    write_json(os.path.join(RES, "Story", f"Story{LEVEL}.json"), story_template(LEVEL, STORY_SCENES, f"Story{LEVEL}"))
    level_data(picks)
    write_json(os.path.join(HERE, f"{LEO.name}_layout.json"), layout(picks))
    print(f"wrote {len(out)} pictures")



# --- the character's template and the level's data ---------------------------------------

RES = os.path.normpath(os.path.join(HERE, "..", "..", "resources"))
LEVEL = 5
ART = "Container/Art"


def _sprite(name, layer, order, **extra):
    c = {"type": "SpriteRenderer", "sprite": f"Sprites/Character/{LEO.name}/{name}.svg", "sortingLayer": layer, "sortingOrder": order}
    c.update(extra)
    return c


def _node(name, *components, position=None, children=None, active=None, **extra):
    n = {"name": name}
    if active is False:
        n["active"] = False
    if position is not None:
        n["position"] = [round(position[0], 3), round(position[1], 3), 0]
    n.update(extra)
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = children
    return n


def _empty_layer(name, layer, order):
    return _node(name, {"type": "SpriteRenderer", "sortingLayer": layer, "sortingOrder": order}, active=False)


def _hint(position, scale, layer, order, sprite="Sprites/Effects/hint_ring.svg", pulse=1.12, active=False):
    return _node("Hint", {"type": "SpriteRenderer", "sprite": sprite, "sortingLayer": layer, "sortingOrder": order},
                 {"type": "PulseScale", "scaleTo": pulse, "time": 0.6}, position=position, active=active, scale=scale)


def _pieces(group, order):
    nodes = []
    for name, centre, size, (offset, width) in group:
        nodes.append(_node(_camel(name), {"type": "ObjectCutted"}, _sprite(name, "Hair", order), position=centre,
                           children=[_node("Cut", {"type": "BoxCollider2D", "size": [width, 0.55]}, position=offset)]))
    return nodes


def _camel(name):
    return "".join(part.capitalize() for part in name.split("_"))


def _eyes():
    eye_nodes = [_node(f"EyeWhite{s.capitalize()}", _sprite(f"eye_white_{s}", "Eyes", 0)) for s in ("left", "right")]
    max_x, max_y = LEO.pupil_travel()
    for s in ("left", "right"):
        S = s.capitalize()
        eye_nodes.append(_node(f"Iris{S}", _sprite(f"iris_{LEO.iris}", "Eyes", 1), {"type": "CircleCollider2D", "radius": 0.3},
                               {"type": "Eye", "maxX": max_x, "maxY": max_y, "ratio": 8, "suggest": f"{ART}/Eyes/Iris{S}/Hint",
                                "isRight": s == "right"},
                               position=LEO.eye_center(s), children=[_hint(None, 0.55, "Eyes", 20)]))
    for s in ("left", "right"):
        eye_nodes.append(_node(f"EyeLid{s.capitalize()}", _sprite(f"eye_lid_{s}", "Eyes", 2), {"type": "EyeOpen"}))
    closed = [_node(f"EyeClosed{s.capitalize()}", _sprite(f"eye_closed_{s}", "Eyes", 3), {"type": "EyeClose", "isRight": s == "right"})
              for s in ("left", "right")]
    eye_nodes.append(_node("EyesClosed", {"type": "EyeCloseHandle"}, children=closed))
    return _node("Eyes", {"type": "EyeHandle", "winkSeed": LEVEL}, children=eye_nodes)


def character_template():
    L = long_hair
    band = L.BAND_CENTRE
    art = [
        _node("Hair", {"type": "Hair", "spriteDefault": f"{ART}/Hair/Default", "hairFront": f"{ART}/StyleFront",
                       "hairBack": f"{ART}/Hair/StyleBack"},
              children=[_node("Default", children=[_node("HairBack", _sprite("hair_back", "Character", 0))]),
                        _empty_layer("StyleBack", "Character", 0)]),
        _node("Neck", _sprite("neck", "Character", 1)),
        _node("Shirt", {"type": "Shirt", "shirtDefault": f"{ART}/Shirt/Default", "shirtNew": f"{ART}/Shirt/New"},
              children=[_node("Default", _sprite("shirt_flannel", "Character", 2), position=outfit.SHIRT_POINT),
                        _empty_layer("New", "Character", 2)]),
        _node("FaceBase", _sprite("face_base", "Character", 3)),
        _node("BlackNose", {"type": "BlackNose", "anceBlack": f"{ART}/BlackNose/Blackheads", "spriteAcnePeek": f"{ART}/BlackNose/Strip",
                            "suggest": f"{ART}/BlackNose/Hint"},
              children=[_node("Blackheads", _sprite("nose_blackheads", "Face", 20)),
                        _node("Strip", _sprite("nose_strip", "Face", 21, color=[1, 1, 1, 0])),
                        _hint(LEO.nose_strip.center, [1.9, 1.05, 1], "Face", 40, pulse=1.08)]),
        _eyes(),
        _node("Brows", _sprite("brows", "Eyes", 10)),
        {"template": "Templates/Features/NoseHair"},
        _node("HairDown", {"type": "HairDown"}, children=[_node("Loose", _sprite("hair_front", "Hair", 10))]),
        _node("HairWet", {"type": "HairWet", "suggest": f"{ART}/HairWet/Hint"}, {"type": "BoxCollider2D", "size": [7.0, 2.4], "offset": [0, 4.6]},
              children=[_node("Wet", _sprite("hair_wet", "Hair", 11, color=[1, 1, 1, 0])), _hint((0, 5.0), 1.6, "Hair", 40)]),
        _node("HairUp", {"type": "HairUp"}, _sprite("hair_up", "Hair", 12, color=[1, 1, 1, 0])),
        _node("Tape", {"type": "Tape", "suggest": f"{ART}/Tape/Hint"}, _sprite("band_worn", "Hair", 13, enabled=False),
              {"type": "CircleCollider2D", "radius": 0.6}, position=band, children=[_hint(None, [2.6, 1.3, 1], "Hair", 41)]),
        _empty_layer("StyleFront", "Hair", 14),
        _node("HairBeard", {"type": "HairBeardDown", "longHair": f"{ART}/HairBeard/LongHair", "beard": f"{ART}/HairBeard/Beard",
                            "suggestBeard": f"{ART}/HairBeard/Beard/Hint", "suggestHair": f"{ART}/HairBeard/LongHair/Hint"},
              children=[_node("LongHair", children=_pieces(L.LOCKS, 16) + [
                            _node("Hint", children=[_hint((c[0] + o[0], c[1] + o[1] + 0.05), [0.9, 0.9, 1], "Effect", 0,
                                                          "Sprites/Effects/hint_cut_line.svg", 1.1, True) | {"name": _camel(n)}
                                                    for n, c, _, (o, _w) in L.LOCKS], active=False)]),
                        _node("Beard", children=_pieces(L.BEARD, 20) + [
                            _node("Hint", children=[_hint((c[0] + o[0], c[1] + o[1]), [w / 2, 1.0, 1], "Effect", 0,
                                                          "Sprites/Effects/hint_cut_line.svg", 1.1, True) | {"name": _camel(n)}
                                                    for n, c, _, (o, w) in L.BEARD], active=False)])]),
        _node("HeadAccessory", {"type": "HeadAccessory", "_default": f"{ART}/HeadAccessory/Twig", "_new": f"{ART}/HeadAccessory/New"},
              children=[_node("Twig", _sprite("twig", "Accessory", 5), position=outfit.HEAD_POINTS["twig"]),
                        _empty_layer("New", "Accessory", 5)]),
        _node("Earrings", {"type": "Earring", "right": f"{ART}/Earrings/Right", "left": f"{ART}/Earrings/Left"},
              children=[_empty_layer("Right", "Accessory", 3), _empty_layer("Left", "Accessory", 3)]),
        _node("Necklace", {"type": "NeckLace", "necklace": f"{ART}/Necklace/Chain"}, children=[_empty_layer("Chain", "Accessory", 2)]),
        _node("Glasses", _sprite("glasses", "Accessory", 10), {"type": "Glasses", "tutorial": f"{ART}/Glasses/Hint", "minDistance": 150},
              position=(0.0, LEO.proportions.eye_y),
              children=[_node("Hint", {"type": "SpriteRenderer", "sprite": "Sprites/Effects/hint_swipe_up.svg", "sortingLayer": "Effect",
                                       "sortingOrder": 0}, {"type": "SwipeHint", "distance": 1.4, "time": 0.9},
                              position=(0.0, -3.2), active=False)]),
        _node("PosTalk", position=LEO.talk_point),
    ]
    return {
        "name": "Leo05",
        "components": [{"type": "CharacterController", "stepsMakeUp": f"SO_DATA/{LEVEL}/StepsMakeUp", "container": "Container",
                        "posTalk": f"{ART}/PosTalk"}],
        "children": [_node("Container", children=[_node("Art", position=(0, 7), children=art)])],
    }


def option_icons(out, picks):
    """The option picture of every pick, named after it."""
    from artkit import wear_options
    styles = hairstyles.hairstyles(LEO)
    for pick in picks["Hair"]:
        front, back = styles[pick["name"]]
        out.append(save(wear_options.hairstyle_icon(LEO, front, back), os.path.join(OPTIONS, pick["name"] + ".svg")))
    shirts = outfit.shirts(LEO)
    for pick in picks["Shirt"]:
        out.append(save(wear_options.item_icon(shirts[pick["name"]]), os.path.join(OPTIONS, pick["name"] + ".svg")))
    for kind in outfit.HEAD_ACCESSORIES:
        out.append(save(wear_options.item_icon(outfit.head_accessory(kind)[0]), os.path.join(OPTIONS, f"head_{kind}.svg")))
    for kind in outfit.EARRINGS:
        out.append(save(wear_options.earring_icon(outfit.earring(kind, "right")), os.path.join(OPTIONS, f"earring_{kind}.svg")))
    for kind in outfit.NECKLACES:
        out.append(save(wear_options.item_icon(outfit.necklace(kind)), os.path.join(OPTIONS, f"necklace_{kind}.svg")))
    out.append(save(wear_options.item_icon(cutting.band_tool(cutting.BAND)), os.path.join(OPTIONS, "hair_band.svg")))


def level_data(picks):
    """The level's script, option lists, the band's list and the position tables."""
    folder = os.path.join(RES, "SO_DATA", str(LEVEL))
    os.makedirs(os.path.join(folder, "PosLocal"), exist_ok=True)
    os.makedirs(os.path.join(folder, "DataOption"), exist_ok=True)
    write_json(os.path.join(folder, "StepsMakeUp.json"), {"ListStepsMakeUp": [
        {"ListActions": ["Glasses", "Scissors"]},
        {"ListActions": ["ScissorHairBeard", "Tape", "BrushAcnePeek"]},
        {"ListActions": ["Hair", "HeadAccessory", "Earring", "Necklace", "Shirt"]},
    ]})
    sprite = lambda name: f"Sprites/Character/{LEO.name}/{name}.svg"
    data = {}
    for kind, list_ in picks.items():
        entries = []
        for pick in list_:
            entry = {"icon": f"Sprites/Options/{pick['name']}.svg", "_dataRight": {"ListSprite": [sprite(n) for n in pick["right"]]}}
            if "left" in pick:
                entry["_dataLeft"] = {"ListSprite": [sprite(n) for n in pick["left"]]}
            entries.append(entry)
        data[kind] = {"typeOption": kind, "_data": entries}
    write_json(os.path.join(folder, "DataOptionChar.json"), {"data": data})
    write_json(os.path.join(folder, "DataOption", "SO_OptionTape.json"), {"typeOption": "Tape", "_data": [
        {"icon": "Sprites/Options/hair_band.svg", "_dataRight": {"ListSprite": ["Sprites/Tools/hair_band.svg"]}}]})
    tables = {"Hair": "Hair", "Shirt": "Shirt", "HeadAccessory": "HeadAccessory", "Earring": "Earring", "Necklace": "Necklace"}
    for kind, name in tables.items():
        right = [{"ListPosLocals": pick["points"]} for pick in picks[kind]]
        left = [{"ListPosLocals": pick["leftPoints"]} for pick in picks[kind] if "leftPoints" in pick]
        write_json(os.path.join(folder, "PosLocal", name + ".json"), {"_dataRight": right, "_dataLeft": left})
    write_json(os.path.join(folder, "PosLocal", "EyeLash.json"), {"_dataRight": [], "_dataLeft": []})
    write_json(os.path.join(folder, "DataIcon.json"), {"ListIconProgress": [
        f"Sprites/Character/{LEO.name}/progress_{i}.svg" for i in range(4)]})
    write_json(os.path.join(RES, "Characters", "Leo05.json"), character_template())


# --- Leo in pictures: progress, story, the story list --------------------------------------

BEFORE, TRIMMED, TAPED, STYLED = "before", "trimmed", "taped", "styled"
# The look of the finished progress picture and the story-end scene: a pick of each list.
STYLED_PICKS = {"Hair": 2, "Shirt": 1, "HeadAccessory": None, "Earring": 0, "Necklace": 1}


def leo_picture(stage, expression=portrait.NEUTRAL):
    """Leo whole, in his own frame, as the makeover leaves him after each step: BEFORE as he
    arrives, TRIMMED without glasses and nose hairs, TAPED with the beard and long hair cut
    and the band on, STYLED finished."""
    f = face.frame_for(LEO)
    svg = Svg(f.width, f.height)
    full = lambda layer: svg.embed(layer, "translate(0 0)")

    def at(layer, point):
        x, y = f.pt(point)
        svg.embed(layer, f"translate({x - layer.width / 2:.1f} {y - layer.height / 2:.1f})")

    styles = hairstyles.hairstyles(LEO)
    style_front, style_back = list(styles.values())[STYLED_PICKS["Hair"]]
    if stage in (BEFORE, TRIMMED):
        full(long_hair.hair_back(LEO))
    if stage == STYLED:
        at(style_back, hairstyles.HAIR_POINT)
    full(face.neck(LEO))
    at(list(outfit.shirts(LEO).values())[STYLED_PICKS["Shirt"]] if stage == STYLED else outfit.shirt_flannel(LEO),
       outfit.SHIRT_POINT)
    full(face.face_base(LEO))
    if stage in (BEFORE, TRIMMED):
        full(skin.nose_blackheads(LEO))
    else:
        full(face.face_clean_glow(LEO))
    for side in ("left", "right"):
        full(eyes.eye_white(LEO, side))
    for side in ("left", "right"):
        cx, cy = LEO.eye_center(side)
        at(eyes.iris(LEO, LEO.iris), (cx + (0.06 if side == "left" else -0.06), cy - 0.02))
    for side in ("left", "right"):
        full(eyes.eye_lid(LEO, side))
    full(hair.brows(LEO))
    if stage == BEFORE:
        for side in ("left", "right"):
            at(skin.nose_hair(LEO, side), LEO.nostril(side))
    bearded = stage in (BEFORE, TRIMMED)
    if not bearded or expression != portrait.SHOCKED:
        portrait._expression(svg, f, LEO, expression)
    if bearded:
        full(long_hair.hair_front(LEO))
        for name, picture in long_hair.pieces(LEO).items():
            at(picture, next(c for n, c, *_ in long_hair.LOCKS + long_hair.BEARD if n == name))
        at(outfit.head_accessory("twig")[0], outfit.HEAD_POINTS["twig"])
        if expression == portrait.SHOCKED:
            portrait._expression(svg, f, LEO, expression)
    if stage == TAPED:
        full(long_hair.hair_up(LEO))
        at(long_hair.band_worn(LEO, cutting.BAND), long_hair.BAND_CENTRE)
    if stage == STYLED:
        at(style_front, hairstyles.HAIR_POINT)
        lobe = ear_lobe()
        kind = outfit.EARRINGS[STYLED_PICKS["Earring"]]
        at(outfit.earring(kind, "right"), lobe)
        at(outfit.earring(kind, "left"), (-lobe[0], lobe[1]))
        at(outfit.necklace(outfit.NECKLACES[STYLED_PICKS["Necklace"]]), outfit.NECKLACE_POINT)
    if stage == BEFORE:
        at(outfit.glasses(LEO), (0.0, LEO.proportions.eye_y))
    return svg


def progress_icons(out):
    for i, (stage, expression) in enumerate(((BEFORE, portrait.NEUTRAL), (TRIMMED, portrait.NEUTRAL),
                                             (TAPED, portrait.HOPEFUL), (STYLED, portrait.HAPPY))):
        icon = Svg(250, 250)
        portrait.place(icon, leo_picture(stage, expression), 125, -16, 0.255)
        out.append(save(icon, os.path.join(CHAR, f"progress_{i}.svg")))


STORY_SCENES = 3  # the hut, the mirror, the salon


def story_pictures(out):
    d = os.path.join(SPRITES, "Story")
    pictures = {
        "story_5_scene_1": story_5.hut_at_night(leo_picture(BEFORE, portrait.HAPPY)),
        "story_5_scene_2": story_5.mirror(LEO, leo_picture(BEFORE, portrait.SHOCKED)),
        "story_5_scene_3": story.story_1_scene_3(LEO, leo_picture(BEFORE, portrait.HOPEFUL)),
        "frame_story_5": story_5.frame(leo_picture(BEFORE)),
        "bg_gameplay_05": backgrounds._treatment_room([(0, "#DDEBF2"), (0.55, "#EAF1EC"), (1, "#D6E8DD")], 15),
        "bg_story_end_05": backgrounds._celebration([(0, "#F2FBF8"), (0.45, "#D3EFE6"), (1, palette.MINT)], 25),
    }
    for name, svg in pictures.items():
        if name.startswith("story_"):
            svg.raster_size = (svg.width // 2, svg.height // 2)
        out.append(save(svg, os.path.join(d, name + ".svg")))


if __name__ == "__main__":
    main()

"""The template of a level's story: one scene a line, as the story scenes of the other
levels: the picture, and the line typed into the caption box with its go-on mark."""

FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def _ui(name, rect, *components, children=None, active=True):
    o = {"name": name, "layer": 5}
    if not active:
        o["active"] = False
    o["components"] = [dict(type="RectTransform", **rect)] + list(components)
    if children:
        o["children"] = children
    return o


def _caption(at, key):
    line = _ui("Line", {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 10], "sizeDelta": [-120, -110]},
               {"type": "Text", "fontSize": 54, "color": "#4A2E3A", "alignment": "MiddleCenter", "lineSpacing": 1.1,
                "raycastTarget": False})
    go_on = _ui("Next", {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "anchoredPosition": [-30, 34],
                         "sizeDelta": [96, 96]},
                {"type": "Image", "sprite": "Sprites/UI/story_next.svg", "raycastTarget": False}, active=False)
    return _ui("Caption", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 60],
                           "sizeDelta": [980, 340]},
               {"type": "Image", "sprite": "Sprites/UI/caption_box.svg", "raycastTarget": False},
               {"type": "TextController", "textRef": f"{at}/Caption/Line", "finger": f"{at}/Caption/Next", "_localizationKey": key},
               children=[line, go_on], active=False)


def story_template(level, scene_count):
    """Story{level}: scene n shows Sprites/Story/story_{level}_scene_{n}.svg and types the
    line STORY_{level}_{n}."""
    scenes = []
    for n in range(1, scene_count + 1):
        at = f"Scene{n}"
        picture = _ui("Picture", {"sizeDelta": [1080, 1920]}, {"type": "Image", "sprite": f"Sprites/Story/story_{level}_scene_{n}.svg"},
                      {"type": "ScaleBG"})
        scenes.append(_ui(at, FULL, {"type": "Scene", "timeFade": 0.8, "bg": f"{at}/Picture"}, active=False,
                          children=[picture, _caption(at, f"STORY_{level}_{n}")]))
    return {"name": f"Story{level}", "components": [dict(type="RectTransform", **FULL), {"type": f"Story{level}"}],
            "children": scenes}

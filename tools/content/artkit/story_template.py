"""The story template of a level ("Story/Story<level>"): one scene a line, each scene its
picture and the line typed into the caption box with its go-on mark."""

FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def _ui(name, rect, *components, children=None, active=True):
    o = {"name": name, "layer": 5}
    if not active:
        o["active"] = False
    o["components"] = [dict(type="RectTransform", **rect)] + list(components)
    if children:
        o["children"] = children
    return o


def scene_picture(level, n):
    return f"Sprites/Story/story_{level}_scene_{n}.svg"


def story_template(level, scenes, kind):
    """The template of a story of `scenes` scenes, its lines the texts "STORY_<level>_<n>",
    played by the story kind `kind`."""
    children = []
    for n in range(1, scenes + 1):
        at = f"Scene{n}"
        caption = _ui("Caption", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 60],
                                  "sizeDelta": [980, 340]},
                      {"type": "Image", "sprite": "Sprites/UI/caption_box.svg", "raycastTarget": False},
                      {"type": "TextController", "textRef": f"{at}/Caption/Line", "finger": f"{at}/Caption/Next",
                       "_localizationKey": f"STORY_{level}_{n}"},
                      children=[_ui("Line", {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 10],
                                             "sizeDelta": [-120, -110]},
                                    {"type": "Text", "fontSize": 54, "color": "#4A2E3A", "alignment": "MiddleCenter",
                                     "lineSpacing": 1.1, "raycastTarget": False}),
                                _ui("Next", {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "anchoredPosition": [-30, 34],
                                             "sizeDelta": [96, 96]},
                                    {"type": "Image", "sprite": "Sprites/UI/story_next.svg", "raycastTarget": False}, active=False)],
                      active=False)
        children.append(_ui(at, FULL, {"type": "Scene", "timeFade": 0.8, "bg": f"{at}/Picture"}, active=False, children=[
            _ui("Picture", {"sizeDelta": [1080, 1920]}, {"type": "Image", "sprite": scene_picture(level, n)}, {"type": "ScaleBG"}),
            caption]))
    return {"name": f"Story{level}", "components": [dict(type="RectTransform", **FULL), {"type": kind}], "children": children}

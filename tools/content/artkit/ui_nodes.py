"""Small builders for the game's UI templates (JSON trees of objects with components), so
a generated screen reads as its layout: node(name, rect(...), components, children).

Sizes are canvas units of the 1080 x 1920 reference screen; y goes up.
"""

import json
import os

UI_LAYER = 5
INK = "#4A2E3A"


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5), anchor_max=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
         "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}
    return r


def stretch():
    return rect((0, 0), (0, 0), (0, 0), anchor_max=(1, 1))


def node(name, rect_component, components=(), children=(), active=None):
    n = {"name": name, "layer": UI_LAYER, "components": [rect_component] + list(components)}
    if active is not None:
        n["active"] = active
    if children:
        n["children"] = list(children)
    return n


def image(sprite=None, color=None, raycast=True, preserve=False, **extra):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    if preserve:
        c["preserveAspect"] = True
    c.update(extra)
    return c


def text(value, size=40, color=INK, align="MiddleCenter", bold=False, **extra):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False}
    if bold:
        c["fontStyle"] = "Bold"
    c.update(extra)
    return c


def button():
    return [{"type": "Button"}, {"type": "HoverButton"}]


def group(alpha=1, interactable=True, blocks=True):
    return {"type": "CanvasGroup", "alpha": alpha, "interactable": interactable, "blocksRaycasts": blocks}


def label(name, value, pos=(0, 0), size=(300, 80), font=40, color=INK, bold=False, anchor=(0.5, 0.5), key=None,
          **extra):
    """A text; with `key`, the text table fills it in the player's language."""
    components = [text(value, font, color, bold=bold, **extra)]
    if key:
        components.append({"type": "TMProLocalized", "_localizationKey": key})
    return node(name, rect(anchor, pos, size), components)


def picture(name, sprite, pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), raycast=False, pivot=(0.5, 0.5),
            **extra):
    return node(name, rect(anchor, pos, size, pivot), [image(sprite, raycast=raycast, **extra)])


def write_json(root, rel, tree):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


def write_text(root, rel, body):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(body)

"""The end screen's model of a level: the character as she arrived, before the makeover,
in pictures only. It is built from the character's own template, so the two line up
exactly: every sprite layer is kept with its place and order, each face feature shows its
first state (a pimple full of pus, the blackheads, the nose hairs), hints and closed eyes
are left out, and no component but the pictures (and the model's own) remains.

    python3 tools/content/make_model.py Characters/Girl01 Model/Model_1
"""

import json
import os
import sys

RES = os.path.join(os.path.dirname(__file__), "..", "..", "resources")

# The object of a feature template that shows the feature as it arrives.
FIRST_STATE = {"Templates/Features/Acne": {"Pus"}}
# Objects that never show on the arrival face.
LEFT_OUT = {"Hint", "EyesClosed", "Strip", "Healed", "Open", "PusAnim", "PusEnd", "Mask", "Bits", "PosCut", "PosTalk"}
KEPT = {"SpriteRenderer"}


def load(path):
    with open(os.path.join(RES, path + ".json"), encoding="utf-8") as f:
        return json.load(f)


def pictures(node, keep=None):
    """The node reduced to its pictures; None when nothing of it shows."""
    if "template" in node:
        inner = load(node["template"])
        keep = FIRST_STATE.get(node["template"])
        merged = dict(inner)
        for key in ("name", "position", "rotation", "scale", "active"):
            if key in node:
                merged[key] = node[key]
        node = merged
    if node.get("name") in LEFT_OUT or node.get("active", True) is False:
        return None
    out = {k: node[k] for k in ("name", "position", "rotation", "scale") if k in node}
    comps = [c for c in node.get("components", []) if c.get("type") in KEPT]
    if comps:
        out["components"] = comps
    children = []
    for child in node.get("children", []):
        if keep is not None and child.get("name") not in keep and "children" not in child:
            continue
        reduced = pictures(child)
        if reduced:
            children.append(reduced)
    if children:
        out["children"] = children
    return out if comps or children else None


def main(character, model):
    src = load(character)
    container = next(c for c in src["children"] if c.get("name") == "Container")
    body = pictures(container)
    body["name"] = "Container"
    out = {
        "name": os.path.basename(model),
        "components": [{"type": "Model", "container": "Container"}],
        "children": [body],
    }
    path = os.path.join(RES, model + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(out, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

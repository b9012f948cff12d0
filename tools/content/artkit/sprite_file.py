"""SVG text written straight into resources/Sprites, for the screens' pictures that are
drawn as hand-written SVG strings rather than with artkit.svg."""

import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "..", "resources", "Sprites")


def write(rel, width, height, body, defs=""):
    """Writes resources/Sprites/`rel`: an SVG of `width` x `height` with `defs` and `body`."""
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}">\n')
    if defs:
        svg += f"  <defs>\n{defs}  </defs>\n"
    svg += body + "</svg>\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg)


def stops(*pairs):
    """Gradient stops from (offset, colour) pairs."""
    return "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in pairs)

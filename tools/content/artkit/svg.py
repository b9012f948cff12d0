"""A tiny SVG writer kept to what the game's loader rasterises: plain shapes, paths,
user-space gradients and opacity (no filters, masks, clip paths, text or style sheets).
Gradients are always written in user space because the loader mishandles
bounding-box gradients."""

import os
import re


def num(v):
    """Numbers with at most two decimals and no trailing zeros, to keep files small."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def _attrs(attrs):
    out = []
    for key, value in attrs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = num(value)
        out.append(f'{name}="{value}"')
    return " ".join(out)


class Svg:
    """One picture: root size in pixels, optional pivot (fractions from the bottom-left,
    read by the game's sprite loader), defs and body."""

    def __init__(self, width, height, pivot=None):
        self.width = int(round(width))
        self.height = int(round(height))
        self.pivot = pivot
        self._defs = []
        self._body = []
        self._ids = 0
        self._depth = 1
        # The pixel size the game rasterises at, when smaller than the drawing's own size
        # (full-screen story art is drawn at 1080 x 1920 and kept at half that).
        self.raster_size = None

    def _next_id(self, kind):
        self._ids += 1
        return f"{kind}{self._ids}"

    @staticmethod
    def _stops(stops):
        lines = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1.0
            extra = "" if opacity >= 1 else f' stop-opacity="{num(opacity)}"'
            lines.append(f'<stop offset="{num(offset)}" stop-color="{colour}"{extra}/>')
        return "".join(lines)

    def linear(self, stops, x1, y1, x2, y2):
        """A linear gradient between two canvas points; returns the fill reference."""
        gid = self._next_id("l")
        self._defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{num(x1)}" y1="{num(y1)}" '
            f'x2="{num(x2)}" y2="{num(y2)}">{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx, cy, rx, ry=None, angle=0.0):
        """An elliptical radial gradient centred at (cx, cy) with radii rx, ry (canvas
        pixels), optionally turned by angle degrees; returns the fill reference."""
        ry = rx if ry is None else ry
        gid = self._next_id("r")
        turn = f" rotate({num(angle)})" if angle else ""
        self._defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1" '
            f'gradientTransform="translate({num(cx)} {num(cy)}){turn} scale({num(rx)} {num(ry)})">'
            f'{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def add(self, tag, **attrs):
        self._body.append("  " * self._depth + f"<{tag} {_attrs(attrs)}/>")

    def open(self, **attrs):
        self._body.append("  " * self._depth + f"<g {_attrs(attrs)}>")
        self._depth += 1

    def close(self):
        self._depth -= 1
        self._body.append("  " * self._depth + "</g>")

    # Shorthands for the shapes used everywhere.
    def circle(self, cx, cy, r, fill, **attrs):
        self.add("circle", cx=float(cx), cy=float(cy), r=float(r), fill=fill, **attrs)

    def ellipse(self, cx, cy, rx, ry, fill, **attrs):
        self.add("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill, **attrs)

    def rect(self, x, y, w, h, fill, rx=0.0, **attrs):
        self.add("rect", x=float(x), y=float(y), width=float(w), height=float(h),
                 rx=float(rx) if rx else None, fill=fill, **attrs)

    def path(self, d, fill="none", **attrs):
        self.add("path", d=d, fill=fill, **attrs)

    def embed(self, other, transform):
        """Draws another picture inside this one, placed by an SVG transform (its own
        gradients come along under new names)."""
        self._ids += 1
        prefix = f"e{self._ids}"
        rename = lambda t: re.sub(r'(id="|url\(#)([lr]\d+)', lambda m: m.group(1) + prefix + m.group(2), t)
        self._defs.extend(rename(d) for d in other._defs)
        self.open(transform=transform)
        for line in other._body:
            self._body.append("  " * self._depth + rename(line.strip()))
        self.close()

    def text(self):
        exact = lambda v: f"{v:.4f}".rstrip("0").rstrip(".")
        pivot = f' data-pivot="{exact(self.pivot[0])} {exact(self.pivot[1])}"' if self.pivot else ""
        rw, rh = self.raster_size or (self.width, self.height)
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{rw}" height="{rh}" '
                f'viewBox="0 0 {self.width} {self.height}"{pivot}>')
        defs = ["  <defs>"] + ["    " + d for d in self._defs] + ["  </defs>"] if self._defs else []
        return "\n".join([head] + defs + self._body + ["</svg>", ""])

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())

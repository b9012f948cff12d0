"""Geometry shared by all pictures: the unit-to-pixel frame, smooth outlines and a few
stock shapes (soft rectangles, sparkles, drops)."""

import math

from .svg import num

PIXELS_PER_UNIT = 100


class Frame:
    """Maps world units (y up, origin at the canvas centre unless moved) to canvas pixels
    (y down), so the art is drawn from the same numbers the game places things with."""

    def __init__(self, width_px, height_px, origin=(0.0, 0.0)):
        self.width = width_px
        self.height = height_px
        self.origin = origin

    def x(self, ux):
        return self.width / 2 + (ux - self.origin[0]) * PIXELS_PER_UNIT

    def y(self, uy):
        return self.height / 2 - (uy - self.origin[1]) * PIXELS_PER_UNIT

    def pt(self, p):
        return self.x(p[0]), self.y(p[1])

    @staticmethod
    def s(units):
        return units * PIXELS_PER_UNIT


def rotate(points, degrees, cx=0.0, cy=0.0):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def smooth(points, closed=True, tension=1.0):
    """Path data for a Catmull-Rom curve through the points (canvas pixels)."""
    n = len(points)
    if n < 2:
        return ""
    d = [f"M{num(points[0][0])} {num(points[0][1])}"]
    count = n if closed else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        k = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d.append(f"C{num(c1[0])} {num(c1[1])} {num(c2[0])} {num(c2[1])} {num(p2[0])} {num(p2[1])}")
    if closed:
        d.append("Z")
    return "".join(d)








def tapered_stroke(curve, width_at):
    """A filled ribbon along an open polyline, its width given per point by width_at(t),
    t from 0 to 1 along the line; used for lash lines, hairs and brow strands."""
    n = len(curve)
    left, right = [], []
    for i, (x, y) in enumerate(curve):
        a = curve[max(i - 1, 0)]
        b = curve[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length, dx / length
        w = width_at(i / (n - 1)) / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return smooth(left + right[::-1], closed=True, tension=0.6)


def sample_quad(p0, c, p1, count=12):
    out = []
    for i in range(count + 1):
        t = i / count
        out.append(((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * c[0] + t * t * p1[0],
                    (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * c[1] + t * t * p1[1]))
    return out


def sample_cubic(p0, c0, c1, p1, count=16):
    out = []
    for i in range(count + 1):
        t = i / count
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * c0[0] + 3 * u * t * t * c1[0] + t ** 3 * p1[0],
                    u ** 3 * p0[1] + 3 * u * u * t * c0[1] + 3 * u * t * t * c1[1] + t ** 3 * p1[1]))
    return out


def sparkle(cx, cy, r, thin=0.28):
    """A four-point star."""
    w = r * thin
    return (f"M{num(cx)} {num(cy - r)} Q{num(cx + w * 0.4)} {num(cy - w * 0.4)} {num(cx + r)} {num(cy)} "
            f"Q{num(cx + w * 0.4)} {num(cy + w * 0.4)} {num(cx)} {num(cy + r)} "
            f"Q{num(cx - w * 0.4)} {num(cy + w * 0.4)} {num(cx - r)} {num(cy)} "
            f"Q{num(cx - w * 0.4)} {num(cy - w * 0.4)} {num(cx)} {num(cy - r)}Z")


def drop(cx, bottom, width, height):
    """A drop standing on its round bottom with the point upwards (canvas pixels)."""
    r = width / 2
    top = bottom - height
    cy = bottom - r
    return (f"M{num(cx)} {num(top)} C{num(cx + r * 0.35)} {num(top + height * 0.3)} {num(cx + r)} {num(cy - r * 0.55)} "
            f"{num(cx + r)} {num(cy)} A{num(r)} {num(r)} 0 0 1 {num(cx - r)} {num(cy)} "
            f"C{num(cx - r)} {num(cy - r * 0.55)} {num(cx - r * 0.35)} {num(top + height * 0.3)} {num(cx)} {num(top)}Z")


def soft_rect(svg, x, y, w, h, feather, colour, opacity=1.0):
    """A rectangle whose edges fade out over `feather` pixels: an opaque core, four edge
    ramps and four corner quarter-discs, since the loader has no blur."""
    f = feather
    svg.rect(x + f, y + f, w - 2 * f, h - 2 * f, colour, opacity=opacity if opacity < 1 else None)
    solid, clear = (0, colour), (1, colour, 0.0)
    op = opacity if opacity < 1 else None
    svg.rect(x + f, y, w - 2 * f, f, svg.linear([solid, clear], 0, y + f, 0, y), opacity=op)
    svg.rect(x + f, y + h - f, w - 2 * f, f, svg.linear([solid, clear], 0, y + h - f, 0, y + h), opacity=op)
    svg.rect(x, y + f, f, h - 2 * f, svg.linear([solid, clear], x + f, 0, x, 0), opacity=op)
    svg.rect(x + w - f, y + f, f, h - 2 * f, svg.linear([solid, clear], x + w - f, 0, x + w, 0), opacity=op)
    for cx, cy, sx, sy in ((x + f, y + f, -1, -1), (x + w - f, y + f, 1, -1), (x + f, y + h - f, -1, 1),
                           (x + w - f, y + h - f, 1, 1)):
        d = (f"M{num(cx)} {num(cy)} L{num(cx + sx * f)} {num(cy)} "
             f"A{num(f)} {num(f)} 0 0 {1 if sx * sy > 0 else 0} {num(cx)} {num(cy + sy * f)}Z")
        svg.path(d, svg.radial([solid, clear], cx, cy, f), opacity=op)

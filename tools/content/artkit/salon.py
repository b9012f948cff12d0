"""The salon room and its five objects, each drawn at every level it can be bought at.

Level 0 is the room's own worn look before anything is bought; levels 1 and up are the
upgrades, each a step richer (new colours, gold trim, ornaments). Every drawing is plain
SVG in the salon palette: flat shapes with one lighter and one darker tone, no outlines
blacker than the fill.
"""

from artkit import palette as P

WOOD = P.tone("#B98B63", "#D2AA84", "#8E6445")
OLD_WOOD = P.tone("#A89888", "#C2B5A8", "#7D6F63")
OLD_CLOTH = P.tone("#B7A9A4", "#CFC4C0", "#8F817C")
METAL = P.tone("#BFC3CC", "#E4E7EC", "#8D929C")
GOLD = P.tone(P.GOLD, P.lighter(P.GOLD, 0.4), P.darker(P.GOLD, 0.25))
ROSE = P.tone(P.ROSE)
DEEP = P.tone(P.DEEP_ROSE)
LILAC = P.tone(P.LILAC, P.lighter(P.LILAC, 0.4), P.darker(P.LILAC, 0.25))
MINT = P.tone(P.MINT, P.lighter(P.MINT, 0.4), P.darker(P.MINT, 0.2))
CREAM = P.tone(P.CREAM, "#FFFFFF", P.darker(P.CREAM, 0.12))
GLASS = P.tone("#CFEAF2", "#F2FBFF", "#9CC6D3")


def svg(width, height, body, defs=""):
    out = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}">\n')
    if defs:
        out += f"  <defs>\n{defs}  </defs>\n"
    return out + body + "</svg>\n"


def rect(x, y, w, h, fill, rx=0, opacity=None):
    o = f' opacity="{opacity}"' if opacity is not None else ""
    return f'  <rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{rx:g}" fill="{fill}"{o}/>\n'


def ellipse(cx, cy, rx, ry, fill, opacity=None):
    o = f' opacity="{opacity}"' if opacity is not None else ""
    return f'  <ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}"{o}/>\n'


def path(d, fill, opacity=None, stroke=None, width=None):
    o = f' opacity="{opacity}"' if opacity is not None else ""
    s = f' stroke="{stroke}" stroke-width="{width}" stroke-linecap="round"' if stroke else ""
    return f'  <path d="{d}" fill="{fill}"{s}{o}/>\n'


def shadow(cx, y, rx):
    return ellipse(cx, y, rx, rx * 0.12, P.SHADE, 0.18)


def sparkle(x, y, r, fill="#FFFFFF", opacity=0.9):
    return path(f"M{x} {y - r} L{x + r * 0.25} {y - r * 0.25} L{x + r} {y} L{x + r * 0.25} {y + r * 0.25} "
                f"L{x} {y + r} L{x - r * 0.25} {y + r * 0.25} L{x - r} {y} L{x - r * 0.25} {y - r * 0.25} Z",
                fill, opacity)


# --- the room ---------------------------------------------------------------------------

ROOM_W, ROOM_H = 2160, 1920
FLOOR_Y = 1300  # the wall meets the floor here (the objects stand a little in front)


def room():
    w, h = ROOM_W, ROOM_H
    defs = ('    <linearGradient id="wall" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" '
            f'y2="{FLOOR_Y}"><stop offset="0" stop-color="{P.lighter(P.ROSE, 0.55)}"/>'
            f'<stop offset="1" stop-color="{P.lighter(P.ROSE, 0.2)}"/></linearGradient>\n'
            f'    <linearGradient id="floor" gradientUnits="userSpaceOnUse" x1="0" y1="{FLOOR_Y}" x2="0" y2="{h}">'
            f'<stop offset="0" stop-color="{P.lighter(WOOD.base, 0.25)}"/>'
            f'<stop offset="1" stop-color="{WOOD.dark}"/></linearGradient>\n'
            f'    <radialGradient id="light" gradientUnits="userSpaceOnUse" cx="1080" cy="700" r="1100">'
            f'<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.45"/>'
            f'<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>\n')
    body = rect(0, 0, w, FLOOR_Y, "url(#wall)")
    # Soft vertical stripes of the wallpaper.
    for i, x in enumerate(range(40, w, 120)):
        body += rect(x, 0, 44, FLOOR_Y - 180, "#FFFFFF", opacity=0.16 if i % 2 else 0.10)
    # Wainscot and its rail.
    body += rect(0, FLOOR_Y - 200, w, 200, P.lighter(P.ROSE, 0.05))
    for x in range(30, w, 180):
        body += rect(x, FLOOR_Y - 170, 140, 140, P.lighter(P.ROSE, 0.3), rx=12)
    body += rect(0, FLOOR_Y - 214, w, 22, P.CREAM, rx=6)
    body += rect(0, FLOOR_Y - 8, w, 16, P.darker(P.ROSE, 0.2))
    # Two windows with curtains.
    for wx in (1480, 1980):
        body += rect(wx - 130, 240, 260, 480, P.CREAM, rx=130)
        body += rect(wx - 110, 260, 220, 440, "#CFEAF7", rx=110)
        body += rect(wx - 4, 260, 8, 440, P.CREAM)
        body += rect(wx - 110, 470, 220, 8, P.CREAM)
        body += path(f"M{wx - 150} 220 Q{wx - 100} 480 {wx - 170} 760 L{wx - 200} 760 L{wx - 200} 220 Z", DEEP.base)
        body += path(f"M{wx + 150} 220 Q{wx + 100} 480 {wx + 170} 760 L{wx + 200} 760 L{wx + 200} 220 Z", DEEP.base)
        body += rect(wx - 220, 200, 440, 30, GOLD.base, rx=15)
    # Floor boards.
    body += rect(0, FLOOR_Y, w, h - FLOOR_Y, "url(#floor)")
    for y in range(FLOOR_Y + 70, h, 110):
        body += rect(0, y, w, 5, WOOD.dark, opacity=0.35)
    for i, y in enumerate(range(FLOOR_Y, h, 110)):
        for x in range(((i * 170) % 340) - 340, w, 340):
            body += rect(x, y, 5, 110, WOOD.dark, opacity=0.25)
    # A round rug under the chair.
    body += ellipse(1250, 1420, 420, 90, P.lighter(P.LILAC, 0.2))
    body += ellipse(1250, 1420, 360, 70, P.LILAC)
    body += rect(0, 0, w, h, "url(#light)")
    return svg(w, h, body, defs)


# --- the chair --------------------------------------------------------------------------

def chair(level):
    w, h = 460, 620
    cloth = [OLD_CLOTH, ROSE, DEEP, LILAC][level]
    frame = [OLD_WOOD, METAL, GOLD, GOLD][level]
    body = shadow(230, 600, 190)
    # Base: a crooked wooden stool foot for the old chair, a pump column for the others.
    if level == 0:
        body += rect(120, 430, 22, 170, frame.dark, rx=8)
        body += rect(318, 430, 22, 170, frame.dark, rx=8)
        body += rect(150, 500, 160, 16, frame.base, rx=6)
    else:
        body += ellipse(230, 585, 150, 22, frame.dark)
        body += ellipse(230, 578, 150, 20, frame.base)
        body += rect(212, 440, 36, 140, frame.base, rx=10)
        body += rect(218, 440, 10, 140, frame.light, rx=5)
    # Seat.
    body += rect(70, 380, 320, 80, cloth.dark, rx=34)
    body += rect(70, 368, 320, 70, cloth.base, rx=34)
    body += rect(100, 378, 200, 16, cloth.light, rx=8, opacity=0.7)
    # Backrest.
    if level == 0:
        body += rect(110, 130, 240, 250, cloth.base, rx=40)
        body += rect(300, 170, 40, 60, OLD_CLOTH.light, rx=10)   # a patch
        body += path("M150 250 L200 230 M160 300 L230 280", "none", stroke=cloth.dark, width=6)
    else:
        top = 70 if level >= 2 else 110
        body += rect(96, top, 268, 320 - top + 60, cloth.dark, rx=60)
        body += rect(104, top + 6, 252, 320 - top + 40, cloth.base, rx=56)
        body += rect(130, top + 26, 60, 200, cloth.light, rx=30, opacity=0.55)
        if level >= 2:
            # Tufted buttons.
            for (bx, by) in [(180, top + 90), (280, top + 90), (230, top + 160), (180, top + 230), (280, top + 230)]:
                body += ellipse(bx, by, 10, 10, cloth.dark)
        if level == 3:
            body += path(f"M92 {top + 40} Q230 {top - 60} 368 {top + 40}", "none", stroke=frame.base, width=16)
            body += ellipse(230, top - 14, 24, 24, frame.base)
            body += sparkle(230, top - 14, 16)
    # Armrests.
    arm = frame if level else OLD_WOOD
    body += rect(40, 320, 70, 26, arm.base, rx=13)
    body += rect(350, 320, 70, 26, arm.base, rx=13)
    body += rect(60, 320, 22, 90, arm.dark, rx=10)
    body += rect(378, 320, 22, 90, arm.dark, rx=10)
    if level >= 2:
        body += sparkle(400, 300, 14)
    return w, h, svg(w, h, body)


# --- the vanity table -------------------------------------------------------------------

def table(level):
    w, h = 520, 420
    top_tone = [OLD_WOOD, CREAM, CREAM, P.tone("#F4F1F3", "#FFFFFF", "#D4CDD2")][level]
    leg = [OLD_WOOD, WOOD, GOLD, GOLD][level]
    body = shadow(260, 405, 230)
    # Legs.
    if level == 0:
        body += rect(70, 170, 26, 230, leg.dark, rx=6)
        body += rect(424, 170, 26, 220, leg.dark, rx=6)
        body += rect(88, 300, 346, 14, leg.base, rx=5)
    else:
        for x in (80, 412):
            body += path(f"M{x} 170 L{x + 28} 170 L{x + 22} 390 Q{x + 14} 402 {x + 6} 390 Z", leg.base)
            body += rect(x + 4, 180, 6, 180, leg.light, rx=3, opacity=0.7)
    # Top and drawer front.
    body += rect(40, 120, 440, 60, top_tone.dark, rx=14)
    body += rect(40, 110, 440, 54, top_tone.base, rx=14)
    if level >= 1:
        body += rect(90, 176, 340, 90, top_tone.base, rx=12)
        body += rect(100, 186, 150, 70, top_tone.light, rx=10)
        body += rect(270, 186, 150, 70, top_tone.light, rx=10)
        knob = GOLD.base if level >= 2 else WOOD.dark
        body += ellipse(175, 221, 12, 8, knob)
        body += ellipse(345, 221, 12, 8, knob)
    if level == 3:
        # Marble veins.
        body += path("M70 130 Q160 118 230 140 T420 128", "none", stroke="#C9C0C6", width=3)
    # What stands on it.
    if level == 0:
        body += rect(330, 70, 50, 44, OLD_CLOTH.base, rx=8)     # a chipped cup
    if level >= 1:
        body += rect(120, 40, 46, 72, DEEP.base, rx=10)         # a perfume bottle
        body += rect(132, 22, 22, 22, GOLD.base, rx=5)
        body += rect(128, 52, 12, 40, DEEP.light, rx=6, opacity=0.6)
    if level >= 2:
        body += rect(200, 60, 30, 52, MINT.dark, rx=8)
        body += rect(240, 50, 30, 62, LILAC.dark, rx=8)
        body += rect(206, 44, 18, 18, GOLD.base, rx=4)
    if level == 3:
        # A vase of roses.
        body += rect(350, 50, 60, 62, GLASS.base, rx=18, opacity=0.9)
        for (fx, fy) in [(360, 28), (392, 22), (376, 6), (404, 44), (346, 48)]:
            body += ellipse(fx, fy, 18, 16, DEEP.base)
            body += ellipse(fx - 4, fy - 4, 8, 7, DEEP.light)
        body += sparkle(460, 60, 16)
    return w, h, svg(w, h, body)


# --- the mirror -------------------------------------------------------------------------

def mirror(level):
    w, h = 440, 520
    frame = [OLD_WOOD, ROSE, GOLD, GOLD][level]
    body = ""
    cx, cy = 220, 260
    if level == 0:
        body += ellipse(cx, cy + 10, 130, 130, P.SHADE, 0.12)
        body += ellipse(cx, cy, 130, 130, frame.base)
        body += ellipse(cx, cy, 110, 110, GLASS.dark)
        body += path(f"M{cx - 40} {cy - 100} L{cx + 10} {cy - 10} L{cx - 20} {cy + 40} L{cx + 30} {cy + 100}",
                     "none", stroke="#FFFFFF", width=5)            # the crack
    else:
        rx, ry = (150, 200) if level == 1 else (170, 220)
        body += ellipse(cx, cy + 12, rx + 20, ry + 20, P.SHADE, 0.12)
        body += ellipse(cx, cy, rx + 20, ry + 20, frame.dark)
        body += ellipse(cx, cy, rx + 14, ry + 14, frame.base)
        body += ellipse(cx, cy, rx, ry, GLASS.base)
        body += path(f"M{cx - rx * 0.55} {cy - ry * 0.3} Q{cx - rx * 0.4} {cy - ry * 0.75} {cx} {cy - ry * 0.85}",
                     "none", stroke="#FFFFFF", width=14, opacity=0.8)
        if level >= 2:
            # Dressing-room bulbs around the frame.
            import math
            for i in range(12):
                a = 2 * math.pi * i / 12
                bx, by = cx + (rx + 26) * math.cos(a), cy + (ry + 26) * math.sin(a)
                body += ellipse(bx, by, 18, 18, "#FFF6C8", 0.55)
                body += ellipse(bx, by, 11, 11, "#FFFBE6")
        if level == 3:
            body += path(f"M{cx - 70} {cy - ry - 20} Q{cx} {cy - ry - 90} {cx + 70} {cy - ry - 20} Z", frame.base)
            body += ellipse(cx, cy - ry - 46, 20, 20, DEEP.base)
            body += sparkle(cx + rx - 10, cy - ry + 40, 18)
            body += sparkle(cx - rx + 30, cy + ry - 60, 12)
    return w, h, svg(w, h, body)


# --- the floor lamp ---------------------------------------------------------------------

def lamp(level):
    w, h = 300, 800
    pole = [OLD_WOOD, METAL, GOLD, GOLD][level]
    shade = [OLD_CLOTH, CREAM, LILAC, ROSE][level]
    body = shadow(150, 785, 110)
    body += ellipse(150, 772, 100, 20, pole.dark)
    body += ellipse(150, 765, 100, 18, pole.base)
    body += rect(140, 240, 20, 530, pole.base, rx=8)
    body += rect(143, 240, 6, 530, pole.light, rx=3, opacity=0.7)
    if level == 0:
        # A bare bulb on a bent arm.
        body += ellipse(150, 210, 38, 44, "#FFF3C4", 0.5)
        body += ellipse(150, 210, 26, 32, "#FFF9E0")
        body += rect(140, 238, 20, 20, METAL.dark, rx=4)
    else:
        glow = "#FFF1C6"
        body += ellipse(150, 300, 150, 60, glow, 0.35)
        top = 70 if level >= 2 else 100
        body += path(f"M{90 if level < 3 else 70} {top} L{210 if level < 3 else 230} {top} L270 260 L30 260 Z",
                     shade.base)
        body += path(f"M100 {top + 8} L130 {top + 8} L70 252 L42 252 Z", shade.light, opacity=0.7)
        body += rect(26, 252, 248, 18, shade.dark, rx=9)
        if level >= 2:
            for x in range(40, 270, 26):
                body += rect(x, 268, 8, 26, GOLD.base, rx=4)       # tassels
        if level == 3:
            for (bx, by) in [(70, 320), (150, 336), (230, 320)]:
                body += path(f"M{bx} 270 L{bx} {by}", "none", stroke=GOLD.base, width=4)
                body += path(f"M{bx} {by} L{bx + 12} {by + 22} L{bx} {by + 44} L{bx - 12} {by + 22} Z", GLASS.light)
            body += sparkle(250, 90, 18)
    return w, h, svg(w, h, body)


# --- the wall shelf ---------------------------------------------------------------------

def bottle(x, y, tone, height=70, width=34):
    return (rect(x, y - height, width, height, tone.base, rx=10)
            + rect(x + 6, y - height + 10, 8, height - 24, tone.light, rx=4, opacity=0.6)
            + rect(x + width * 0.25, y - height - 16, width * 0.5, 18, GOLD.base, rx=4))


def plant(x, y, size):
    out = rect(x - size * 0.35, y - size * 0.5, size * 0.7, size * 0.5, DEEP.base, rx=10)
    for (dx, dy, r) in [(0, -0.95, 0.32), (-0.35, -0.75, 0.28), (0.35, -0.75, 0.28), (-0.15, -1.2, 0.22),
                        (0.2, -1.15, 0.24)]:
        out += ellipse(x + dx * size, y + dy * size, r * size, r * size * 0.8, "#7CC49A")
        out += ellipse(x + dx * size - r * size * 0.3, y + dy * size - r * size * 0.25, r * size * 0.35,
                       r * size * 0.25, "#A6DDB8")
    return out


def shelf(level):
    w, h = 460, 440
    wood = [OLD_WOOD, WOOD, CREAM, GOLD][level]
    body = ""
    boards = [300] if level <= 1 else ([190, 330] if level == 2 else [120, 250, 380])
    for y in boards:
        tilt = 12 if level == 0 else 0
        body += path(f"M40 {y} L420 {y - tilt} L420 {y - tilt + 22} L40 {y + 22} Z", wood.base)
        body += rect(40, y + 18, 380, 8, wood.dark, opacity=0.6)
        body += rect(70, y + 22, 14, 40, wood.dark, rx=4)
        body += rect(376, y + 22 - tilt, 14, 40, wood.dark, rx=4)
    if level == 0:
        body += rect(250, 262, 46, 36, OLD_CLOTH.base, rx=6)       # a dusty box
    if level == 1:
        body += bottle(110, 300, ROSE) + bottle(170, 300, MINT, 60) + bottle(230, 300, LILAC, 80)
    if level == 2:
        body += bottle(90, 190, ROSE) + bottle(150, 190, MINT, 56) + plant(320, 190, 120)
        body += bottle(110, 330, LILAC, 80) + bottle(170, 330, DEEP, 64) + bottle(230, 330, ROSE, 74)
    if level == 3:
        body += plant(120, 120, 110) + bottle(240, 120, DEEP) + bottle(300, 120, GOLD, 60)
        body += bottle(90, 250, ROSE) + bottle(150, 250, MINT, 60) + bottle(210, 250, LILAC, 78) + plant(340, 250, 100)
        body += bottle(120, 380, DEEP, 66) + bottle(180, 380, ROSE, 80) + bottle(240, 380, MINT, 58)
        body += sparkle(400, 60, 18)
    return w, h, svg(w, h, body)


OBJECTS = {"Chair": chair, "Table": table, "Mirror": mirror, "Lamp": lamp, "Shelf": shelf}

"""The bonus challenge's paper dolls: a 600 x 900 frame shared by every doll and every item
picture, so a pick's picture lies on the doll with no offset. A doll is a skin tone, its
own hair and iris colours; the items (lenses, lips, hair, shirts, earrings, necklaces) are
drawn from a kind and a colour, each as a full-frame picture and as a 200 x 200 icon.
"""

from artkit import palette as P
from artkit.salon import ellipse, path, rect, sparkle, svg

W, H = 600, 900
HEAD = (300, 300)
EYES = [(248, 300), (352, 300)]
MOUTH = (300, 398)
EARS = [(180, 318), (420, 318)]
NECK_Y = 530


def frame(body):
    return svg(W, H, body)


def icon(body, scale=1.0, cx=300, cy=300):
    """A 200 x 200 icon of a part of the frame around (cx, cy), scaled."""
    s = scale
    return svg(200, 200, rect(0, 0, 200, 200, "#FFFFFF", rx=30, opacity=0)
               + f'  <g transform="translate(100 100) scale({s}) translate({-cx} {-cy})">\n{body}  </g>\n')


# --- the doll itself --------------------------------------------------------------------

def base(skin, hair, iris):
    """The doll without picks: body, face, her own eyes, plain lips and brows."""
    body = ellipse(300, 890, 220, 18, P.SHADE, 0.15)
    # Shoulders and arms.
    body += path("M110 900 Q112 640 200 590 Q250 565 300 565 Q350 565 400 590 Q488 640 490 900 Z", skin.base)
    body += rect(262, 420, 76, 160, skin.base, rx=30)
    body += path("M262 470 Q300 500 338 470 L338 520 Q300 540 262 520 Z", skin.dark, opacity=0.4)
    # Ears and face.
    for (x, y) in EARS:
        body += ellipse(x, y, 20, 30, skin.dark)
        body += ellipse(x, y, 14, 22, skin.base)
    body += ellipse(300, 305, 122, 148, skin.base)
    body += ellipse(300, 250, 90, 70, skin.light, 0.35)
    # Cheeks.
    for x in (220, 380):
        body += ellipse(x, 360, 30, 18, P.BLUSH, 0.3)
    # Brows.
    for (x, y) in EYES:
        body += path(f"M{x - 32} {y - 40} Q{x} {y - 56} {x + 32} {y - 42}", "none", stroke=hair.dark, width=9)
    # Eyes: whites, her own irises, lids and lashes.
    body += eyes(iris)
    # Nose and plain lips.
    body += path("M300 330 Q292 352 300 360 Q306 362 310 356", "none", stroke=skin.dark, width=5)
    body += lips(P.LIPS)
    return body


def eyes(iris):
    out = ""
    for (x, y) in EYES:
        out += ellipse(x, y, 32, 22, P.SCLERA.base)
        out += ellipse(x, y + 2, 17, 17, iris.dark)
        out += ellipse(x, y + 2, 14, 14, iris.base)
        out += ellipse(x, y + 2, 7, 7, P.PUPIL)
        out += ellipse(x + 5, y - 4, 4, 4, "#FFFFFF")
        out += path(f"M{x - 34} {y - 2} Q{x} {y - 30} {x + 34} {y - 2}", "none", stroke=P.INK, width=6)
        out += path(f"M{x + 30} {y - 8} L{x + 40} {y - 16}", "none", stroke=P.INK, width=4)
    return out


def lens(iris):
    """Only the irises, to lie over the doll's own."""
    out = ""
    for (x, y) in EYES:
        out += ellipse(x, y + 2, 17, 17, iris.dark)
        out += ellipse(x, y + 2, 14, 14, iris.base)
        out += ellipse(x, y + 6, 10, 8, iris.light, 0.6)
        out += ellipse(x, y + 2, 7, 7, P.PUPIL)
        out += ellipse(x + 5, y - 4, 4, 4, "#FFFFFF")
        out += path(f"M{x - 34} {y - 2} Q{x} {y - 30} {x + 34} {y - 2}", "none", stroke=P.INK, width=6)
    return out


def lips(tone):
    x, y = MOUTH
    return (path(f"M{x - 36} {y} Q{x - 18} {y - 16} {x} {y - 8} Q{x + 18} {y - 16} {x + 36} {y} "
                 f"Q{x} {y + 26} {x - 36} {y} Z", tone.base)
            + path(f"M{x - 36} {y} Q{x} {y + 6} {x + 36} {y}", "none", stroke=tone.dark, width=3)
            + ellipse(x + 8, y + 8, 10, 4, tone.light, 0.7))


# --- hair: a front picture and, for long styles, one behind the body ----------------------

def hair_front(style, tone):
    fringe = (f"M172 300 Q160 150 300 140 Q440 150 428 300 Q420 230 370 205 Q330 240 250 226 "
              f"Q200 236 180 300 Z")
    out = path(fringe, tone.base)
    out += path("M220 180 Q300 150 380 185", "none", stroke=tone.light, width=10, opacity=0.7)
    if style == "waves":
        out += path("M176 280 Q150 420 178 560 Q196 600 214 560 Q196 430 206 300 Z", tone.base)
        out += path("M424 280 Q450 420 422 560 Q404 600 386 560 Q404 430 394 300 Z", tone.base)
    elif style == "ponytail":
        out += ellipse(300, 140, 46, 30, tone.dark)
        out += rect(286, 108, 28, 20, P.DEEP_ROSE, rx=8)
    elif style == "bob":
        out += path("M176 280 Q164 400 196 450 L236 440 Q206 380 212 300 Z", tone.base)
        out += path("M424 280 Q436 400 404 450 L364 440 Q394 380 388 300 Z", tone.base)
    elif style == "curls":
        for (x, y, r) in [(196, 220, 40), (404, 220, 40), (180, 300, 36), (420, 300, 36), (190, 380, 34),
                          (410, 380, 34), (250, 160, 40), (350, 160, 40), (300, 140, 40)]:
            out += ellipse(x, y, r, r, tone.base)
            out += ellipse(x - r * 0.3, y - r * 0.3, r * 0.35, r * 0.3, tone.light, 0.6)
    return out


def hair_back(style, tone):
    if style == "waves":
        return path("M170 240 Q130 520 170 700 Q300 740 430 700 Q470 520 430 240 Z", tone.dark)
    if style == "ponytail":
        return path("M300 130 Q420 140 440 320 Q450 480 390 600 Q410 420 360 300 Q340 200 300 170 Z", tone.dark)
    if style == "curls":
        return "".join(ellipse(x, y, 46, 46, tone.dark) for (x, y) in
                       [(170, 440), (430, 440), (180, 520), (420, 520), (200, 590), (400, 590)])
    return ""  # the bob has nothing behind


# --- shirts -----------------------------------------------------------------------------

def shirt(style, tone):
    body = "M112 900 Q116 650 205 598 Q250 580 262 574 Q300 612 338 574 Q350 580 395 598 Q484 650 488 900 Z"
    if style == "offshoulder":
        body = "M110 900 Q112 700 180 660 Q300 690 420 660 Q488 700 490 900 Z"
    out = path(body, tone.base)
    out += path("M150 900 Q160 720 220 650", "none", stroke=tone.light, width=18, opacity=0.5)
    if style == "dots":
        for (x, y) in [(200, 700), (300, 660), (400, 700), (250, 780), (350, 780), (180, 850), (300, 860), (420, 850)]:
            out += ellipse(x, y, 16, 16, "#FFFFFF", 0.85)
    if style == "stripes":
        for y in range(680, 900, 60):
            out += rect(110, y, 380, 22, "#FFFFFF", opacity=0.7)
    if style == "offshoulder":
        out += path("M180 660 Q300 700 420 660", "none", stroke=tone.dark, width=10)
    else:
        out += path("M262 574 Q300 618 338 574", "none", stroke=tone.dark, width=8)
    return out


# --- earrings: (right picture, left picture); "" for a side without one --------------------

def earring(style, tone):
    def one(x, y):
        if style == "studs":
            return ellipse(x, y + 22, 9, 9, tone.base) + ellipse(x - 3, y + 19, 3, 3, "#FFFFFF")
        if style == "hoops":
            return path(f"M{x} {y + 18} A22 22 0 1 0 {x + 1} {y + 18}", "none", stroke=tone.base, width=6)
        if style == "drops":
            return (ellipse(x, y + 22, 6, 6, P.GOLD) + path(f"M{x} {y + 28} L{x + 10} {y + 50} L{x} {y + 64} "
                                                            f"L{x - 10} {y + 50} Z", tone.base))
        return sparkle(x, y + 40, 20, tone.base, 1)  # star
    left, right = EARS  # screen-left is the doll's right
    right_pic = one(*left)
    left_pic = "" if style == "star" else one(*right)
    return right_pic, left_pic


# --- necklaces --------------------------------------------------------------------------

def necklace(style, tone):
    if style == "pearls":
        return "".join(ellipse(300 + 70 * __import__("math").cos(a / 10), 548 + 40 * __import__("math").sin(a / 10),
                               9, 9, tone.base) for a in range(3, 29, 2))
    if style == "heart":
        return (path("M232 560 Q300 620 368 560", "none", stroke=P.GOLD, width=4)
                + path("M300 622 C288 608 280 596 292 590 C298 588 300 594 300 596 C300 594 302 588 308 590 "
                       "C320 596 312 608 300 622 Z", tone.base))
    if style == "choker":
        return rect(262, 500, 76, 18, tone.base, rx=9) + ellipse(300, 520, 10, 10, P.GOLD)
    return (path("M236 560 Q300 640 364 560", "none", stroke=P.GOLD, width=4)
            + path("M300 628 L316 648 L300 676 L284 648 Z", tone.base) + ellipse(296, 646, 4, 4, "#FFFFFF", 0.8))


# --- the opponents' portraits and the emotes ----------------------------------------------

def avatar(skin, hair, backdrop):
    body = ellipse(110, 110, 108, 108, backdrop)
    body += path("M40 220 Q50 160 110 150 Q170 160 180 220 Z", P.lighter(backdrop, 0.5))
    body += ellipse(110, 100, 58, 66, hair.dark)
    body += ellipse(110, 108, 46, 54, skin.base)
    body += path("M62 96 Q70 40 110 40 Q150 40 158 96 Q140 66 110 70 Q80 66 62 96 Z", hair.base)
    for x in (92, 128):
        body += ellipse(x, 108, 6, 7, P.INK)
    body += path("M96 134 Q110 144 124 134", "none", stroke=P.DEEP_ROSE, width=5)
    return svg(220, 220, body)


def emote(quality):
    colours = {"bad": "#9FB4D9", "notGood": "#F2C46A", "ok": "#F5D15C", "love": "#F39AB0"}
    body = ellipse(60, 62, 54, 54, P.darker(colours[quality], 0.25)) + ellipse(60, 58, 54, 54, colours[quality])
    if quality == "love":
        for x in (40, 80):
            body += path(f"M{x} 56 C{x - 12} 44 {x - 10} 32 {x} 40 C{x + 10} 32 {x + 12} 44 {x} 56 Z", P.DEEP_ROSE)
        body += path("M38 74 Q60 96 82 74", "none", stroke=P.INK, width=6)
    else:
        for x in (42, 78):
            body += ellipse(x, 50, 6, 8, P.INK)
        mouth = {"bad": "M40 86 Q60 66 80 86", "notGood": "M42 80 L78 78", "ok": "M40 74 Q60 92 80 74"}[quality]
        body += path(mouth, "none", stroke=P.INK, width=6)
        if quality == "bad":
            body += ellipse(88, 60, 6, 10, "#7FB3E6")
    return svg(120, 120, body)

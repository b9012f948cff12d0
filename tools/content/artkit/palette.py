"""Every colour the generated art uses, in one place.

A tone is a base colour with the lighter and darker shades the art style asks for; most
shapes take all three from one tone, so changing a base colour here recolours everything
drawn from it.
"""

from dataclasses import dataclass


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Colour a moved towards colour b by the fraction t."""
    ra, rb = _rgb(a), _rgb(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ra, rb))


# Shading darkens towards a warm plum rather than black, so shadows never look dirty.
SHADE = "#3A1F2A"
WHITE = "#FFFFFF"


def lighter(c, t=0.35):
    return mix(c, WHITE, t)


def darker(c, t=0.25):
    return mix(c, SHADE, t)


@dataclass(frozen=True)
class Tone:
    base: str
    light: str
    dark: str


def tone(base, light=None, dark=None):
    return Tone(base, light or lighter(base), dark or darker(base))


# Salon colours, shared with the interface.
ROSE = "#F4A7B9"
DEEP_ROSE = "#D9577A"
CREAM = "#FFF4E6"
MINT = "#BFE8DC"
LILAC = "#D8C8F0"
GOLD = "#E8B85C"
INK = "#4A2E3A"

# Skin tones from the lightest to the deepest.
SKIN = {
    "porcelain": tone("#FBE3D3", "#FFF1E8", "#EBC3AE"),
    "peach": tone("#F6D2BD", "#FDE6D8", "#E3AF96"),
    "honey": tone("#E7B48F", "#F3CCAE", "#C98E6A"),
    "caramel": tone("#C98B62", "#DDA883", "#A86B45"),
    "cocoa": tone("#A8704B", "#C08A64", "#855232"),
    "espresso": tone("#8D5A3B", "#A67352", "#6A3F26"),
}

HAIR = {
    "chestnut": tone("#7E4A32", "#A66B4B", "#55301F"),
    "black": tone("#3B2A2E", "#5C4549", "#231719"),
    "honey_blonde": tone("#D9A75F", "#EBC68A", "#B07F3C"),
    "walnut": tone("#6E4631", "#946548", "#47291A"),
    "auburn": tone("#9A4A2C", "#C06A45", "#66301C"),
}

# Iris colours: base, the lighter ring round the pupil, the dark outer rim.
IRIS = {
    "brown": tone("#8A5531", "#B57C4B", "#4E2C17"),
    "blue": tone("#4C8ED6", "#96C6F2", "#24528F"),
    "green": tone("#4E9F6A", "#98D4A4", "#28633E"),
    "violet": tone("#8D66CC", "#C3A8EE", "#573891"),
    "hazel": tone("#8C6234", "#B9A54E", "#4E3419"),
    "dark": tone("#4E2E1F", "#7A4E34", "#28160E"),
    "gray": tone("#7A8898", "#BAC6D2", "#46525F"),
    "amber": tone("#C27F2C", "#E8BC68", "#7A4812"),
}
PUPIL = "#2A1A22"

LIPS = tone("#D98A8E", "#EBAAAC", "#B8666D")
LIPS_NATURAL = tone("#C98275", "#DDA294", "#A25E52")
BLUSH = "#F08A9A"
SCLERA = tone("#FFFDFB", WHITE, "#E6DCE6")
LASH = INK
SHIRT = tone(LILAC, "#EAE0F8", "#B3A0D8")
SHIRT_MINT = tone("#A8DCCB", "#D3F0E6", "#74B8A2")

# Skin conditions: readable at a glance, never gross.
PIMPLE_RED = tone("#E2606A", "#F08C8E", "#B8404F")
PUS = tone("#F5D469", "#FFF2B8", "#D9A83C")
BLACKHEAD = tone("#7A6C73", "#A3979E", "#574A51")
BODY_HAIR = "#3E2A26"

METAL = tone("#C3CCD5", "#F2F5F8", "#8A95A1")
STRIP = tone("#EEF9F5", WHITE, "#BFE0D6")
LIQUID = tone("#D6F0F4", "#F2FBFC", "#A9D8E0")

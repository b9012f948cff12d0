"""The level-four character: Ava, maid of honour at her sister's wedding tomorrow, whose
makeup artist has just cancelled. Her skin is fine; she needs the whole look: contour,
nose, eyes, blush, lips and a little sparkle."""

from artkit import palette
from artkit.character import Character, Proportions

GIRL_04 = Character(
    name="girl_04",
    skin=palette.SKIN["honey"],
    hair=palette.HAIR["honey_blonde"],
    iris="green",
    proportions=Proportions(),
    pimples=(),
    talk_point=(2.6, 6.4),
    seed=4,
    hair_style="bob",
    brow_style="neat",
    nose_hairs=False,
    lenses=(),
    shirt=palette.SHIRT_MINT,
)

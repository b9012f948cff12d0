"""The level-six character: Ivy, home from a week of camping the night before her class
photo. Pimples under the sunscreen, dark circles from nights in a tent, a bramble scratch
on one cheek, an old scar on the other and dull, tired skin: the whole care routine."""

from artkit import palette
from artkit.character import Character, Proportions

GIRL_06 = Character(
    name="girl_06",
    skin=palette.SKIN["peach"],
    hair=palette.HAIR["chestnut"],
    iris="hazel",
    proportions=Proportions(),
    pimples=(("AcneForehead", (0.75, 3.35)), ("AcneCheekRight", (2.35, -0.15)), ("AcneChin", (-0.35, -2.45))),
    talk_point=(2.6, 6.4),
    seed=6,
    hair_style="fringe",
    brow_style="neat",
    nose_hairs=False,
    lenses=(),
    shirt=palette.SHIRT_MINT,
)

# The skin marks the wound care treats (units, y up): the scratch on her left cheek, the
# scar near her right temple.
SCRATCH = (-2.2, -0.75)
SCAR = (2.45, 2.0)

"""The level-two character: a student who has studied through the night all week, with
pimples all over (two rounds of the acne stick), clogged pores on the nose and a
chin-length bob. Her brows are fine; her skin is not."""

from artkit import palette
from artkit.character import Character, Proportions

GIRL_02 = Character(
    name="girl_02",
    skin=palette.SKIN["caramel"],
    hair=palette.HAIR["black"],
    iris="dark",
    proportions=Proportions(face_size=(7.0, 8.5), eye_size=(1.58, 0.92), mouth_width=1.2),
    pimples=(
        ("forehead_right", (1.3, 2.72)),
        ("forehead_left", (-1.55, 2.62)),
        ("cheek_left", (-2.3, -0.45)),
        ("cheek_right", (2.0, -0.15)),
        ("jaw_right", (2.35, -1.75)),
        ("chin", (-0.35, -2.45)),
    ),
    talk_point=(-2.4, 6.4),
    seed=2,
    hair_style="bob",
    brow_style="neat",
    nose_hairs=False,
    lenses=("gray", "amber", "green", "blue"),
    shirt=palette.SHIRT_MINT,
    top_layer=True,
)

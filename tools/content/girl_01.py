"""The level-one character: a tired girl with pimples, blackheads, nose hairs and bushy
brows, waiting for her first makeover."""

from artkit import palette
from artkit.character import Character, Proportions

GIRL_01 = Character(
    name="girl_01",
    skin=palette.SKIN["peach"],
    hair=palette.HAIR["chestnut"],
    iris="brown",
    proportions=Proportions(),
    pimples=(
        ("forehead_right", (0.85, 2.9)),
        ("forehead_left", (-0.4, 2.58)),
        ("cheek_left", (-2.15, -0.25)),
        ("cheek_right", (2.05, -0.85)),
        ("chin", (0.3, -2.5)),
    ),
    talk_point=(2.6, 6.4),
    seed=1,
    top_layer=True,
)

"""The level-three character: back from a month of camping in the mountains, with wild
brows, a shadow of stubble and hardly any lashes, and her best friend's wedding tomorrow.
Her skin is fine; her brows, lashes and chin are not."""

from artkit import palette
from artkit.character import Character, Proportions

GIRL_03 = Character(
    name="girl_03",
    skin=palette.SKIN["honey"],
    hair=palette.HAIR["auburn"],
    iris="green",
    proportions=Proportions(face_size=(6.8, 8.7), eye_size=(1.5, 0.88), mouth_width=1.05),
    pimples=(),
    talk_point=(2.6, 6.4),
    seed=3,
    nose_hairs=False,
    lenses=(),
    shirt=palette.tone("#F2A48A", "#F9C9B8", "#D27A62"),
    lashes_on_lids=False,
    stubble=True,
)

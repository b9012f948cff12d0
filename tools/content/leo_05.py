"""The level-five character: Leo, back from a whole winter in a mountain hut with hair
down to his chest, a long beard, old taped-up glasses, nose hairs, clogged pores and a
twig caught in his hair. Mia said yes to dinner; he has a lot to do before Saturday."""

from artkit import palette
from artkit.character import Character, Proportions

LEO_05 = Character(
    name="leo_05",
    skin=palette.SKIN["honey"],
    hair=palette.HAIR["walnut"],
    iris="hazel",
    proportions=Proportions(face_size=(7.0, 8.7), eye_size=(1.46, 0.84), mouth_width=1.25, neck_width=2.05, jaw=0.8,
                            brow_y=2.02),
    pimples=(),
    talk_point=(2.6, 6.6),
    seed=5,
    hair_style="long",
    brow_style="thick",
    nose_hairs=True,
    lenses=(),
    shirt=palette.tone("#B5443F", "#D46A62", "#7E2A28"),
    lips=palette.LIPS_NATURAL,
    lashes=0,
)

"""The clip of each skill, by class name and `motionCode`. heroes.py makes the states "Skill_<motionCode>" of them."""


def field_clips(player_class):
    """{motionCode: Clip} for fighters. Each raises `Skill_Start` and ends with `Skill_End`; `CurrentAnimSet` is added."""
    return {}  # UNBUILT


def stage_clips(player_class):
    """{motionCode: Clip} for the skill book's stage, where a clip raises only `Effect`."""
    return {}  # UNBUILT

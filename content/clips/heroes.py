"""The heroes' controllers: for each class one that fights, and those that pose. docs/art.md lists them."""
import skill_clips
import skill_poses
from hero_poses import CLASSES, REST, STANCES, aiming, arm, arms, holding, keyed, legs, trunk, whirl
from motion import Clip, Controller

DASH_SPEED = 11.0
# In a swing: when the blow lands, when walking may cut it short, and when it asks whether to swing again.
BLOW, RECOVERED, RELEASE = 0.45, 0.7, 0.85


def breathing(pose, seconds=2.2):
    clip = keyed(seconds, pose, loop=True).sway("body", y=0.012, channel="move").sway("head", x=2, phase=0.15)
    return clip.sway("arm_l", z=-2.5).sway("arm_r", z=2.5).sway("cape", x=3, phase=0.3)


def _stride(clip, reach):
    clip.sway("leg_l", x=reach).sway("leg_r", x=-reach).sway("hips", y=0.045, times=2, phase=0.75, channel="move")
    return clip.sway("cape", x=9, times=2).event(0.25, "FootSoundPlay").event(0.75, "FootSoundPlay")


def run(player_class):
    carried = {"warrior": arm("r", -40, -35, -165), "assassin": arms(-50, -25, -160)}.get(
        player_class, holding(player_class)
    )
    pose = trunk(20 if player_class == "assassin" else 12, sink=-0.04) | arms(5, 0) | carried | {"cape": (32, 0, 0)}
    clip = _stride(keyed(0.5, pose, loop=True), 52).sway("body", y=9)
    for joint, swing in (("arm_l", -48), ("arm_r", 48)):
        clip.sway(joint, x=swing * (0.15 if joint in carried else 1))
    return clip.event(0, "CurrentAnimSet", "Run")


def dash():
    pose = trunk(36) | {
        "arm_r": (55, -25, 0),
        "arm_l": (55, 25, 0),
        "hand_r": (90, 0, 0),
        "hand_l": (90, 0, 0),
        "cape": (45, 0, 0),
    }
    # No `DashOff`: leaving the state ends the dash, and the event would put the actor's flag out of step with "Dash_on".
    return _stride(keyed(0.34, pose, loop=True), 68).event(0, "CurrentAnimSet", "Dash").event(0, "DashOn", DASH_SPEED)


def death(player_class):
    reeling = trunk(-22, 0, 0, -0.1) | arms(70, 50, 40) | {"head": (-20, 0, 0)}
    lying = legs(12, 14) | {
        "hips": (-84, 0, 0),
        "body": REST,
        "head": (8, 25, 0),
        "shift": (0, -0.3, -0.35),
        "arm_r": (0, 0, 70),
        "arm_l": (0, 0, -70),
        "hand_r": (85, 0, 0),
        "hand_l": (85, 0, 0),
    }
    bounced = lying | {"shift": (0, -0.2, -0.35)}
    clip = keyed(
        1.0, STANCES[player_class], (0.25, reeling, "out"), (0.65, lying, "in"), (0.8, bounced, "out"), (1, lying, "in")
    )
    return clip.event(0, "CurrentAnimSet", "Death")


def _swing(player_class, seconds, wound, struck):
    return keyed(seconds, STANCES[player_class], (BLOW - 0.16, wound, "out"), (BLOW, struck, "in"), (RECOVERED, struck))


def _warrior_chain():
    return [
        _swing(
            "warrior",
            0.6,
            trunk(-4, 50) | arm("r", 115, 70, 50, -80),
            trunk(14, -50, 0.05, 0.2) | legs(-24) | arm("r", 78, -25, 2, -80),
        ),
        _swing(
            "warrior",
            0.6,
            trunk(8, -55, 0.04) | arm("r", 75, -50, 10, 80),
            trunk(6, 40, 0.03, 0.2) | legs(22) | arm("r", 98, 55, 14, 80),
        ),
        _swing(
            "warrior",
            0.8,
            trunk(-16, 10) | arms(165, 30, 150) | {"shift": (0, 0.35, 0)},
            trunk(30, -10, 0.12, 0.3) | legs(32, 8) | arms(82, -12, 16),
        ),
    ]


def _assassin_chain():
    def stab(side, other, twist):
        return _swing(
            "assassin",
            0.5,
            trunk(8, twist, 0.04) | arm(side, 95, 80, 25, -80),
            trunk(20, -twist, 0.07, 0.26) | legs(-twist * 0.6) | arm(side, 98, 0, 12, -80) | arm(other, -20, -30, 0),
        )

    cross = _swing(
        "assassin",
        0.7,
        trunk(6) | arms(100, 85, 10) | {"shift": (0, 0.4, 0)},
        trunk(24, 0, 0.1, 0.3) | legs(30, 10) | arms(92, -30, 14),
    )
    return [stab("r", "l", 45), stab("l", "r", -45), whirl(cross, 0.05, BLOW - 0.05)]


def _magician_chain():
    return [
        _swing(
            "magician",
            0.62,
            trunk(-8, 30) | arm("r", 120, 60, 110),
            trunk(12, -25, 0.02, 0.1) | legs(-16) | arm("r", 88, 25, 35),
        ),
        _swing(
            "magician", 0.62, trunk(-4, -30) | arm("l", 60, 100), trunk(10, 35, 0.02, 0.1) | legs(16) | arm("l", 98, 30)
        ),
        _swing(
            "magician",
            0.76,
            trunk(-14) | arms(150, 60, 95) | {"shift": (0, 0.22, 0)},
            trunk(18, 0, 0.05, 0.15) | legs(22) | arms(95, 5, 40),
        ),
    ]


def _hunter_chain():
    drawn, loosed = aiming()

    def shot(seconds, height):
        nocked, lift = drawn | arm("r", 92, -75), {"shift": (0, height, -height / 2)}
        return keyed(
            seconds,
            STANCES["hunter"],
            (0, nocked),
            (BLOW - 0.08, drawn | lift),
            (BLOW, loosed | lift, "out"),
            (RECOVERED, loosed),
            (1, nocked),
        )

    return [shot(0.62, 0), shot(0.62, 0), shot(0.76, 0.45)]


CHAINS = {"warrior": _warrior_chain, "assassin": _assassin_chain, "magician": _magician_chain, "hunter": _hunter_chain}


def _add_skills(controller, player_class, sources):
    skills = {
        f"Skill_{code}": (clip, {"Skill_num": code}) for code, clip in skill_clips.field_clips(player_class).items()
    }
    # Tried last, so that a motion code without a clip still ends its cast.
    skills["Skill"] = (
        skill_poses.shout(player_class).clip.event(0, "Skill_Start", 0.0).event(0.95, "Skill_End", 0),
        {},
    )
    for name, (clip, number) in skills.items():
        controller.state(name, clip.event(0, "CurrentAnimSet", "Skill"))
        controller.transition(sources, name, fade=0.06, Skill_on=True, **number)
        controller.transition(name, "Idle", Skill_on=False).transition(name, "Idle", after=1)


def fighter(player_class):
    controller = Controller(f"hero_{player_class}", Speed=1)
    controller.state("Idle", breathing(STANCES[player_class]).event(0, "CurrentAnimSet", "Idle"))
    controller.state("Run", run(player_class)).state("Dash", dash()).state("Death", death(player_class))
    swings = []
    # A shot needs its time of flight.
    lead = 0.17 if player_class in ("magician", "hunter") else 0.1
    for index, clip in enumerate(CHAINS[player_class]()):
        swings.append(f"Attack{index + 1}")
        clip.event(0, "CurrentAnimSet", swings[-1]).event(0, "AttackStart").event(BLOW - lead, "Effect", index)
        controller.state(swings[-1], clip.event(BLOW, "Attack").event(RELEASE, "AttackInit"), speed="Speed")

    _add_skills(controller, player_class, ["Idle", "Run", "Dash", *swings])
    # Moving wins over attacking, or a player could not walk away from an automatic fight.
    controller.transition(["Idle", "Run"], "Dash", Dash_on=True)
    controller.transition(["Idle", "Dash"], "Run", Move_on=True, Dash_on=False)
    controller.transition(["Idle", "Run", "Dash"], swings[0], fade=0.06, Attack_on=True, Move_on=False, Dash_on=False)
    controller.transition(["Run", "Dash"], "Idle", fade=0.15, Move_on=False, Dash_on=False)
    for swing, following in zip(swings, swings[1:] + swings[:1]):
        for moment in (RECOVERED, 1):
            controller.transition(swing, "Dash", after=moment, Dash_on=True).transition(
                swing, "Run", after=moment, Move_on=True
            )
        controller.transition(swing, following, after=1, fade=0.04, Attack_on=True).transition(
            swing, "Idle", after=1, fade=0.15
        )
    return controller


def preview(player_class):
    controller = Controller(f"hero_{player_class}_preview").state("Idle", breathing(STANCES[player_class]))
    for code, clip in skill_clips.stage_clips(player_class).items():
        controller.state(f"Skill_{code}", clip).transition(f"Skill_{code}", "Idle", after=1)
    return controller


_PROUD = {
    "warrior": trunk(-3, 8) | legs(4, 9) | arm("r", 60, 75, 60) | arm("l", 30, 95),
    "assassin": trunk(6, 6, 0.03) | legs(12, 12) | arm("r", 62, 85, 48) | arm("l", 45, 75, -5),
    "magician": trunk(-3, -6) | legs(0, 4) | arm("r", 66, 82, 76) | arm("l", 42, 60),
    "hunter": trunk(-2, 14) | legs(8, 8) | arm("l", 62, 68, 78) | arm("r", 28, 95),
}
_FLOURISHES = {
    "warrior": skill_poses.slam,
    "assassin": skill_poses.spin,
    "magician": skill_poses.cast,
    "hunter": skill_poses.volley,
}


def posing(player_class):
    idle = breathing(_PROUD[player_class], 3).sway("head", y=5, phase=0.4)
    yield Controller(f"hero_{player_class}_select").state("Idle", idle)
    creation = Controller(f"hero_{player_class}_create").state(
        "Flourish", _FLOURISHES[player_class](player_class, 1.3).clip
    )
    yield creation.state("Idle", idle).transition("Flourish", "Idle", after=1, fade=0.3)


def wing():
    def flap(seconds, swept, reach):
        clip = Clip(seconds, loop=True).turn("wing_r", (0, 0, swept, 0)).turn("wing_l", (0, 0, -swept, 0))
        return clip.sway("wing_r", y=reach, z=-reach / 2).sway("wing_l", y=-reach, z=reach / 2)

    # Only some fighters set "Move", so the resting beat has to look alive on a running hero too.
    controller = Controller("wing").state("Idle", flap(1.8, 6, 8)).state("Move", flap(0.6, 18, 22))
    return controller.transition("Idle", "Move", fade=0.2, Move=True).transition("Move", "Idle", fade=0.3, Move=False)


def controllers():
    for player_class in CLASSES:
        yield fighter(player_class)
        yield preview(player_class)
        yield from posing(player_class)
    yield Controller("costume_preview").state(
        "Idle", breathing(trunk() | legs() | arms(16, 70), 3).sway("head", y=6, z=3)
    )
    yield wing()

"""How enemies, bosses, pets, eggs and townspeople move. A controller is named <kind>_<gait>."""
from motion import Clip, Controller

# An enemy's attack is one blow in this time, and the blow lands at BLOW of it.
ATTACK_SECONDS = {"enemy": 1.5, "boss": 2.0}
WOUND, BLOW, DONE = 0.3, 0.42, 0.72
# Larger bodies move more slowly.
TEMPO = {"enemy": 1.0, "boss": 1.6, "pet": 0.75}
AIRBORNE = ("fly", "buzz", "float", "hover")


def _mirrored(clip, joint, x=0, y=0, z=0, **timing):
    return clip.sway(f"{joint}_r", x, y, z, **timing).sway(f"{joint}_l", x, -y, -z, **timing)


def _alternating(clip, joint, x=0, y=0):
    return clip.sway(f"{joint}_r", x, y).sway(f"{joint}_l", -x, y)


def _alive(seconds, gait):
    """What goes on whatever else a creature does: wings, tails and things that circle it."""
    clip = Clip(seconds, loop=True)
    beats = max(1, round(seconds * {"fly": 2.5, "buzz": 7}.get(gait, 0.8)))
    _mirrored(clip, "wing", y=10, z=32 if gait in ("fly", "buzz") else 9, times=beats)
    _mirrored(clip, "pinion", y=14, z=12, times=beats)
    # It swings rather than turns: a full turn would jump back at every change of state.
    clip.sway("orbit", y=22 * seconds).sway("orbit", y=0.06, channel="move")
    return (
        clip.sway("tail", y=12, phase=0.2)
        .sway("sting", x=7)
        .sway("cap", z=3, phase=0.3)
        .sway("skirt", x=5, y=9, phase=0.3)
        .sway("jaw", x=7)
    )


def idle(gait, tempo):
    clip = _alive(1.6 * tempo, gait).sway("head", x=3, z=2, phase=0.2)
    _mirrored(clip, "arm", z=4)
    if gait in AIRBORNE:
        return clip.sway("body", y=0.07, channel="move")
    squash = 0.055 if gait == "hop" else 0.02
    return clip.sway("body", -squash, squash, -squash, channel="size").sway("body", z=4 if gait == "sway" else 0)


def travel(gait, tempo):
    seconds = {"brute": 0.8, "crawl": 0.36, "hop": 0.55, "waddle": 0.42}.get(
        gait, 0.8 if gait in AIRBORNE else 0.5
    ) * tempo
    clip = _alive(seconds, gait)
    if gait in AIRBORNE:
        return clip.turn("body", (0, 16, 0, 0)).turn("skirt", (0, 18, 0, 0)).sway("body", y=0.05, channel="move")
    if gait == "hop":
        clip.move("body", (0.15, 0, 0, 0), (0.52, 0, 0.42, 0, "out"), (0.9, 0, 0, 0, "in"))
        return clip.size("body", (0, 1.18, 0.76, 1.18), (0.3, 0.9, 1.16, 0.9), (0.8, 0.97, 1.05, 0.97)).sway(
            "body", x=-7
        )
    if gait in ("sway", "still"):
        return clip.sway("root", y=12).sway("body", x=7, z=6).sway("root", z=0.08, channel="size")
    if gait == "crawl":
        return (
            _alternating(_alternating(clip, "leg", y=17), "paw", y=-17)
            .sway("body", z=3)
            .sway("body", y=0.015, times=2, channel="move")
        )
    _alternating(_alternating(_alternating(clip, "leg", 40), "paw", -40), "arm", -24)
    clip.sway("body", y=0.03, times=2, channel="move").sway("head", x=3, times=2)
    return (
        clip.sway("body", x=4)
        if gait == "beast"
        else clip.turn("body", (0, 7, 0, 0)).sway("body", z=11 if gait == "waddle" else 4)
    )


def attack(gait, seconds):
    """Rears back, strikes, recovers and waits."""
    clip = _alive(seconds, gait)

    def strike(channel, joint, wound, struck, rest=(0, 0, 0)):
        channel(joint, (WOUND, *wound, "out"), (BLOW, *struck, "in"), (BLOW + 0.08, *struck), (DONE, *rest))

    armed = gait in ("biped", "brute", "hover")
    strike(
        clip.move,
        "root",
        (0, 0.3 if gait == "hop" else 0, -0.15),
        (0, -0.2 if gait in ("fly", "buzz") else 0, 0.3 if armed else 0.75),
    )
    strike(clip.turn, "body", (-16, 20 if gait == "biped" else 0, 0), (22, -20 if gait == "biped" else 0, 0))
    strike(clip.turn, "head", (-12, 0, 0), (-4, 0, 0))
    strike(clip.turn, "sting", (-25, 0, 0), (55, 0, 0))
    strike(clip.turn, "jaw", (-45, 0, 0), (22, 0, 0))
    for arm in ("arm_r",) if gait in ("biped", "hover") else ("arm_r", "arm_l"):
        strike(
            clip.turn,
            arm,
            ({"brute": -150, "biped": -85, "hover": -85}.get(gait, -55), 0, 0),
            ({"brute": -45, "crawl": 0}.get(gait, 38), 0, 0),
        )
    if gait == "hop":
        strike(clip.size, "body", (0.88, 1.2, 0.88), (1.2, 0.78, 1.2), (1, 1, 1))
    return clip.event(0, "CurrentAnimSet", "Attack").event(BLOW, "Attack").event(DONE, "AttackInit")


def death(gait, tempo):
    clip = Clip(0.7 * tempo * tempo)
    if gait in ("hop", "sway"):
        return clip.size(
            "root",
            (0.25, 0.85, 1.25, 0.85, "out"),
            (0.6, 1.4, 0.25, 1.4, "in"),
            (0.8, 1.3, 0.36, 1.3),
            (1, 1.35, 0.3, 1.35),
        )
    turned, height = {"beast": ((0, 0, 88), 0.3), "crawl": ((0, 0, 175), 0.75)}.get(gait, ((-85, 0, 0), 0.28))
    clip.move(
        "root",
        (0.35, 0, height + 0.35, -0.2, "out"),
        (0.7, 0, height, -0.3, "in"),
        (0.85, 0, height + 0.06, -0.3),
        (1, 0, height, -0.3),
    )
    clip.turn("arm_r", (0.7, -20, 0, 40)).turn("arm_l", (0.7, -20, 0, -40)).size("orbit", (0.4, 0.01, 0.01, 0.01))
    return clip.turn("root", (0.7, *turned))


def _announced(clip, state):
    return clip.event(0, "CurrentAnimSet", state)


def fighter(kind, gait):
    tempo = TEMPO[kind]
    # "AttackSpeed" quickens the blows of a boss that grows stronger as it fights.
    controller = Controller(f"{kind}_{gait}", AttackSpeed=1).state("Idle", _announced(idle(gait, tempo), "Idle"))
    # An enemy moves only while it is told "Run", on patrol too.
    controller.state("walk", _announced(travel(gait, tempo * 1.15), "Run")).state(
        "run", _announced(travel(gait, tempo), "Run")
    )
    controller.state("attack", attack(gait, ATTACK_SECONDS[kind]), speed="AttackSpeed").state("Death", death(gait, tempo))
    controller.transition(["Idle", "walk", "run"], "attack", Attack_on=True)
    for moment in (DONE, 1):
        controller.transition("attack", "Idle", after=moment, Attack_on=False)
    controller.transition(["Idle", "walk"], "run", Run_on=True).transition("Idle", "walk", Walk_on=True)
    return controller.transition("run", "Idle", Run_on=False).transition("walk", "Idle", Walk_on=False)


def pet(gait):
    controller = Controller(f"pet_{gait}").state("Idle", _announced(idle(gait, TEMPO["pet"]), "Idle"))
    controller.state("Run", _announced(travel(gait, TEMPO["pet"]), "Run"))
    return controller.transition("Idle", "Run", Run_on=True).transition("Run", "Idle", Run_on=False)


def townsperson():
    """Stands at ease, looks about, and waves now and then."""
    clip = Clip(7, loop=True).sway("body", y=0.012, times=3, channel="move").sway("cape", x=3, times=3)
    clip.turn(
        "head",
        (0, -6, 0, 0),
        (0.15, -6, 16, 0),
        (0.3, -6, 16, 0),
        (0.45, -6, -12, 0),
        (0.6, -8, 0, 6),
        (0.85, -8, 0, 6),
    )
    clip.turn("arm_r", (0, -32, 30, 0)).turn("hand_r", (0, 32, 0, 0))
    waves = [(0.66 + 0.035 * i, -25, 0, -100 + 24 * (i % 2)) for i in range(6)]
    return Controller("npc").state("Idle", clip.turn("arm_l", (0.6, 0, 0, 0), *waves, (0.9, 0, 0, 0)))


def controllers():
    for gait in ("hop", "waddle", "beast", "crawl", "sway", "still", "biped", "brute", *AIRBORNE):
        yield from (fighter("enemy", gait), fighter("boss", gait), pet(gait))
    yield townsperson()
    wobble = [(0.55 + 0.07 * i, 0, 0, angle) for i, angle in enumerate((0, 10, -10, 7, -4, 0))]
    yield Controller("egg").state("Idle", Clip(2.2, loop=True).turn("body", *wobble))

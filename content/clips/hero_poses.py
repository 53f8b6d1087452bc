"""Poses of the heroes' rig, and clips made by stepping from pose to pose.

A pose maps joints to (x, y, z) turns; its entry "shift" moves the hips. An arm's x raises it (-90 is level) and its
y says which way it then points. What a hand holds points forward when the x of arm and hand add up to 0, and
up when they add up to -90.
"""
from motion import Clip

CLASSES = ("warrior", "assassin", "magician", "hunter")
REST = (0, 0, 0)


def arm(side, lift, heading=0, pitch=None, roll=0):
    """Raised by `lift` degrees and turned outwards by `heading`, its weapon `pitch` degrees above level."""
    sign = 1 if side == "r" else -1
    wrist = 0 if pitch is None else lift - pitch
    return {f"arm_{side}": (-lift, heading * sign, 0), f"hand_{side}": (wrist, 0, roll * sign)}


def arms(lift, heading=0, pitch=None):
    return arm("r", lift, heading, pitch) | arm("l", lift, heading, pitch)


def trunk(lean=0, twist=0, sink=0.0, step=0.0):
    """The head turns against the body and so keeps looking ahead, and a little up towards the camera."""
    return {
        "body": (lean, twist, 0),
        "head": (-6 - lean * 0.7, -twist * 0.7, 0),
        "shift": (0, -sink, step),
        "cape": (abs(step) * 90, 0, 0),
    }


def legs(stride=0, spread=5):
    """A positive stride puts the left foot forward."""
    return {"leg_l": (-stride, -8, -spread), "leg_r": (stride, 8, spread)}


STANCES = {
    "warrior": trunk(2, 10) | legs(8, 7) | arm("r", 38, 32, 26) | arm("l", 18, 50),
    "assassin": trunk(12, 0, 0.03) | legs(12, 11) | arms(38, 48, 8),
    "magician": trunk() | legs(0, 4) | arm("r", 58, 62, 74) | arm("l", 14, 60),
    "hunter": trunk(0, 12) | legs(8, 6) | arm("r", 14, 60) | arm("l", 48, 35, 66),
}


def holding(player_class):
    """The stance's arms that carry a staff or a bow, which must stay upright while the rest moves."""
    side = {"magician": "_r", "hunter": "_l"}.get(player_class, "none")
    return {joint: turn for joint, turn in STANCES[player_class].items() if joint in ("arm" + side, "hand" + side)}


def keyed(seconds, base, *keys, loop=False):
    """A clip that starts and ends in the pose `base`. A key is (time, changes to it) or (time, changes, ease)."""
    clip = Clip(seconds, loop)
    if not keys or keys[0][0] > 0:
        keys = ((0, {}), *keys)
    if keys[-1][0] < 1:
        keys = (*keys, (1, {}))
    poses = [(time, base | changes, ease) for time, changes, *ease in keys]
    for joint in dict.fromkeys(joint for _, pose, _ in poses for joint in pose):
        track = [(time, *pose.get(joint, REST), *ease) for time, pose, ease in poses]
        if joint == "shift":
            clip.move("hips", *track)
        else:
            clip.turn(joint, *track)
    return clip


def whirl(clip, start, end, turns=1):
    """Spins the whole figure. The angle drops back to 0 at once, so that the next state does not unwind it."""
    return clip.turn("root", (start, 0, 0, 0), (end, 0, -360 * turns, 0, "linear"), (end, 0, 0, 0))


def aiming(raised=0):
    """A bow held out at a target `raised` degrees above level: (drawn, loosed)."""
    bow = trunk(-raised * 0.3, 55) | legs(14, 9) | arm("l", 90 + raised * 0.7, 50)
    return bow | arm("r", 95, -40), bow | arm("r", 80, 55) | {"shift": (0, 0, -0.08)}

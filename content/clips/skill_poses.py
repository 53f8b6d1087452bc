"""The moves from which skills are made. Each takes a class name and returns a `Move`:

    clip, beats = slam("warrior")
    clip.event(beats[0], "RangeAttack", 360.0)

The clip has no events yet and starts and ends in the class's stance; the beats are the times at which its blows land.
"""
from typing import NamedTuple

from hero_poses import STANCES, aiming, arm, arms, holding, keyed, legs, trunk, whirl
from motion import Clip


class Move(NamedTuple):
    clip: Clip
    beats: list


def _spread(count, first, last):
    return [round(first + (last - first) * i / max(1, count - 1), 3) for i in range(count)]


_OVERHEAD = trunk(-18) | arms(165, 25, 150)
_GROUNDED = trunk(34, 0, 0.14, 0.2) | legs(34, 10) | arms(80, -15, 18)


def slam(player_class, seconds=0.9):
    """Both hands high, then down into the ground."""
    keys = (0.34, _OVERHEAD | {"shift": (0, 0.2, -0.05)}, "out"), (0.48, _GROUNDED, "in"), (0.75, _GROUNDED)
    return Move(keyed(seconds, STANCES[player_class], *keys), [0.48])


def leap(player_class, seconds=1.2):
    """A high jump that lands as a slam. The figure comes down where it stood."""
    crouch = trunk(25, 0, 0.16) | legs(25, 16) | arms(-35, -20, 10)
    air = _OVERHEAD | legs(35) | {"shift": (0, 1.7, 0.2), "cape": (50, 0, 0)}
    keys = (0.14, crouch), (0.46, air, "out"), (0.62, _GROUNDED, "in"), (0.84, _GROUNDED)
    return Move(keyed(seconds, STANCES[player_class], *keys), [0.62])


def spin(player_class, seconds=1.1, turns=3):
    """Whirls with weapons held out; one beat a turn."""
    wound = trunk(10, 50, 0.06) | legs(10, 12) | arms(70, 70, 10)
    flung = trunk(4) | legs(0, 10) | arms(85, 85, 0) | {"cape": (65, 0, 0), "shift": (0, 0.1, 0)}
    clip = keyed(seconds, STANCES[player_class], (0.12, wound), (0.22, flung), (0.82, flung))
    return Move(whirl(clip, 0.14, 0.84, turns), _spread(turns, 0.14 + 0.5 / turns, 0.84 - 0.2 / turns))


def thrust(player_class, seconds=0.8, stabs=1):
    """Draws back and lunges, `stabs` times."""
    drawn = trunk(-4, 55, 0.05, -0.12) | legs(18, 8) | arm("r", 15, -50, 4)
    lunged = trunk(18, -50, 0.1, 0.5) | legs(-38) | arm("r", 100, 50, 14) | arm("l", -40, -30, 10)
    beats, gap = _spread(stabs, 0.42 if stabs == 1 else 0.24, 0.72), 0.5 / max(stabs, 2)
    keys = [key for beat in beats for key in ((beat - gap / 2, drawn), (beat, lunged, "in"))]
    return Move(keyed(seconds, STANCES[player_class], *keys, (beats[-1] + 0.14, lunged)), beats)


def cast(player_class, seconds=0.9):
    """Gathers power overhead and throws it forward."""
    gathered = trunk(-12, 20) | arm("r", 150, 60, 95) | arm("l", 110, 70, 90) | {"shift": (0, 0.14, 0)}
    thrown = trunk(14, -15, 0.04, 0.14) | legs(20) | arm("r", 90, 15, 45) | arm("l", 90, 5, 80)
    return Move(
        keyed(seconds, STANCES[player_class], (0.38, gathered, "out"), (0.52, thrown, "in"), (0.78, thrown)), [0.52]
    )


def channel(player_class, seconds=1.8, pulses=4):
    """Floats with raised arms, which beat `pulses` times."""

    def floating(lift, height):
        return trunk(-10) | legs(10, 2) | arms(lift, 70, 88) | {"shift": (0, height, 0), "cape": (lift - 80, 0, 0)}

    beats, gap = _spread(pulses, 0.28, 0.8), 0.52 / max(pulses, 2)
    keys = [key for beat in beats for key in ((beat - gap / 2, floating(105, 0.35)), (beat, floating(140, 0.48), "in"))]
    return Move(keyed(seconds, STANCES[player_class], *keys), beats)


def volley(player_class, seconds=1.0, shots=3, raised=0):
    """Shoots `shots` times, at `raised` degrees above level (60 rains arrows). Without a bow it throws."""
    if player_class == "hunter":
        drawn, loosed = aiming(raised)
    else:
        drawn = trunk(-6, 35) | arm("r", 140, 60, 120)
        loosed = trunk(12, -30, 0.03, 0.1) | legs(-16) | arm("r", 90 + raised * 0.6, 25, 20 + raised)
    beats, gap = _spread(shots, 0.5 if shots == 1 else 0.3, 0.76), 0.46 / max(shots, 2)
    keys = [key for beat in beats for key in ((beat - gap / 3, drawn), (beat, loosed, "out"))]
    return Move(keyed(seconds, STANCES[player_class], *keys, (beats[-1] + 0.1, loosed)), beats)


def shout(player_class, seconds=0.9):
    """Hunches, then throws the chest out: war cries and buffs."""
    hunched = trunk(26, 0, 0.1) | legs(0, 14) | arms(60, -20, 40) | holding(player_class) | {"head": (10, 0, 0)}
    roaring = trunk(-18) | legs(0, 14) | arms(125, 80, 80) | {"head": (-14, 0, 0), "cape": (55, 0, 0)}
    return Move(keyed(seconds, STANCES[player_class], (0.3, hunched), (0.44, roaring, "out"), (0.8, roaring)), [0.44])

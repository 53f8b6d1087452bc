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


def sweep(player_class, seconds=0.8, cuts=1):
    """Wide level cuts, from the right and the left in turn."""

    def side(sign, step):
        reach = arm("r", 112, 72, 40, -80) if sign > 0 else arm("r", 78, -42, 4, -80)
        return trunk(6 - 8 * sign, 62 * sign, 0.06, step) | legs(24 * sign, 10) | reach | arm("l", 60, 70, 10)

    beats, gap = _spread(cuts, 0.45 if cuts == 1 else 0.22, 0.78), 0.56 / max(cuts, 2)
    signs = [-1 if index % 2 else 1 for index in range(cuts)]
    keys = [key for beat, sign in zip(beats, signs)
            for key in ((beat - gap / 2, side(sign, 0)), (beat, side(-sign, 0.3), "in"))]
    return Move(keyed(seconds, STANCES[player_class], *keys, (beats[-1] + 0.14, side(-signs[-1], 0.3))), beats)


def scissor(player_class, seconds=0.7):
    """Spreads both weapons, crosses them, and tears them apart again."""
    wide = trunk(-6) | arms(110, 88, 30) | {"shift": (0, 0.15, -0.05)}
    crossed = trunk(24, 0, 0.1, 0.35) | legs(30, 10) | arms(90, -35, 12)
    torn = trunk(14, 0, 0.08, 0.25) | legs(30, 10) | arms(70, 85, -10)
    keys = (0.24, wide, "out"), (0.4, crossed, "in"), (0.58, torn, "in"), (0.8, torn)
    return Move(keyed(seconds, STANCES[player_class], *keys), [0.4, 0.58])


def vanish(player_class, seconds=1.3):
    """Sinks into the ground, and bursts out of it whirling."""
    sunk = trunk(30) | arms(60, -30, 60) | {"shift": (0, -2.2, 0)}
    risen = trunk(-10) | legs(20, 12) | arms(120, 85, 20) | {"shift": (0, 1.0, 0), "cape": (60, 0, 0)}
    landed = trunk(28, 0, 0.14) | legs(25, 16) | arms(50, 80, -10)
    keys = (0.22, sunk, "in"), (0.5, sunk), (0.64, risen, "out"), (0.82, landed, "in")
    return Move(whirl(keyed(seconds, STANCES[player_class], *keys), 0.52, 0.8, 2), [0.56, 0.72])


def beam(player_class, seconds=1.6, pulses=4):
    """Braces with both arms held out, and is pushed back by each pulse."""

    def braced(step):
        return trunk(12, 0, 0.08, step) | legs(28, 9) | arm("r", 90, 10, 20) | arm("l", 92, 0, 80) | {"cape": (70, 0, 0)}

    gathered = trunk(-10, 35) | arm("r", 50, 70, 80) | arm("l", 60, -30, 80)
    beats = _spread(pulses, 0.3, 0.8)
    keys = [key for beat in beats for key in ((beat, braced(0.1), "in"), (beat + 0.07, braced(-0.1), "out"))]
    return Move(keyed(seconds, STANCES[player_class], (0.18, gathered, "out"), *keys), beats)


def hop(move, height, back=0.0):
    """The same move, made in the air."""
    top = (0, height, -back, "out")
    move.clip.move("root", (move.beats[0] * 0.8, *top), (move.beats[-1] + 0.08, *top), (0.96, 0, 0, 0, "in"))
    return move

"""The clip of each skill, by class name and `motionCode`. heroes.py makes the states "Skill_<motionCode>" of them.

An effect is named by its index in the class's list in content/settings/skill_effects.json. A skill strikes either by
its clip, within `reach` and `cone`, or through an effect object that has a "strike" there.
"""
from typing import NamedTuple

from motion import Clip
from skill_poses import beam, cast, channel, hop, leap, scissor, slam, spin, sweep, thrust, vanish, volley

ALL_ROUND = 0
END = 0.95


class Performance(NamedTuple):
    """Times are fractions of the clip."""
    clip: Clip
    effects: list  # (time, index)
    blows: list = ()
    reach: float = 0
    cone: float = ALL_ROUND
    pushes: bool = False  # whether the last blow knocks back


def _each_beat(move, effects, reach, cone=ALL_ROUND, lead=0.08, pushes=False):
    """A blow on every beat. Its effect, one for all or one for each, starts `lead` seconds before it."""
    indexes = [effects] * len(move.beats) if isinstance(effects, int) else effects
    shown = [(beat - lead / move.clip.seconds, index) for beat, index in zip(move.beats, indexes, strict=True)]
    return Performance(move.clip, shown, move.beats, reach, cone, pushes)


def _released(move, *effects):
    """The effect objects do the striking."""
    return Performance(move.clip, [(move.beats[0], index) for index in effects])


def _aftermath(move, effect, delays, reach, cone=ALL_ROUND, start=None):
    """One effect, on the first beat or at `start`, with blows so many seconds later."""
    start = move.beats[0] if start is None else start
    blows = [start + delay / move.clip.seconds for delay in delays]
    return Performance(move.clip, [(start, effect)], blows, reach, cone)


def _warrior(hero):
    dive = leap(hero, 1.3)
    landing = dive.beats[0]
    return {
        5: _each_beat(sweep(hero), 0, 3.4, 200, pushes=True),
        6: _each_beat(spin(hero), 1, 3.2),
        11: _aftermath(slam(hero, 1.0), 2, (0.02, 0.3), 6, 90),
        17: _each_beat(sweep(hero, 1.3, 4), 4, 3.2, 170),
        18: Performance(dive.clip, [(0.14, 5), (landing, 6)], [landing, landing + 0.18], 4.2, pushes=True),
    }


def _assassin(hero):
    ambush = vanish(hero)
    return {
        5: _aftermath(scissor(hero), 0, (0.03, 0.16), 3, 150, start=0.36),
        6: _each_beat(volley(hero, 1.1), 1, 5.5, 140),
        11: _each_beat(spin(hero, 0.95), 23, 3.1),
        12: _each_beat(sweep(hero, 1.2, 6), range(3, 9), 3.2, 150, lead=0.03),
        17: Performance(ambush.clip, [(0.05, 9), (ambush.beats[0], 10)], ambush.beats, 3.8),
        23: _each_beat(thrust(hero, 1.0, 2), (16, 17), 4.2, 200, lead=0.03),
        24: _each_beat(hop(thrust(hero, 1.6, 5), 0.3), range(11, 16), 4.5, lead=0.16),
        27: _aftermath(hop(spin(hero, 1.6, 4), 0.9), 18, (0.57, 0.87, 1.17), 5.5, start=0.06),
    }


def _magician(hero):
    return {
        5: _released(cast(hero, 0.8), 0),
        6: _released(slam(hero), 1),
        12: _aftermath(sweep(hero, 1.3), 3, (0.25, 0.55), 8, 75),
        18: _aftermath(beam(hero), 5, (0.1, 0.36, 0.62, 0.88), 10, 36, start=0.24),
        24: _aftermath(channel(hero, 1.6, 2), 7, (0.55, 1.05), 9, 110, start=0.15),
    }


def _hunter(hero):
    return {
        5: _released(volley(hero, 0.75, 1), 0, 1),
        6: _released(volley(hero, 1.0, 1, raised=-6), 2, 3),
        11: _released(volley(hero, 0.9, 1, raised=60), 4, 5),
        12: _released(volley(hero, 0.85, 1, raised=-22), 13, 14),
        17: _released(hop(volley(hero, 0.95, 1, raised=-15), 0.8, 0.5), 6, 7),
        18: _each_beat(hop(volley(hero, 1.0, 2), 0.35, 0.3), (8, 9), 9, 100, lead=-0.12),
        23: _released(hop(volley(hero, 1.15, 1, raised=75), 1.1), 10, 11),
        24: _each_beat(volley(hero, 1.8, 5), 12, 10, 45, lead=-0.08),
    }


_PERFORMANCES = {"warrior": _warrior, "assassin": _assassin, "magician": _magician, "hunter": _hunter}


def _fighting(performance):
    clip = performance.clip.event(0, "AttackStart").event(0, "Skill_Start", float(performance.reach))
    for time, index in performance.effects:
        clip.event(time, "Skill_Effect", index)
    for time in performance.blows:
        pushes = performance.pushes and time == performance.blows[-1]
        clip.event(time, "RangeAttackKnockBack" if pushes else "RangeAttack", float(performance.cone))
    return clip.event(END, "Skill_End", 0)


def _staged(performance):
    for time, index in performance.effects:
        performance.clip.event(time, "Effect", index)
    return performance.clip


def field_clips(player_class):
    """{motionCode: Clip} for fighters. Each raises `Skill_Start` and ends with `Skill_End`; `CurrentAnimSet` is added."""
    return {code: _fighting(performance) for code, performance in _PERFORMANCES[player_class](player_class).items()}


def stage_clips(player_class):
    """{motionCode: Clip} for the skill book's stage, where a clip raises only `Effect`."""
    return {code: _staged(performance) for code, performance in _PERFORMANCES[player_class](player_class).items()}

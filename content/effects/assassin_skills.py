"""The assassin's skills. content/settings/skill_effects.json gives each its place, its time and its reach."""
from motifs import CHEST, GROUND, PULSE, burst, dust, hot, motes, orbiters, shockwave, slash
from particles import Effect, arc, decal, ribbon, ring, solid, sprite, streak
from skill_motifs import (BLOOD, DARK, HOLD, POISON, SHADOW, STEEL, WIND, ahead, boundary, buff, cut, halo, scorch,
                          thrown)

MOON, ROSE = "#8fc4ff", "#ff5f8f"
VICTIM = ahead(1.6, 1.0)


def _phantom(number):
    """A double that dashes through the spot ahead, each from another side."""
    heading = 72 * number + 100
    dash = dict(at=VICTIM, tilt=(0, heading, 0), radius=3.4, fan=0, outward=-16, life=0.42)
    return Effect(f"phantom_{number}", ribbon(0.25, size=1.1, colour=SHADOW, alpha=HOLD, shine=0.1, **dash),
                  solid("fx_shade", size=1.25, alpha=HOLD, **dash), cut(ROSE, 6, heading, start=0.14),
                  burst(SHADOW, 1.2, at=VICTIM, start=0.16))


def attacks():
    yield Effect("twin_fangs", cut(SHADOW, 4.2, 50, 35, life=0.4), cut("#d98aff", 4.2, -50, 35, life=0.4, start=0.1),
                 slash(SHADOW, 2.6, tilt=(0, 0, 35)), burst(SHADOW, 1.1, at=VICTIM, start=0.1))
    yield Effect("dagger_fan", thrown("fx_dagger", STEEL, 20, 0.27, 1.3, count=7, fan=130), slash(STEEL, 1.6))
    yield Effect("crescent_dance",
                 [slash(MOON, 3.1, turn, turn - 150, 0.34, tilt=(12, 0, 0)) for turn in (0, 120, 240)],
                 sprite("star", count=10, radius=2.6, orbit=-260, outward=2, size=[0.6, 0.2], colour=hot(MOON), life=0.4,
                        at=CHEST))
    for number, (heading, slope) in enumerate(((70, 30), (-60, -25), (20, 60), (110, -15), (-20, -50), (90, 5))):
        last = number == 5
        yield Effect(f"six_cuts_{number}", cut("#c04dff", 6.5 if last else 4.4, heading, slope, life=0.55),
                     burst("#c04dff", 1.7 if last else 0.7, at=VICTIM))
    yield Effect("shadow_sink", scorch(2, DARK, 0.9), dust(1.3, 12, "#35205c", at=(0, 0.6, 0)),
                 ring(0.4, size=[3.8, 0.3], colour=SHADOW, alpha=PULSE, life=0.6, at=GROUND, shine=0.1))
    yield Effect("shadow_ambush", dust(2.2, 12, "#35205c"), shockwave(SHADOW, 4), slash(SHADOW, 3.4, 0, -360, 0.4),
                 streak("shard", 5, count=14, radius=2.2, velocity=(0, 9, 0), outward=3, drag=5, size=0.55,
                        colour=[SHADOW, DARK], life=0.55, shine=0, start=0.16))
    yield Effect("poison_mist", boundary(POISON, 3.6),
                 decal("glow", size=8, colour="#3f8a1e", alpha=0.5, life=None, shine=0, at=GROUND),
                 sprite("puff", count=20, over=1.6, area=3.1, orbit=30, velocity=(0, 0.4, 0), size=[1.2, 2.1],
                        colour=[POISON, POISON, "#7a4ac0"], alpha=[0, 0.6, 0.45, 0], life=1.6, loop=True, vary=0.2,
                        shine=0, at=(0, 0.7, 0)),
                 motes(POISON, "dot", 3.2, 14, 0.9, 1.4, 0.3, loop=True))
    yield Effect("blood_thrust", cut(BLOOD, 5, at=ahead(2, 1)), burst(BLOOD, 1.0, at=VICTIM))
    yield Effect("blood_blossom", shockwave(BLOOD, 3.2, at=ahead(1.6)), burst(ROSE, 1.8, at=VICTIM),
                 [streak("leaf", 2, count=count, radius=0.3, outward=speed, drag=5, size=[0.5, size, size], colour=colour,
                         alpha=HOLD, life=0.8, shine=0, at=ahead(1.6, height))
                  for count, speed, size, colour, height in ((10, 10, 1.2, BLOOD, 0.5), (7, 5, 0.9, ROSE, 0.9))],
                 sprite("leaf", count=18, scatter=8, drag=3, gravity=2, spin=300, size=0.35, colour=ROSE, life=1.0,
                        vary=0.4, shine=0, at=VICTIM))
    yield from map(_phantom, range(5))
    moon = dict(at=(0, 3.6, 1.2), alpha=[0, 1, 1, 1, 1, 1, 0], life=1.7)
    yield Effect("eclipse", decal("glow", size=16, colour=DARK, alpha=[0, 0.9, 0.9, 0.9, 0], life=1.7, shine=0, at=GROUND),
                 boundary(BLOOD, 5.5, 1.7), sprite("glow", size=5.5, colour=BLOOD, **moon),
                 sprite("dot", size=3.0, colour="#ffd9c2", **moon), sprite("dot", size=2.8, colour=DARK, shine=0, **moon),
                 [layer for blow, heading in enumerate((60, -50, 5)) for layer in
                  cut(BLOOD, 11, heading, at=ahead(1, 0.8), life=0.5, start=0.55 + 0.3 * blow)
                  + slash("#ffd9e6", 5, heading, heading - 300, 0.4, start=0.55 + 0.3 * blow)])


def buffs():
    yield buff("gale", WIND, "wind-slap/teal", orbiters(WIND, 2, 0.8, 0.35, 480, at=(0, 0.35, 0)))
    yield buff("killing_intent", BLOOD, "evil-eyes/red", halo(BLOOD, 0.8), motes(BLOOD, "shard", 0.6, 5, 0.9, loop=True))
    yield buff("smoke_screen", "#b9bfd0", "smoke-bomb/steel", dust(2.2, 14, "#aab0c0"),
               sprite("puff", count=5, over=1.4, radius=0.8, orbit=50, size=[0.6, 1.2], colour="#aab0c0",
                      alpha=[0, 0.5, 0], life=1.4, loop=True, shine=0, at=(0, 0.3, 0), world=True))
    yield buff("death_mark", SHADOW, "death-note/purple",
               sprite("icon/skull-crack/purple", at=(0, 2.5, 0), size=0.6, bob=0.08, alpha=0.9, life=None, start=1.1,
                      shine=0),
               arc(0, 330, 0.2, size=1.25, colour=SHADOW, life=1.4, loop=True, count=2, over=1.4, shine=0.1, at=GROUND))


def effects():
    yield from attacks()
    yield from buffs()

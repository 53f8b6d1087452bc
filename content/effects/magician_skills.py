"""The magician's skills. content/settings/skill_effects.json gives each its place, its time and its reach."""
from motifs import CHEST, GROUND, PULSE, burst, circle, hot, lightning, motes, orbiters, shockwave
from particles import Effect, arc, decal, pillar, ribbon, ring, sprite, streak
from skill_motifs import (BLUE, DARK, FIRE, GOLD, HOLD, HOLY, ICE, SHADOW, STORM, ahead, boundary, buff, explosion,
                          falling, flames, halo, scorch, spikes)

ARCANE = "#d266ff"


def attacks():
    drop = dict(at=(0, 5.5, -1.5), velocity=(0, -19, 6), life=0.25, alpha=1)
    yield Effect("fireball", circle(FIRE, 2.2, 0.6), ribbon(0.2, size=1.1, colour=FIRE, shine=0.2, **drop),
                 sprite("glow", size=2.6, colour=FIRE, shine=0.1, **drop), sprite("dot", size=1.0, colour=HOLY, **drop),
                 explosion(FIRE, 2.4, start=0.25))
    yield Effect("ice_spikes", circle(ICE, 2.6, 1.2),
                 [layer for wave, (count, radius, size) in enumerate(((3, 0.5, 1.5), (6, 1.4, 1.2), (9, 2.3, 0.95)))
                  for layer in (spikes("fx_icicle", size, 0.7, count=count, radius=radius, start=0.1 + 0.2 * wave),
                                *shockwave(ICE, radius + 0.8, 0.3, start=0.1 + 0.2 * wave))],
                 motes("#ffffff", area=2.2, count=14, over=0.3, start=0.1))
    yield Effect("thunderbolt", scorch(2, "#20203a", 1.1), boundary(STORM, 2.6, 1.0),
                 [layer for strike, x in enumerate((0, 0.8, -0.7)) for layer in
                  lightning(STORM, (x * 2, 9, 0), 0.45, at=(x, 0, -x / 2), start=0.15 + 0.22 * strike)
                  + burst(STORM, 1.6, at=(x, 0.4, -x / 2), start=0.15 + 0.22 * strike)
                  + shockwave(STORM, 2.6, 0.3, start=0.15 + 0.22 * strike)])
    yield Effect("fire_wave",
                 [flames(count=count, size=1.7, life=0.62, radius=1, fan=70, outward=11.5, velocity=(0, 0.4, 0),
                         at=(0, 0.7, 0), start=start) for count, start in ((9, 0), (8, 0.06), (9, 0.3), (8, 0.36))],
                 arc(-38, 38, 0.3, size=[1, 8], colour=FIRE, life=0.62, count=2, over=0.6, shine=0.1, at=GROUND),
                 motes(FIRE, "dot", 2.2, 18, 0.5, size=0.25, at=ahead(4.5), start=0.2))
    yield Effect("frost_nova", shockwave(ICE, 6.5, 0.4), shockwave("#ffffff", 6.5, 0.5, start=0.45),
                 decal("glow", size=15, colour="#c8f0ff", alpha=[0, 0.6, 0.5, 0], life=1.3, shine=0.1, at=GROUND),
                 streak("shard", count=20, radius=0.6, outward=20, drag=3, size=0.45, colour=hot(ICE), life=0.5, at=CHEST),
                 spikes("fx_icicle", 0.8, 1.0, count=8, radius=2.8, start=0.12),
                 spikes("fx_icicle", 1.3, count=14, radius=5.2, start=0.45))
    beam = dict(at=ahead(0.8, 1.1), tilt=(90, 0, 0), life=1.15, alpha=HOLD)
    yield Effect("arcane_beam", pillar(12, 1.5, size=[0.2] + [0.7, 0.5] * 4, colour=ARCANE, shine=0.1, **beam),
                 pillar(13, size=[0.1] + [0.3, 0.2] * 4, colour="#ffffff", **beam),
                 decal("runes", size=2.4, colour=ARCANE, spin=200, shine=0.1, **beam),
                 ring(0.3, count=8, over=0.9, velocity=(0, 18, 0), size=[0.6, 1.2], colour=hot(ARCANE),
                      **beam | {"life": 0.5}),
                 burst(ARCANE, 1.2, at=ahead(0.9, 1.1)))
    yield Effect("blizzard", boundary(ICE, 5),
                 decal("glow", size=12, colour="#e6f6ff", alpha=0.55, life=None, shine=0, at=GROUND),
                 streak("shard", 4, count=26, over=0.4, area=4.8, at=(0, 6, -2), velocity=(0, -15, 5), size=0.35,
                        colour=ICE, alpha=[0, 1, 1, 1], life=0.4, loop=True, shine=0.1),
                 sprite("star", count=30, over=1.1, area=4.8, orbit=120, at=(0, 4, 0), velocity=(0, -3.5, 0), size=0.5,
                        spin=200, alpha=PULSE, life=1.1, loop=True, vary=0.4, shine=0),
                 [arc(turn, turn + 260, 0.2, size=radius, colour="#ffffff", life=0.8, loop=True, start=turn / 400,
                      at=(0, 0.9, 0), shine=0.1) for turn, radius in ((0, 4.4), (160, 3.0))],
                 spikes("fx_icicle", 0.7, count=5, over=0.8, area=4.2, loop=True))
    yield Effect("meteor", circle(FIRE, 3.8, 1.5, ahead(5)),
                 [layer for size, spot, start in ((2.0, (1.0, 0.06, 4.4), 0.1), (3.2, ahead(5.3), 0.6)) for layer in
                  falling("fx_meteor", FIRE, size, 0.45, 5, 1.0, at=spot, start=start)
                  + [sprite("glow", size=2.2 * size, colour=FIRE, alpha=1, life=0.45, start=start, shine=0.4,
                            at=(spot[0], 8, spot[2] - 5), velocity=(0, -8 / 0.45, 5 / 0.45))]
                  + explosion(FIRE, 1.2 * size, spot, start=start + 0.45)],
                 spikes("fx_rock", 1.1, count=9, radius=2.4, at=(0, 0, 5.3), start=1.05))
    core = dict(at=(0, 1.5, 0), life=None)
    yield Effect("black_hole", decal("glow", size=10, colour=DARK, alpha=0.85, life=None, shine=0, at=GROUND),
                 ring(0.25, size=[4, 0.4], colour=SHADOW, alpha=PULSE, life=1.1, count=2, over=1.1, loop=True, at=GROUND),
                 [arc(turn, turn + 320, 0.4, size=[3.2, 1.3], colour=colour, life=0.7, loop=True, start=turn / 500,
                      at=core["at"], tilt=(14, 0, 0), shine=0.2) for turn, colour in ((0, SHADOW), (170, "#ff8ae0"))],
                 sprite("glow", size=[4.4, 5, 4.4], colour=SHADOW, alpha=0.9, shine=0.2, **core),
                 sprite("dot", size=2.3, colour="#f0d9ff", alpha=1, nearer=0.5, **core),
                 sprite("dot", size=2.1, colour="#07030f", alpha=1, shine=0, nearer=0.6, **core),
                 streak("shard", count=16, over=0.7, radius=4, outward=-4.6, orbit=160, size=0.2, colour=hot(SHADOW),
                        alpha=PULSE, life=0.7, loop=True, at=core["at"]))


def buffs():
    yield buff("amplify", ARCANE, "embrassed-energy/purple", halo(ARCANE, 0.8), motes(ARCANE, count=5, over=0.9, loop=True))
    yield buff("mana_shield", BLUE, "magic-shield/blue",
               sprite("dot", size=2.9, colour=BLUE, alpha=[0.16, 0.28, 0.16], life=None, shine=0.3, at=CHEST),
               halo(BLUE, 1.1, 1.0, tilt=(20, 0, 0)))
    yield buff("quick_chant", GOLD, "time-trap/gold",
               decal("runes", size=2.7, colour=GOLD, alpha=0.75, spin=180, life=None, shine=0.2, at=GROUND))
    yield buff("elemental_release", HOLY, "atomic-slashes/holy",
               [orbiters(colour, 1, 1.1, 0.6, 200, at=(0, 1.4, 0), tilt=(0, 120 * index, 0))
                for index, colour in enumerate((FIRE, ICE, STORM))])


def effects():
    yield from attacks()
    yield from buffs()

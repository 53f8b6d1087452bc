"""The warrior's skills. content/settings/skill_effects.json gives each its place, its time and its reach."""
from motifs import CHEST, GROUND, PULSE, burst, circle, column, dust, hot, motes, orbiters, shockwave, slash
from particles import Effect, arc, decal, pillar, ring, solid, sprite, streak
from skill_motifs import (BLOOD, BLUE, FIRE, GOLD, HOLD, HOLY, STEEL, ahead, boundary, buff, cut, explosion, falling,
                          flames, halo, spikes)

EMBER, EARTH, LIGHT = "#ffa03a", "#d9a05a", "#ffffff"


def attacks():
    yield Effect("half_moon", slash(EMBER, 3.4, 100, -100, 0.42), slash(FIRE, 2.4, 90, -90, 0.36, start=0.04),
                 streak("shard", count=14, radius=2.4, fan=180, outward=7, drag=4, size=0.22, colour=hot(EMBER),
                        life=0.45, vary=0.3, at=CHEST))
    yield Effect("whirl_slash", slash(GOLD, 3.2, 0, -380, 0.34), slash(EMBER, 2.3, 180, -200, 0.34, at=(0, 0.6, 0)),
                 dust(1.7, 10))
    yield Effect("earth_split", shockwave(EARTH, 2.4, at=ahead(1.2)), burst(EMBER, 1.3, at=ahead(1.2, 0.3)),
                 [spikes("fx_rock", 1.25, count=6, over=0.3, at=(0, 0, 1.4), march=(side * 2.6, 0, 4.8), vary=0.25)
                  for side in (-1, 0, 1)],
                 sprite("puff", count=12, over=0.3, at=ahead(1.4, 0.3), march=(0, 0, 5), area=1.3, size=[0.9, 1.7],
                        velocity=(0, 1.2, 0), colour="#e6d8bd", alpha=[0.6, 0.4, 0], life=0.7, shine=0))
    yield Effect("blade_tornado", pillar(4.2, 3.4, size=0.6, colour=STEEL, alpha=0.45, life=None, shine=0.1),
                 [arc(level * 70, level * 70 - 340, 0.45, size=0.9 + 0.42 * level, at=(0, 0.3 + 0.7 * level, 0),
                      colour="#ffffff" if level % 2 else "#8fbfff", life=0.4, loop=True, count=2, over=0.4, shine=0.1)
                  for level in range(5)],
                 solid("fx_dagger", count=6, radius=1.7, orbit=-520, march=(0, 2.4, 0), at=(0, 0.6, 0), size=1.3,
                       alpha=1, life=None),
                 dust(1.8, 8, over=0.6, loop=True))
    yield Effect("storm_slash", slash(BLUE, 3.1, 85, -85, tilt=(0, 0, 32)),
                 slash("#9fe0ff", 3.1, -85, 85, tilt=(0, 0, -32), start=0.07), burst(BLUE, 1.1, at=ahead(2, 1)))
    yield Effect("meteor_leap", dust(1.4, 10), column(FIRE, 0.8, 5, 0.5), boundary(FIRE, 4.2, 0.7),
                 flames(count=10, over=0.4, area=0.5, velocity=(0, 6, 0)))
    yield Effect("meteor_landing", explosion(FIRE, 3.0), shockwave(GOLD, 4.6, start=0.22),
                 spikes("fx_rock", 1.2, count=10, radius=2.5, start=0.05),
                 flames(count=16, radius=3.3, size=1.5, start=0.22))
    yield Effect("sword_domain", boundary(GOLD, 3.6),
                 decal("runes", size=6.6, colour=GOLD, alpha=0.55, spin=-30, life=None, shine=0.3, at=GROUND),
                 solid("fx_sword", count=6, radius=2.9, orbit=220, size=1.05, colour=HOLY, alpha=1, life=None, at=CHEST),
                 orbiters(GOLD, 6, 2.9, 0.7, 220))
    yield Effect("sword_rain", boundary(BLUE, 5, 1.5), shockwave(BLUE, 5, 0.35),
                 falling("fx_sword", BLUE, 1.3, 0.2, 1.0, count=18, over=0.65, area=4.6),
                 solid("fx_planted_sword", count=18, over=0.65, area=4.6, start=0.2, size=1.3, alpha=HOLD, life=0.8),
                 ring(0.5, count=18, over=0.65, area=4.6, start=0.2, size=[0.2, 1.1], colour=hot(BLUE), life=0.35,
                      at=GROUND),
                 shockwave(STEEL, 5.2, start=0.75))
    yield Effect("heaven_splitter", circle(HOLY, 5.5, 1.6), shockwave(HOLY, 6, 0.35),
                 falling("fx_sword", GOLD, 4.2, 0.3, 0.4, 0.3, at=ahead(2.4), start=0.3),
                 solid("fx_planted_sword", at=(0, 0, 2.4), size=4.2, colour=HOLY, alpha=HOLD, life=1.0, start=0.6),
                 column(GOLD, 1.6, 9, 0.9, at=ahead(2.4), start=0.6), shockwave(GOLD, 6.5, 0.7, ahead(2.4), start=0.6),
                 [cut(GOLD, 13, heading, at=ahead(2.4, 0.1), life=0.7, start=0.6) for heading in (0, 60, 120)],
                 motes(HOLY, area=5, count=30, over=0.5, rise=4, start=0.6))


def buffs():
    yield buff("war_cry", BLOOD, "shouting/red", shockwave(BLOOD, 4, 0.6, CHEST, count=3, over=0.45), halo(BLOOD, 0.8),
               motes(BLOOD, "arrow", 0.7, 4, 0.9, loop=True))
    yield buff("sweeping_blade", EMBER, "spinning-sword/red",
               arc(0, -360, 0.14, size=2, colour=EMBER, life=0.9, loop=True, count=2, over=0.9, shine=0.2, at=GROUND))
    yield buff("berserk", FIRE, "enrage/fire", burst(BLOOD, 1.6, 16),
               flames(count=7, size=0.6, over=0.55, radius=0.55, loop=True))
    yield buff("iron_will", GOLD, "armor-upgrade/gold",
               sprite("icon/shield/gold", count=3, radius=1.0, orbit=110, size=0.6, alpha=0.9, life=None, shine=0,
                      at=CHEST))


def effects():
    yield from attacks()
    yield from buffs()
    # What the finest weapons do by themselves now and then. The game tints it.
    yield Effect("weapon_judgement", circle(LIGHT, 2.4, 0.9), column(LIGHT, 1.1, 8, 0.6, start=0.2),
                 shockwave(LIGHT, 3, start=0.2), burst(LIGHT, 1.8, 14, start=0.2),
                 sprite("star", count=10, radius=2.2, outward=-6, size=0.5, alpha=PULSE, life=0.3, at=CHEST))

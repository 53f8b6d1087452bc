"""The hunter's skills. content/settings/skill_effects.json gives each its place, its time and its reach."""
from motifs import CHEST, GROUND, burst, circle, column, dust, hot, lightning, motes, orbiters, shockwave
from particles import Effect, decal, ribbon, ring, solid, sprite, streak
from skill_motifs import (BLOOD, BLUE, FIRE, GOLD, HOLD, HOLY, LEAF, STORM, WIND, ahead, boundary, buff, explosion,
                          falling, flames, halo, scorch, spikes, thrown)

AMBER = "#ffa63a"
BOW = ahead(0.9, 1.1)


def _muzzle(colour, size=1.0, **more):
    return [ring(0.4, size=[0.2 * size, 0.9 * size], colour=hot(colour), life=0.3, at=BOW, tilt=(90, 0, 0), **more),
            *burst(colour, 0.6 * size, 5, at=BOW, **more)]


def _shot(name, colour):
    return Effect(name, _muzzle(colour), thrown("fx_arrow", colour, 30, 0.17, 1.6))


def _skyward(name, colour, count, size):
    return Effect(name, burst(colour, size * 0.7, at=(0, 1.8, 0.5)),
                  thrown("fx_arrow", colour, 24, 0.35, size, (0, 1.4, 0.3), count=count, fan=6 * count, tilt=(-68, 0, 0)))


def attacks():
    yield _shot("explosive_shot", FIRE)
    yield Effect("explosive_blast", explosion(FIRE, 2.3, start=0.15), flames(count=7, area=1.5, start=0.25))
    yield Effect("piercing_draw", _muzzle(WIND, 1.5), dust(1.0, 6))
    yield Effect("piercing_arrow", thrown("fx_arrow", WIND, 24, 0.5, 2.8, trail=0.35),
                 ring(0.3, count=5, over=0.42, march=(0, 10, 0), size=[0.3, 1.2], colour=hot(WIND), life=0.35,
                      at=ahead(1.5, 1), tilt=(90, 0, 0)))
    yield _skyward("arrow_rain_shot", BLUE, 5, 1.2)
    landing = dict(count=26, over=0.75, area=2.7)
    yield Effect("arrow_rain", boundary(BLUE, 2.9, 1.2), falling("fx_arrow", BLUE, 1.4, 0.22, 2.5, 0.2, **landing),
                 ring(0.5, start=0.22, size=[0.15, 0.8], colour=hot(BLUE), life=0.3, at=GROUND, **landing),
                 streak("shard", 7, count=24, over=0.75, area=2.7, at=(0, 7, -2), velocity=(0, -28, 8), size=0.14,
                        colour="#d9ecff", alpha=1, life=0.25))
    yield _shot("thorn_shot", LEAF)
    yield Effect("thorn_vines", scorch(2.4, "#1e4a14", 1.4), shockwave(LEAF, 2.9, start=0.15),
                 [spikes("fx_thorn", size, 1.25 - 0.25 * wave, count=count, radius=radius, start=0.15 + 0.25 * wave)
                  for wave, (count, radius, size) in enumerate(((4, 0.7, 1.7), (6, 1.6, 1.4), (8, 2.4, 1.1)))],
                 motes(LEAF, "leaf", 2.4, 16, 0.4, spin=220, start=0.15))
    yield _shot("lightning_shot", STORM)
    yield Effect("lightning_burst", lightning(STORM, width=0.5, start=0.15), burst(STORM, 2, 14, start=0.15),
                 [layer for wave in range(3) for arm in range(4) for layer in
                  lightning("#9fe0ff", (0, 0.3, 3), 0.2, 0.22, at=(0, 0.5, 0), tilt=(0, 90 * arm + 30 * wave, 0),
                            start=0.15 + 0.2 * wave)],
                 shockwave(STORM, 3, 0.3, count=3, over=0.6, start=0.15))
    for number, (colour, count) in enumerate(((AMBER, 7), (GOLD, 8))):
        yield Effect(f"fan_shot_{number}", _muzzle(colour, 1.3), thrown("fx_arrow", colour, 24, 0.36, 1.5, count=count, fan=90))
    yield _skyward("star_shot", HOLY, 1, 2.4)
    stars = dict(count=5, over=0.9, radius=1.3)
    yield Effect("star_fall", circle(HOLY, 3.2, 1.5), falling("fx_arrow", GOLD, 2.6, 0.25, 4, 0.4, **stars),
                 sprite("star", size=[3.6, 1], colour=hot(GOLD), life=0.4, spin=180, start=0.25, at=(0, 0.6, 0), nearer=1,
                        **stars),
                 ring(0.4, size=[0.3, 2.2], colour=hot(GOLD), life=0.4, start=0.25, at=GROUND, **stars),
                 motes(HOLY, area=2.8, count=22, over=0.5, start=0.25))
    yield Effect("storm_volley", _muzzle(WIND, 1.2), thrown("fx_arrow", "#6fd8ff", 40, 0.24, 1.5, count=3, fan=30),
                 streak("glow", 14, count=8, jitter=0.9, at=ahead(1.5, 1), velocity=(0, 0, 26), size=0.16, colour=WIND,
                        life=0.24))
    flight = dict(at=(0, 1.4, 0), velocity=(0, 0, 14), life=1.0, start=0.25, alpha=HOLD)
    yield Effect("phoenix", circle(FIRE, 2, 0.7), column(FIRE, 0.9, 4, 0.45), _muzzle(FIRE, 2.2, start=0.25),
                 decal("glow", count=8, over=1.0, march=(0, 0, 14), size=4.5, colour="#5a1a08", alpha=[0.5, 0.4, 0],
                       life=0.8, start=0.25, shine=0, at=GROUND),
                 ribbon(0.4, size=2.2, colour=FIRE, shine=0.2, **flight), solid("fx_phoenix", size=1.4, **flight),
                 flames(count=30, size=1.2, over=1.0, march=(0, 0, 14), area=1.7, start=0.3))


def buffs():
    yield buff("rapid_fire", LEAF, "striking-arrows/green", halo(LEAF, 0.8), motes(LEAF, "arrow", 0.7, 4, 0.9, 3, loop=True))
    yield buff("steady_aim", BLOOD, "bullseye/red",
               decal("arrow", count=4, radius=1.25, orbit=-70, size=0.55, colour=BLOOD, alpha=0.9, life=None, shine=0,
                     at=GROUND))
    yield buff("wind_blessing", WIND, "whirlwind/teal", orbiters(WIND, 2, 0.95, 0.3, 300),
               sprite("leaf", count=3, radius=0.95, orbit=300, bob=0.3, spin=200, size=0.35, colour=LEAF, alpha=1,
                      life=None, shine=0, at=CHEST))
    yield buff("call_of_the_wild", AMBER, "wolf-howl/orange", shockwave(AMBER, 3.6, 0.6, CHEST, count=2, over=0.4),
               flames(AMBER, 6, 0.55, over=0.55, radius=0.55, loop=True))


def effects():
    yield from attacks()
    yield from buffs()

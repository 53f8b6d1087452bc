"""The three blows of each class's plain attack, <class>_attack_<n>, and the puff of a kill."""
from motifs import CHEST, GROUND, burst, dust, hot, motes, shockwave, slash
from particles import Effect, ribbon, ring, sprite, streak

STEEL, VIOLET, ARCANE, LEAF = "#8fd0ff", "#c07bff", "#62b6ff", "#c8f77a"
# A shot rides an object that the game moves to the target in this time.
FLIGHT = 0.11
AHEAD = (0, 1.0, 0.5)


def warrior():
    yield slash(STEEL, 2.2, 85, -85, tilt=(0, 0, 18))
    yield slash(STEEL, 2.2, -85, 85, tilt=(0, 0, -14))
    landing = dict(at=(0, GROUND[1], 1.5), start=0.08)
    yield (slash("#ffd57a", 2.3, 110, -30, 0.34, tilt=(0, 0, 80)) + shockwave("#ffd57a", 1.7, 0.4, **landing)
           + dust(0.8, 6, at=(0, 0.2, 1.5), start=0.08))


def assassin():
    yield slash(VIOLET, 1.8, 70, -45, 0.22, tilt=(0, 0, 35))
    yield slash(VIOLET, 1.8, -70, 45, 0.22, tilt=(0, 0, -35))
    yield slash(VIOLET, 1.9, 200, -70, 0.32, tilt=(0, 0, 22)) + slash("#ff7ad9", 1.7, -200, 70, 0.32, tilt=(0, 0, -22))


def tail(colour, width, aside=0.0):
    """Shows a shot's direction even in a single picture, where a ribbon has no path yet."""
    return streak("shard", 2.6 / width, velocity=(0, 0, 0.1), size=width, colour=colour, alpha=[0, 0.9, 0.9, 0], shine=0.1,
                  life=FLIGHT + 0.1, at=(aside, CHEST[1], -0.6), nearer=0.6)


def bolt(colour, size):
    held = dict(life=FLIGHT + 0.06, alpha=[1, 1, 1, 0], at=AHEAD)
    return [ribbon(0.22, size=size * 0.75, colour=colour, shine=0.3, life=0.33, at=AHEAD),
            tail(colour, size * 0.9),
            sprite("glow", size=size * 2.6, colour=colour, shine=0.1, **held),
            sprite("flare", size=size * 1.3, colour=hot(colour)[0], spin=500, **held),
            sprite("star", count=8, over=FLIGHT, jitter=0.2, scatter=1, size=[0.35, 0.1], colour=hot(colour), life=0.4,
                   at=AHEAD, world=True),
            *burst(colour, size * 1.3, 8, start=FLIGHT)]


def magician():
    yield bolt(ARCANE, 0.7)
    yield bolt(ARCANE, 0.7)
    yield bolt(VIOLET, 1.1) + shockwave(VIOLET, 1.6, 0.35, start=FLIGHT)


def arrow(colour, size, aside=0.0):
    place = (aside, CHEST[1], 0)
    return [ribbon(0.2, size=size, colour=colour, shine=0.3, life=0.31, at=place), tail(colour, size * 2, aside),
            streak("shard", 7, velocity=(0, 0, 1), size=size * 1.1, colour="#fffbe8", alpha=1, shine=0, life=FLIGHT + 0.04,
                   at=place, nearer=0.7)]


def hunter():
    yield arrow(LEAF, 0.24)
    yield arrow(LEAF, 0.24)
    yield (arrow("#ffe27a", 0.3) + arrow(LEAF, 0.18, -0.35) + arrow(LEAF, 0.18, 0.35)
           + [ring(0.4, size=[0.2, 1.1], colour=hot(LEAF), life=0.28, start=FLIGHT, at=CHEST, tilt=(90, 0, 0))])


def effects():
    yield Effect("kill", dust(1.1, 9), shockwave("#fff1c9", 1.8, 0.35), motes("#ffe27a", area=0.6, count=7, over=0.2, rise=3))
    for chain in (warrior, assassin, magician, hunter):
        for index, layers in enumerate(chain()):
            yield Effect(f"{chain.__name__}_attack_{index}", layers)

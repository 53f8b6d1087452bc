"""Groups of layers that many effects are made of. `more` is passed on to each layer: `start`, `at`, `tilt`."""
from particles import arc, bolt, decal, pillar, ribbon, ring, sprite, streak
from shapes import darker, lighter

GROUND = (0, 0.06, 0)
CHEST = (0, 1.0, 0)
PULSE = [0, 1, 1, 0]


def hot(colour):
    """A colour curve that cools from nearly white."""
    return [lighter(colour, 0.6), colour, darker(colour, 0.15)]


def slash(colour, reach=1.9, begin=80, end=-80, life=0.3, at=CHEST, **more):
    """A swing's trail with a bright edge. `tilt=(0, 0, 90)` makes it a downward cut."""
    common = dict(size=[reach * 0.92, reach], life=life, at=at, **more)
    return [arc(begin, end, 0.5, colour=colour, shine=0.3, **common),
            arc(begin, end, 0.16, colour=lighter(colour, 0.85), **common)]


def burst(colour, size=1.0, count=10, at=CHEST, **more):
    """A flash that throws sparks."""
    more = {"nearer": 1.2, **more}
    return [sprite("glow", size=[1.4 * size, 2 * size], colour=colour, alpha=[0.8, 0], life=0.22, at=at, **more),
            sprite("flare", size=[1.0 * size, 1.9 * size, 0.8 * size], colour=hot(colour), life=0.18, vary=0.2,
                   at=at, **more),
            streak("shard", 4, count=count, scatter=9 * size, drag=6, gravity=3, size=[0.2 * size, 0.05 * size],
                   colour=hot(colour), life=0.38, vary=0.4, shine=0.3, at=at, **more)]


def shockwave(colour, radius=3.0, life=0.5, at=GROUND, **more):
    return [ring(0.15, size=[0.2 * radius, 0.72 * radius, 0.92 * radius, radius], colour=hot(colour), life=life,
                 shine=0.6, at=at, **more)]


def dust(size=1.0, count=8, colour="#e6d8bd", at=(0, 0.2, 0), **more):
    """Puffs that roll away along the ground."""
    return [sprite("puff", count=count, radius=0.3 * size, outward=4 * size, velocity=(0, 0.8, 0), drag=4,
                   size=[0.5 * size, 1.0 * size], colour=colour, alpha=[0.7, 0.45, 0], life=0.6, vary=0.3, shine=0,
                   at=at, **more)]


def circle(colour, radius=1.5, life=1.0, at=GROUND, **more):
    """A turning magic circle; `life=None` keeps it."""
    return [decal("runes", size=2 * radius, colour=colour, alpha=PULSE if life else 0.9, spin=40, life=life,
                  shine=0.3, at=at, **more)]


def motes(colour, picture="star", area=0.8, count=12, over=0.6, rise=2.2, size=0.45, **more):
    """Specks that drift upwards."""
    return [sprite(picture, count=count, over=over, area=area, velocity=(0, rise, 0), size=[size, size * 0.4],
                   colour=hot(colour), alpha=PULSE, life=0.9, vary=0.3, shine=0.3, **more)]


def column(colour, radius=0.9, height=5.0, life=0.9, **more):
    """A pillar of light with a bright core."""
    return [pillar(height, size=[radius * 0.4, radius, radius, radius * 0.8], colour=colour, alpha=[0.45, 0.35, 0],
                   shine=0.25, life=life, **more),
            pillar(height * 1.2, size=[radius * 0.6, radius * 0.1], colour=lighter(colour, 0.6), alpha=[0.5, 0.3, 0],
                   life=life * 0.7, **more)]


def missile(colour, size=0.7, speed=0.0, life=None, at=CHEST, **more):
    """A glowing head with a tail. It flies ahead at `speed`, or rides an object that the game moves."""
    common = dict(velocity=(0, 0, speed), life=life, alpha=[1, 1, 1, 1, 0] if life else 1, at=at, **more)
    return [ribbon(0.2, size=size * 0.7, colour=colour, shine=0.3, **common),
            sprite("glow", size=size * 2, colour=colour, **common),
            sprite("dot", size=size * 0.6, colour=lighter(colour, 0.8), **common)]


def rain(colour, picture="shard", radius=3.0, count=24, over=0.8, size=0.22, start=0.0, **more):
    """Streaks that fall on a disc, with a splash where each lands."""
    fall, common = 0.3, dict(count=count, over=over, area=radius, **more)
    return [streak(picture, 6, at=(0, 7, -2), velocity=(0, -7 / fall, 2 / fall), size=size, colour=hot(colour),
                   alpha=[0, 1, 1, 1], life=fall, start=start, shine=0.2, **common),
            ring(0.5, at=GROUND, size=[0.15, 0.7], colour=hot(colour), life=0.3, start=start + fall, **common)]


def orbiters(colour, count=3, radius=1.1, size=0.45, speed=240, life=None, at=CHEST, **more):
    common = dict(count=count, radius=radius, orbit=speed, life=life, alpha=PULSE if life else 1, at=at, **more)
    return [ribbon(0.3, size=size * 0.4, colour=colour, **common),
            sprite("star", size=size, colour=lighter(colour, 0.6), spin=200, **common)]


def aura(colour, radius=0.8, picture="star"):
    """A lasting glow about a figure."""
    return [ring(0.5, size=radius * 1.15, colour=colour, alpha=[0.5, 0.85, 0.5], life=None, at=GROUND),
            pillar(1.3, size=radius, colour=colour, alpha=[0.2, 0.35, 0.2], life=None),
            *motes(colour, picture, radius, count=7, over=0.9, rise=1.6, loop=True)]


def lightning(colour, to=(0, 9, 0), width=0.3, life=0.28, **more):
    return [bolt(to, size=width * 2.2, colour=colour, life=life, **more),
            bolt(to, size=width * 0.7, colour="#ffffff", life=life, **more)]

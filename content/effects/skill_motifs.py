"""Groups of layers that the skills of several classes share."""
from motifs import CHEST, GROUND, PULSE, burst, circle, dust, hot, shockwave
from particles import Effect, decal, ribbon, ring, solid, sprite, streak
from shapes import lighter

FIRE, ICE, STORM, HOLY = "#ff7a24", "#7fd8ff", "#ffe34a", "#ffe9a0"
BLOOD, SHADOW, POISON, WIND = "#ff3347", "#9a55ff", "#8be03a", "#4fe8cf"
GOLD, STEEL, BLUE, LEAF, DARK = "#ffc63a", "#cfe4ff", "#4f9dff", "#5fd65a", "#1c0f33"

# For what stands for a while and then goes quickly.
HOLD = [1, 1, 1, 1, 1, 0]


def ahead(metres, height=GROUND[1]):
    return 0, height, metres


def buff(name, colour, icon, *lasting):
    """An emblem that rises from a circle, then `lasting` for as long as the buff runs. Four may run at once."""
    return Effect(name, circle(colour, 1.5, 0.9), shockwave(colour, 2.4),
                  sprite(f"icon/{icon}", at=(0, 2.1, 0), velocity=(0, 1.6, 0), drag=2, size=[0.5, 1.3, 1.2, 1.2],
                         alpha=[0, 1, 1, 1, 0], life=1.2, shine=0, nearer=0.8), *lasting)


def halo(colour, radius, height=GROUND[1], **more):
    return ring(0.25, size=radius, colour=colour, alpha=[0.45, 0.85, 0.45], life=None, at=(0, height, 0), shine=0.2,
                **more)


def flames(colour=FIRE, count=12, size=1.0, life=0.55, **more):
    return sprite("flame", count=count, size=[0.6 * size, 1.2 * size, 0.5 * size], life=life,
                  colour=["#ffd23a", colour, "#e0300f"], alpha=[0.9, 0.9, 0], shine=0.3,
                  **{"velocity": (0, 2.4, 0), "at": (0, 0.4, 0), **more})


def scorch(radius, colour="#2a1608", life=1.0, at=GROUND, **more):
    return decal("glow", size=2.6 * radius, colour=colour, alpha=[0.7, 0.6, 0], life=life, shine=0, at=at, **more)


def explosion(colour, radius, at=GROUND, **more):
    """A ball of fire, with its shock wave, smoke and scorch."""
    middle = (at[0], 0.8, at[2])
    return [scorch(radius, life=0.8, at=at, **more), *dust(radius * 0.6, 8, "#5a4a48", at=middle, **more),
            *shockwave(colour, radius, at=at, **more),
            sprite("puff", count=12, scatter=2.6 * radius, drag=5, gravity=-3, size=[0.4 * radius, 0.75 * radius],
                   colour=["#ffe24a", colour, "#c22a10"], life=0.5, vary=0.3, shine=0.25, at=middle, **more),
            *burst(colour, radius * 0.7, 14, at=middle, **more)]


def spikes(model, size=1.0, life=0.8, **more):
    """Things that shoot out of the ground, stand, and crumble."""
    return solid(model, size=[0.1 * size, 1.1 * size] + [size] * 7, alpha=HOLD, life=life, **more)


def thrown(model, colour, speed, life, size=1.0, at=CHEST, trail=0.12, **more):
    """Weapons that fly ahead with a trail; `fan` and `count` spread them."""
    flight = dict(radius=0.4, outward=speed, life=life, at=at, **{"fan": 0, **more})
    return [ribbon(trail, size=0.3 * size, colour=colour, alpha=HOLD, shine=0.2, **flight),
            solid(model, size=size, colour=lighter(colour, 0.5), alpha=HOLD, **flight)]


def falling(model, colour, size=1.0, fall=0.25, slant=2.0, trail=0.5, at=GROUND, **more):
    """Things that come down from behind and land after `fall` seconds."""
    height = 8
    flight = dict(at=(at[0], height, at[2] - slant), velocity=(0, -height / fall, slant / fall), life=fall, **more)
    return [ribbon(fall * 0.6, size=trail * size, colour=colour, alpha=1, shine=0.2, **flight),
            solid(model, size=size, alpha=1, **flight)]


def cut(colour, length=4.0, heading=0, slope=0, at=ahead(1.6, 1.0), life=0.3, **more):
    """A straight slash that hangs in the air."""
    common = dict(at=at, tilt=(slope, heading, 0), life=life, nearer=0.8, **more)
    return [streak("shard", length / 0.7, size=[0.45, 0.7, 0.6], colour=colour, shine=0.1, **common),
            streak("shard", length / 0.28, size=[0.2, 0.28, 0.2], colour=lighter(colour, 0.9), **common)]


def boundary(colour, radius, life=None, **more):
    """Shows how far an area reaches."""
    return ring(0.16, size=radius, colour=colour, alpha=PULSE if life else 0.8, life=life, shine=0.2, at=GROUND, **more)

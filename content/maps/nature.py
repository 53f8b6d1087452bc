"""What grows and lies about. Every prop stands on the origin."""

import math
import random

from shapes import ball, box, cone, cylinder, darker, dome, face, gem, lathe, lighter, limb, mix, tube

BARK = "#7a5235"
SNOW = "#f4f9ff"
BONE = "#efe3c4"
UP = (0, 1, 0)


def ring_of(count, radius, start=0.0):
    """(x, z) of `count` points round a circle."""
    angles = (math.radians(start + 360 * i / count) for i in range(count))
    return [(radius * math.sin(angle), radius * math.cos(angle)) for angle in angles]


def capped(shape, colour, steepness=0.6):
    """Snow or moss on the faces that look up."""
    return shape.paint_where(lambda _, normal: normal[1] > steepness, colour) if colour else shape


def foliage(radius, colour, seed=0):
    blob = ball(radius, sides=7, rings=4).rough(0.13, seed)
    return blob.gradient(darker(colour, 0.3), lighter(colour, 0.14)).speckle(0.04, seed)


def leafy_tree(leaf, bark=BARK, fruit=None, seed=0):
    tree = lathe([(0.42, 0), (0.24, 0.4), (0.18, 2.0)], bark, 5) + foliage((1.25, 1.05, 1.25), leaf, seed).at(y=2.7)
    tree += sum(foliage(0.78, leaf, seed + i).at(x, 2.05, z) for i, (x, z) in enumerate(ring_of(3, 0.85, seed * 40)))
    return tree + sum(gem(0.15, 0.26, fruit).at(x, 3.05, z) for x, z in ring_of(5, 1.08)) if fruit else tree


def pine(leaf, snow=None):
    tree = cylinder(0.22, 1.0, BARK, sides=5)
    for tier, radius in enumerate((1.3, 1.0, 0.68)):
        skirt = cone(radius, 1.5, sides=7).gradient(darker(leaf, 0.2), lighter(leaf, 0.12))
        if snow:
            skirt += cone(radius * 0.8, 1.12, snow, 7).at(y=0.42)
        tree += skirt.turn(y=25 * tier).at(y=0.7 + 0.85 * tier)
    return tree


def frond(length, width, colour, rise=0.3):
    """An arched leaf along +Z, folded along its rib."""
    rib, tip = (0, length * rise, length * 0.5), (0, length * (rise - 0.35), length)
    edge = (width, length * rise - width * 0.4, length * 0.5)
    half = face([(0, 0, 0), rib, edge], colour, UP) + face([rib, tip, edge], lighter(colour, 0.12), UP)
    return half.pair()


def palm(leaf="#43b04e"):
    trunk = tube([(0, 0, 0), (0.12, 1.1, 0), (0.35, 2.1, 0), (0.7, 3.0, 0)], (0.26, 0.14), "#b98a55", 5).speckle(0.1)
    crown = frond(1.8, 0.42, leaf, 0.2).around(6) + frond(1.2, 0.3, lighter(leaf, 0.15), 0.5).around(4, 20)
    return trunk + (crown.two_sided() + gem(0.17, 0.3, "#6b4423").at(0.2, -0.15).around(3)).at(0.7, 3.0)


def fern(colour):
    return frond(0.65, 0.14, colour, 0.45).around(6)


def cactus(colour="#4f9d55"):
    def arm(height):
        return tube([(0, height, 0), (0.6, height + 0.1, 0), (0.68, height + 0.8, 0), (0.68, height + 0.95, 0)],
                    (0.18, 0.2, 0.19, 0.06), colour, 5)

    stem = lathe([(0.28, 0), (0.36, 1.9), (0.24, 2.3), (0, 2.4)], colour, 7)
    return (stem + arm(0.8) + arm(1.15).flipped()).speckle(0.08) + gem(0.16, 0.18, "#ff7aa2", 5).at(y=2.42)


def barrel_cactus():
    bulb = ball((0.36, 0.4, 0.36), "#5fae5a", 7, 4).speckle(0.1).at(y=0.3) + gem(0.13, 0.15, "#ffd24a", 5).at(y=0.72)
    return bulb + bulb.scale(0.6).at(0.45, 0, 0.25)


def dead_tree(bark, leaf=None):
    tree = tube([(0, 0, 0), (0.1, 0.6, 0.05), (-0.15, 1.7, 0), (0.15, 3.0, 0.1)], (0.48, 0.27, 0.2, 0.03), bark, 5)
    for turn, height in ((0, 1.1), (130, 1.5), (250, 1.9)):
        branch = tube([(0, 0, 0), (0.7, 0.3, 0), (1.0, 1.0, 0.15)], (0.14, 0.02), bark, 4)
        if leaf:
            moss = cone(0.13, 0.9, lighter(leaf, 0.1), 3).turn(x=180).at(0.55, 0, 0).around(4)
            branch += (foliage((0.9, 0.42, 0.9), leaf, turn) + moss).at(0.8, 1.0)
        tree += branch.turn(y=turn).at(y=height)
    return tree


def bush(leaf, berry=None, snow=None):
    shape = capped(foliage((0.62, 0.5, 0.62), leaf, 3).at(y=0.35) + foliage(0.4, leaf, 5).at(0.55, 0.22, 0.2), snow)
    return shape + sum(gem(0.08, 0.13, berry).at(x, 0.68, z) for x, z in ring_of(4, 0.42)) if berry else shape


def rock(colour, cap=None, seed=0, height=0.75):
    lump = lathe([(0.66, -0.1), (0.72, height * 0.4), (0.42, height * 0.92), (0, height)], sides=6).rough(0.11, seed)
    pair = lump + lump.scale(0.45).turn(y=40).at(0.72, 0, 0.3)
    return capped(pair.gradient(darker(colour, 0.2), lighter(colour, 0.1)), cap, 0.75).speckle(0.05, seed)


def crag(colour, cap=None, seed=0):
    """A stack of weathered strata."""
    layers = ((1.3, 0, 1.0), (1.05, 1.0, 0.8), (0.8, 1.8, 0.9))
    stack = sum(cylinder(radius, height, (colour, lighter(colour, 0.14))[i % 2], radius * 0.86, 6).turn(y=i * 20).at(y=y)
                for i, (radius, y, height) in enumerate(layers))
    return capped(stack.rough(0.09, seed), cap).speckle(0.05, seed)


def spire(colour, tip=None):
    spike = lathe([(0.75, 0), (0.42, 1.0), (0.24, 2.2), (0, 3.2)], sides=5).rough(0.08)
    group = spike + spike.scale(0.55).at(0.7, 0, 0.3) + spike.scale(0.35).at(-0.3, 0, 0.75)
    return group.gradient(darker(colour, 0.2), tip or lighter(colour, 0.25))


def crystals(colour, glow=0.55):
    shard = lathe([(0.16, 0), (0.24, 0.75), (0, 1.1)], sides=5).gradient(darker(colour, 0.3), lighter(colour, 0.45))
    return (shard + shard.scale(0.62).turn(z=-32).at(0.14).around(3)).speckle(0.14).glow(glow)


def mushroom(colour, glow=0.0):
    cap = dome(0.55, 0.36, sides=8, rings=2).gradient(darker(colour, 0.1), lighter(colour, 0.1))
    spots = sum(gem(0.09, 0.07, "#fff4dc", 4).at(x, 0.27, z) for x, z in ring_of(4, 0.33, 10))
    return cylinder(0.17, 0.6, "#eadcc0", 0.12, 5) + (cap + spots).glow(glow).at(y=0.55)


def toadstools(colour, glow=0.0):
    one = cone(0.05, 0.25, "#eadcc0", 3) + cone(0.17, 0.13, colour, 5).glow(glow).at(y=0.17)
    return one + one.scale(0.7).at(0.24, 0, 0.1)


def tuft(colour, height=0.28):
    blade = face([(-0.06, 0, 0.04), (0.06, 0, 0.04), (0, height, 0.17)], [colour, colour, lighter(colour, 0.3)])
    return (blade.around(3) + blade.scale(0.7).at(z=0.08).around(2, 50)).two_sided()


def flowers(colour, leaf="#4f9a3c"):
    petals = face([(x, 0, z) for x, z in ring_of(5, 0.12)], colour, UP)
    eye = face([(x, 0.01, z) for x, z in ring_of(3, 0.055)], "#ffb62e", UP)
    bloom = cone(0.04, 0.22, leaf, 3) + (petals + eye).glow(0.25).turn(x=12).at(y=0.22)
    return bloom + bloom.scale(0.8).at(0.27, 0, 0.1) + bloom.scale(0.9).at(0.05, 0, 0.3)


def pebbles(colour):
    one = cone(0.19, 0.11, colour, 5).rough(0.03)
    return one + one.scale(0.6).at(0.3, 0, 0.12)


def stalks(stem, ear, height):
    """Reeds or wheat."""
    one = cone(0.035, height, stem, 3) + gem(0.065, 0.3, ear, 3).at(y=height * 0.9)
    return one + one.scale(0.85).turn(z=-12).at(0.16).around(3)


def lily_pad(colour="#58b04c"):
    return face([(0, 0, 0)] + [(x, 0, z) for x, z in ring_of(7, 0.34)], colour, UP) + gem(0.1, 0.14, "#ffc0dc").at(y=0.07)


def stump():
    return capped(lathe([(0.58, 0), (0.4, 0.18), (0.38, 0.5)], BARK, 7).speckle(), "#dfb878", 0.95)


def log_pile():
    log = capped(cylinder(0.25, 1.7, BARK, sides=6).speckle(), "#dfb878").at(y=-0.85)
    both_ends = (log + log.turn(x=180).scale(0.999)).turn(x=90)
    return both_ends.at(0.25, 0.22).pair() + both_ends.at(y=0.62)


def coral(colour):
    arm = tube([(0, 0, 0), (0.3, 0.35, 0), (0.36, 0.85, 0)], (0.13, 0.06), colour, 4)
    arm += limb((0.28, 0.33, 0), (0.62, 0.55, 0.1), 0.08, 0.05, colour, 4)
    return (arm.around(3) + limb((0, 0, 0), (0, 1.05, 0), 0.12, 0.06, colour, 4)).gradient(colour, lighter(colour, 0.4))


def shell(colour):
    rim = [(0.3 * math.sin(a), 0.02 + 0.07 * (i % 2), 0.3 * math.cos(a)) for i, a in enumerate(n * 0.33 - 1 for n in range(7))]
    return face([(0, 0.06, -0.08)] + rim, colour, UP).speckle(0.08)


def starfish(colour):
    return face([(0, 0.08, 0), (0.08, 0.02, 0.1), (0, 0.02, 0.3), (-0.08, 0.02, 0.1)], colour, UP).around(5)


def skull():
    head = box(1.0, 0.75, 0.9, BONE).at(y=0.38) + box(0.62, 0.42, 0.8, BONE, taper=0.8).at(0, 0.22, 0.7)
    horn = tube([(0.4, 0.6, -0.1), (0.9, 0.7, -0.2), (1.0, 1.15, 0.1)], (0.17, 0.02), darker(BONE, 0.15), 4)
    return head + (horn + gem(0.17, 0.3, "#2a2024").at(0.27, 0.55, 0.4)).pair()


def skeleton():
    rib = tube([(0.95, 0, 0), (1.05, 0.7, 0), (0.6, 1.3, 0), (0.12, 1.45, 0)], (0.13, 0.05), BONE, 4).pair()
    cage = sum(rib.scale(size).at(z=0.3 - 0.55 * i) for i, size in enumerate((0.85, 1.0, 0.92, 0.75, 0.55)))
    return cage + skull().turn(y=20).at(z=1.2)


def old_bone():
    return limb((-0.22, 0.05, 0), (0.22, 0.05, 0), 0.04, colour=BONE, sides=3) + gem(0.09, 0.12, BONE).at(0.24, 0.05).pair()


def vent(colour, heat):
    mound = lathe([(1.0, 0), (0.55, 0.7), (0.42, 0.72), (0.34, 0.5)], sides=7).gradient(colour, mix(colour, "#e8c84a", 0.7))
    return mound.speckle() + cylinder(0.42, 0.62, heat, sides=7).glow().ripple()


def cloud(colour="#ffffff"):
    puffs = ((0, 0, 1.5), (1.6, 0.3, 1.05), (-1.5, -0.2, 1.15))
    shape = sum(dome(radius, radius * 0.75, sides=8, rings=3).at(x, 0, z) for x, z, radius in puffs)
    return shape.gradient(mix(colour, "#a9c8f5", 0.5), colour).glow(0.6)


def floating_rock(colour, top):
    return capped(lathe([(0, -2.6), (1.1, -1.1), (1.7, -0.25), (1.6, 0)], colour, 7).rough(0.12).speckle(), top)


def crack(colour, seed):
    """A glowing fissure that lies on the ground."""
    dice = random.Random(seed)
    spine = [(dice.uniform(-0.3, 0.3), 0.5 * i - 1.25, width) for i, width in enumerate((0, 0.05, 0.1, 0.08, 0.05, 0))]
    line = sum(face([(x0 - w0, 0.006, z0), (x0 + w0, 0.006, z0), (x1 + w1, 0.006, z1), (x1 - w1, 0.006, z1)], colour, UP)
               for (x0, z0, w0), (x1, z1, w1) in zip(spine, spine[1:]))
    return (line + line.scale(0.5, 1, 0.5).at(z=0.55).turn(y=70)).glow()


def drift(colour):
    """A low heap of snow."""
    return dome(0.8, 0.2, colour, 7, 2).scale(1, 1, 0.6)


def snowman():
    body = ball(0.45, SNOW, 7, 4).at(y=0.35) + ball(0.3, SNOW, 7, 4).at(y=0.9) + cylinder(0.3, 0.1, "#d8453c").at(y=0.66)
    features = cone(0.06, 0.3, "#f08a2c", 4).turn(x=90).at(0, 0.9, 0.25) + gem(0.045, 0.08, "#222233").at(0.11, 0.99, 0.25).pair()
    return body + features + limb((0.35, 0.5, 0), (0.75, 0.8, 0), 0.03, colour=BARK, sides=3).pair()

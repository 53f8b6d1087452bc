"""What a creature wears on top of its body shape. Trims are drawn for a head of radius 1 whose top is the origin."""
from figures import kit
from figures.kit import GOLD, IVORY, STEEL, WHITE, bead, horn, spike
from shapes import cylinder, darker, dome, gem, lathe, limb, torus, tube


def _put(c, spot, shape):
    c.add(spot.joint, shape.scale(spot.radius).at(0, spot.y, spot.z))


def leaf(c):
    sprout = kit.leaf(0.95, 0.6, c.accent).turn(x=-25, z=-55).at(y=0.3).pair()
    _put(c, c.top, limb((0, -0.1, 0), (0, 0.35, 0), 0.07, None, darker(c.accent), 4) + sprout)


def flower(c):
    bloom = bead((0.22, 0.09, 0.3), (0, 0, 0.33), c.accent).around(5) + bead((0.2, 0.14, 0.2), (0, 0.06, 0), GOLD)
    _put(c, c.top, bloom.turn(x=25, z=-15).at(0.15, 0.08, 0.15))


def toadstool(c):
    one = cylinder(0.13, 0.5, IVORY, sides=5).at(y=-0.15) + dome(0.45, 0.32, c.accent, 6, 2).at(y=0.32).glow(0.3)
    _put(c, c.top, one.turn(z=-14).at(0.15) + one.scale(0.65).turn(z=35).at(-0.42, -0.12, 0.1))


def star(c):
    _put(c, c.top, kit.star(0.55, c.accent).turn(x=-25, z=-12).at(0, 0.36, 0.1).glow(0.6))


def ribbon(c):
    bow = spike((0.62, 0.1, 0), (-0.05, 0, 0), 0.36, c.accent).scale(1, 1, 0.55).pair() + bead(
        0.17, (0, 0, 0), darker(c.accent, 0.15)
    )
    _put(c, c.top, bow.turn(z=-15).at(0.2, 0.06, 0.42))


def crown(c):
    _put(c, c.top, kit.crown(0.58).turn(x=-10).at(y=-0.1))


def halo(c):
    _put(c, c.top, torus(0.72, 0.1, "#ffe070").turn(x=12).at(0, 0.6, -0.1).glow())


def flame(c):
    _put(c, c.top, kit.flame(1.5).at(y=-0.18))


def horns(c):
    _put(c, c.top, horn([(0.5, -0.4, 0), (1, -0.15, 0), (1.2, 0.35, 0.05), (0.98, 0.85, 0.15)], 0.27, c.accent).pair())


def antlers(c):
    beam = horn([(0.35, -0.2, 0), (0.7, 0.45, -0.05), (0.8, 1.35, -0.2)], 0.15, c.accent, 4)
    tines = spike((0.62, 0.35, -0.04), (1.3, 0.8, 0), 0.11, c.accent) + spike(
        (0.72, 0.6, -0.08), (0.3, 1.05, 0.05), 0.09, c.accent
    )
    _put(c, c.top, (beam + tines).pair().glow(0.3))


def helmet(c):
    pot = (
        dome(1.02, 0.68, STEEL, 8, 2)
        + lathe([(1.16, -0.1), (1.02, 0.08)], c.accent)
        + gem(0.14, 0.7, c.accent).at(y=0.72)
    )
    _put(c, c.top, pot.turn(x=-16).at(0, -0.42, -0.1))


def bandana(c):
    knot = kit.leaf(0.8, 0.42, c.accent).turn(x=-40, z=-130).at(0, 0.1, -0.95).pair()
    _put(c, c.top, (dome(1.0, 0.58, c.accent, 8, 3) + knot).turn(x=-16).at(0, -0.44, -0.08))


def hat(c):
    felt = darker(c.main, 0.45)
    point = tube([(0, 0, 0), (0, 0.75, -0.05), (0.1, 1.3, -0.25), (0.5, 1.55, -0.5)], [0.72, 0.42, 0.2, 0], felt, 7)
    _put(
        c,
        c.top,
        (lathe([(1.35, -0.05), (0.65, 0.1)], felt, 9) + point + cylinder(0.73, 0.24, c.accent, 0.62, 7).at(y=0.06))
        .turn(x=-18)
        .at(0, -0.2, -0.1),
    )


def scarf(c):
    ends = tube([(0.5, 0, -0.8), (0.9, 0, -1.4), (1.1, -0.5, -1.9)], (0.24, 0.3), c.accent, 4)
    _put(c, c.neck, torus(1, 0.3, c.accent, 8) + ends)


def crystals(c):
    cluster = kit.crystal(1.25, c.accent) + kit.crystal(0.85, c.accent).turn(x=-10, z=-36).at(0.3, -0.12).pair()
    _put(
        c, c.back, (cluster + kit.crystal(0.8, c.accent).turn(x=-45).at(0, -0.1, -0.3)).turn(x=-14).at(0, -0.08, -0.15)
    )


def spikes(c):
    _put(c, c.back, spike((0, -0.4, 0.3), (0, 0.6, 0.95), 0.22, c.accent).around(5, 36).glow(0.4))


def wings(c):
    pivot = (c.back.radius * 0.5, c.back.y - 0.1, c.back.z - 0.05)
    wing = kit.feathered_wing(0.7, WHITE, "#d8e8ff", 5).turn(x=-20, y=15, z=10).at(*pivot).glow(0.4)
    c.joints("pinion", pivot, wing)


TRIMS = {
    trim.__name__: trim
    for trim in (
        leaf,
        flower,
        toadstool,
        star,
        ribbon,
        crown,
        halo,
        flame,
        horns,
        antlers,
        helmet,
        bandana,
        hat,
        scarf,
        crystals,
        spikes,
        wings,
    )
}

"""Body shapes that walk upright and carry things."""
from figures.creature import Spot, shape
from figures.kit import (
    GOLD,
    INK,
    IRON,
    IVORY,
    LEATHER,
    STEEL,
    WHITE,
    WOOD,
    Canvas,
    bead,
    blob,
    horn,
    leathery_wing,
    oval,
    sheet,
    spike,
    stroke,
)
from shapes import ball, box, darker, gem, lathe, lighter, limb, slab, torus, tube

HAND = (0.38, 0.42, 0.1)


def limbs(c, arm, leg, hand, foot, thickness=0.07):
    c.joints(
        "arm", (0.22, 0.72, 0), limb((0.2, 0.74, 0), HAND, thickness, None, arm, 5), bead(thickness + 0.025, HAND, hand)
    )
    c.joints(
        "leg",
        (0.12, 0.36, 0),
        limb((0.12, 0.38, 0), (0.14, 0.06, 0), thickness + 0.015, thickness, leg, 5),
        bead((0.1, 0.07, 0.16), (0.14, 0.06, 0.05), foot),
        on="root",
    )


def wield(c, weapon, tilt=24):
    """`weapon` stands upright with its grip at the origin. It leans outwards, clear of the big head."""
    c.add("arm_r", weapon.turn(x=tilt, z=-24).at(*HAND))


def sword(length, width, blade=STEEL, guard=GOLD):
    outline = [(-width * 0.8, 0.1), (width * 0.8, 0.1), (width, length * 0.8), (0, length), (-width, length * 0.8)]
    return slab(outline, 0.04, blade).glow(0.25) + box(width * 3.6, 0.06, 0.09, guard, 0).at(y=0.11)


def polearm(head, length=0.95):
    return limb((0, -0.35, 0), (0, length, 0), 0.03, None, WOOD, 4) + head.at(y=length)


def shield(c, colour, boss):
    plate = slab([(-0.2, 0.22), (0, 0.27), (0.2, 0.22), (0.19, -0.08), (0, -0.3), (-0.19, -0.08)], 0.06, colour)
    c.add(
        "arm_l", (plate + gem(0.1, 0.26, boss).scale(1, 1, 0.6).at(z=0.03).glow(0.5)).turn(y=-30).at(-0.43, 0.48, 0.2)
    )


def _tunic(c, colour, girdle=LEATHER):
    c.body(
        lathe([(0.29, 0.28), (0.22, 0.5), (0.24, 0.7), (0.12, 0.84)], colour).scale(1, 1, 0.85),
        torus(0.22, 0.04, girdle, 8).scale(1, 1, 0.88).at(y=0.48),
        pivot=0.36,
    )
    c.back = Spot("body", 0.72, -0.18, 0.3)


@shape("biped")
def goblin(c):
    _tunic(c, c.second)
    ears = spike((0.28, 1.04, 0), (0.72, 1.2, -0.08), 0.14, c.main).pair()
    c.face(
        c.head(
            (0.36, 0.29, 0.3),
            (0, 1.04, 0.03),
            c.main,
            ears,
            spike((0, 1.03, 0.28), (0, 0.97, 0.5), 0.065, darker(c.main, 0.12)),
        ),
        1.08,
        0.16,
        0.08,
        mouth="fangs",
    )
    limbs(c, c.main, c.main, c.main, LEATHER, 0.06)
    wield(
        c,
        tube([(0, -0.1, 0), (0, 0.25, 0), (0, 0.55, 0), (0, 0.66, 0)], [0.035, 0.06, 0.13, 0.07], WOOD)
        + spike((0, 0.5, 0.08), (0, 0.53, 0.22), 0.04, STEEL, 3).around(4),
    )


@shape("biped")
def imp(c):
    c.trunk((0.23, 0.27, 0.2), (0, 0.56, 0), c.main, lighter(c.main, 0.4), 0.36)
    horns = horn([(0.18, 1.22, 0.04), (0.32, 1.38, 0.04), (0.27, 1.6, 0.02)], 0.09, c.accent).pair()
    c.face(
        c.head(
            (0.34, 0.29, 0.29),
            (0, 1.04, 0.03),
            c.main,
            horns,
            spike((0.28, 1.02, 0), (0.54, 1.12, -0.06), 0.1, c.main).pair(),
        ),
        1.08,
        0.15,
        0.08,
        mouth="fangs",
    )
    limbs(c, c.main, c.second, c.main, c.second, 0.055)
    c.joints(
        "wing", (0.1, 0.7, -0.16), leathery_wing(0.66, c.second, darker(c.main)).turn(x=-20, y=20).at(0.1, 0.7, -0.16)
    )
    c.joint(
        "tail",
        (0, 0.4, -0.16),
        tube([(0, 0.4, -0.16), (0, 0.28, -0.45), (0, 0.5, -0.66)], (0.04, 0.03), c.main, 4),
        gem(0.09, 0.24, c.accent).at(0, 0.58, -0.68),
    )
    wield(
        c,
        polearm(
            spike((0, 0, 0), (0, 0.32, 0), 0.05, c.accent)
            + horn([(0, 0, 0), (0.13, 0.04, 0), (0.14, 0.26, 0)], 0.045, c.accent, 4).pair(),
            0.6,
        ),
        16,
    )


@shape("biped")
def lizard(c):
    c.trunk((0.27, 0.32, 0.24), (0, 0.58, 0), c.main, c.second, 0.36)
    jaws = blob((0.19, 0.1, 0.26), (0, 1.0, 0.36), c.main, 6, 4) + bead((0.17, 0.06, 0.24), (0, 0.9, 0.32), c.second)
    jaws += sum(spike((0.14, 0.97, z), (0.15, 0.85, z), 0.03, WHITE, 3) for z in (0.36, 0.48)).pair()
    crest = (
        sheet(
            [(-0.12, 0.1), (-0.02, 0.42), (0.12, 0.26), (0.3, 0.36), (0.3, 0.14), (0.5, 0.1), (0.24, -0.16)], c.accent
        )
        .turn(y=90)
        .at(y=1.14)
    )
    c.face(c.head((0.28, 0.25, 0.27), (0, 1.08, 0.05), c.main, jaws, crest), 1.17, 0.14, 0.07)
    limbs(c, c.main, c.main, c.main, darker(c.main))
    c.joint(
        "tail",
        (0, 0.42, -0.16),
        horn([(0, 0.42, -0.14), (0, 0.2, -0.48), (0.08, 0.14, -0.8), (0.2, 0.26, -1.02)], 0.17, c.main),
    )
    wield(c, polearm(gem(0.1, 0.42, STEEL, 4, 0.3).at(y=0.14) + bead(0.07, (0, -0.08, 0), c.accent)), 14)
    shield(c, WOOD, c.accent)


def skull(c, radii, at, colour):
    """With hollow eyes, a nose and a row of teeth."""
    x, y, z = at
    jaw = box(radii[0] * 1.1, 0.16, radii[2] * 1.2, colour, 0).at(0, y - radii[1] * 0.9, z + radii[2] * 0.32)
    bone = c.head(radii, at, colour, jaw)
    c.face(bone, y + 0.02, radii[0] * 0.44, radii[0] * 0.26, "hollow")
    c.add("head", Canvas(bone).paint([(-0.035, y - 0.15), (0.035, y - 0.15), (0, y - 0.07)], INK))
    c.add(
        "head",
        *(
            Canvas(jaw).paint(stroke((gap, y - radii[1] * 0.7), (gap, y - radii[1] * 1.12), 0.016), INK)
            for gap in (-0.09, -0.03, 0.03, 0.09)
        )
    )


@shape("biped")
def skeleton(c):
    ribs = sum(
        torus(r, 0.035, c.main, 6).scale(1, 1, 0.8).at(y=y) for r, y in ((0.14, 0.55), (0.18, 0.65), (0.19, 0.75))
    )
    c.body(
        limb((0, 0.4, 0), (0, 0.85, 0), 0.09, None, darker(c.second, 0.5), 4),
        ribs,
        lathe([(0.26, 0.26), (0.17, 0.47)], c.second, 6),
        pivot=0.36,
    )
    skull(c, (0.33, 0.28, 0.29), (0, 1.14, 0.02), c.main)
    limbs(c, c.main, c.main, c.main, c.second, 0.04)
    wield(c, sword(0.8, 0.075, guard=IRON))
    shield(c, c.second, c.accent)


def bandaged(c):
    def strips(radius, depth, *bands):
        return sum(
            torus(radius * wide, 0.03, darker(c.main, 0.2), 8).scale(1, 1, depth).turn(z=tilt).at(y=y)
            for y, wide, tilt in bands
        )

    c.trunk((0.25, 0.3, 0.21), (0, 0.57, 0), c.main, pivot=0.36)
    c.add("body", strips(0.25, 0.85, (0.46, 0.98, 12), (0.62, 1.02, -14)))
    wrapped = c.head((0.33, 0.3, 0.29), (0, 1.1, 0), c.main, strips(0.33, 0.9, (1.26, 0.88, 10), (0.97, 0.92, -8)))
    c.add("head", Canvas(wrapped).paint(stroke((-0.27, 1.1), (0.27, 1.13), 0.17), INK))
    c.face(wrapped, 1.12, 0.135, 0.07, "glow")
    limbs(c, c.main, c.main, c.second, c.second)


@shape("biped")
def mummy(c):
    bandaged(c)
    c.add("arm", sheet([(0, 0), (0.08, 0), (0.16, -0.3), (0.06, -0.26)], c.main).at(0.32, 0.52, 0.04))
    c.joint(
        "tail",
        (0, 1.2, -0.25),
        tube([(0.1, 1.25, -0.24), (0.24, 1.1, -0.44), (0.2, 0.76, -0.5)], (0.05, 0.04), c.main, 3),
    )


def armoured(c):
    _tunic(c, c.second, c.accent)
    c.add(
        "body",
        blob((0.28, 0.2, 0.24), (0, 0.68, 0), c.main, 6, 4),
        blob((0.17, 0.12, 0.17), (0.32, 0.78, 0), c.main, 6, 4).pair(),
    )
    helm = c.head((0.31, 0.3, 0.3), (0, 1.12, 0), c.main)
    c.add(
        "head",
        Canvas(helm).paint(stroke((-0.25, 1.14), (0.25, 1.14), 0.14), INK),
        Canvas(helm).paint(stroke((0, 1.1), (0, 0.9), 0.08), INK),
    )
    c.face(helm, 1.14, 0.13, 0.062, "glow")
    limbs(c, darker(c.main, 0.3), darker(c.main, 0.3), c.main, c.main, 0.08)


@shape("biped")
def knight(c):
    armoured(c)
    c.add(
        "head",
        tube([(0, 1.36, 0.12), (0, 1.56, -0.02), (0, 1.5, -0.32), (0, 1.2, -0.48)], [0.04, 0.11, 0.12, 0], c.second, 5),
    )
    wield(c, sword(1, 0.09, guard=c.accent))
    shield(c, c.second, c.accent)


def robed(c, hem=0.02):
    robe = lathe([(0.38, hem + 0.08), (0.24, 0.55), (0.2, 0.86)], c.main) + lathe(
        [(0.41, hem), (0.375, hem + 0.1)], c.second
    )
    c.body(robe, lathe([(0.35, 0.68), (0.18, 0.88)], c.second), pivot=0.3)
    c.joints(
        "arm", (0.22, 0.72, 0), limb((0.2, 0.74, 0), (0.36, 0.48, 0.08), 0.07, 0.13, c.main), bead(0.07, HAND, IVORY)
    )
    c.back = Spot("body", 0.72, -0.18, 0.3)


@shape("biped")
def mage(c):
    robed(c)
    cowl = c.head(
        (0.35, 0.32, 0.32), (0, 1.1, 0), c.main, horn([(0, 1.26, -0.1), (0, 1.42, -0.3), (0, 1.32, -0.58)], 0.2, c.main)
    )
    c.add(
        "head",
        Canvas(cowl).paint(oval(0, 1.09, 0.29, 0.24, 10), c.second),
        Canvas(cowl).paint(oval(0, 1.08, 0.25, 0.2, 10), INK, 2),
    )
    c.face(cowl, 1.1, 0.11, 0.068, "glow")
    wield(c, polearm(ball(0.13, c.accent, 6, 4).at(y=0.12).glow() + torus(0.08, 0.04, c.second, 5), 0.85), 8)


@shape("brute")
def golem(c):
    def rock(radii, at, colour, seed):
        return blob(radii, at, colour, 6, 4).rough(0.035, seed).speckle(0.08, seed)

    chest = box(0.92, 0.62, 0.6, c.main, 0.14, 1.15).at(y=0.86)
    rune = Canvas(chest).paint(oval(0, 0.84, 0.15, 0.15, 6), c.accent).glow()
    c.body(chest.speckle(0.06), rune, rock((0.3, 0.2, 0.24), (0, 0.48, 0), c.second, 1), pivot=0.45)
    block = box(0.5, 0.4, 0.44, c.main, 0.07, 0.9).at(0, 1.33, 0.14)
    c.joint("head", (0, 1.15, 0.1), block, box(0.54, 0.09, 0.16, c.second, 0).at(0, 1.47, 0.3))
    c.add("head", Canvas(block).paint(stroke((-0.19, 1.34), (0.19, 1.34), 0.15), INK))
    c.face(block, 1.34, 0.105, 0.065, "glow")
    c.joints(
        "arm",
        (0.55, 1.05, 0),
        rock(0.25, (0.64, 1.08, 0), c.second, 2),
        limb((0.68, 1, 0), (0.74, 0.6, 0.06), 0.12, None, c.accent, 5).glow(0.7),
        rock((0.25, 0.3, 0.27), (0.76, 0.5, 0.1), c.main, 3),
    )
    c.joints("leg", (0.22, 0.42, 0), limb((0.22, 0.44, 0), (0.27, 0, 0.03), 0.15, 0.23, c.main, 5), on="root")
    c.top, c.back = Spot("head", 1.53, 0.14, 0.27), Spot("body", 1.16, -0.22, 0.5)


@shape("brute")
def yeti(c):
    c.trunk((0.5, 0.48, 0.4), (0, 0.72, -0.02), c.main, lighter(c.second, 0.3), 0.4)
    c.add("body", spike((0, 0.5, 0.34), (0, 0.16, 0.44), 0.14, c.main).around(7, 26))
    mane = c.head((0.37, 0.32, 0.3), (0, 1.26, 0.16), c.main, spike((0, 1.48, 0.16), (0, 1.76, 0.06), 0.14, c.main))
    c.add("head", Canvas(mane).paint(oval(0, 1.23, 0.28, 0.23, 10), c.second))
    c.face(mane, 1.31, 0.135, 0.07, mouth="fangs")
    c.joints(
        "arm",
        (0.44, 1, 0),
        tube([(0.38, 1.04, 0), (0.66, 0.84, 0.02), (0.72, 0.44, 0.12)], [0.17, 0.2, 0.21], c.main),
        blob(0.17, (0.73, 0.32, 0.15), c.second, 6, 4),
    )
    c.joints(
        "leg",
        (0.24, 0.35, 0),
        limb((0.24, 0.4, 0), (0.26, 0.08, 0), 0.18, 0.16, c.main),
        bead((0.17, 0.09, 0.24), (0.26, 0.07, 0.08), c.second),
        on="root",
    )
    c.back = Spot("body", 1.12, -0.24, 0.42)

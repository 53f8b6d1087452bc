"""The bosses' body shapes: larger outlines than any enemy's, with something that glows and something that circles."""
from figures.animals import dragon_body
from figures.bipeds import HAND, armoured, bandaged, polearm, robed, skull, sword, wield
from figures.creature import shape
from figures.kit import (
    GOLD,
    IVORY,
    WHITE,
    Canvas,
    bead,
    blob,
    crown,
    crystal,
    feathered_wing,
    flame,
    horn,
    leaf,
    spike,
    stroke,
)
from figures.oddities import tree_body
from shapes import ball, box, darker, dome, face, gem, lathe, lighter, limb, slab, torus, tube

PALE = "#f4e8f0"


def _orbit(c, thing, count, radius, height):
    c.joint("orbit", (0, height, 0), thing.at(0, height, radius).around(count, 180 / count), on="root")


def _cloak(c, colour, width):
    edge = [(width * (i / 4 - 1), 0.06 + 0.1 * (i % 2), -0.62 + 0.3 * (i / 4 - 1) ** 2) for i in range(9)]
    folds = sum(
        face([(a[0] * 0.42, 0.86, -0.2), (b[0] * 0.42, 0.86, -0.2), b, a], darker(colour, 0.14 * (i % 2)))
        for i, (a, b) in enumerate(zip(edge, edge[1:]))
    )
    c.joint("tail", (0, 0.86, -0.2), folds.two_sided())


def _spiked_shoulders(c, colour, points):
    plate = (
        dome(0.22, 0.17, colour, 6, 2)
        + torus(0.21, 0.03, points, 6)
        + spike((0, 0.1, 0), (0, 0.44, 0), 0.07, points)
        + spike((0.1, 0.06, 0), (0.36, 0.24, 0), 0.06, points)
    )
    c.add("body", plate.turn(z=-24).at(0.36, 0.78).pair())


def _noble_head(c, hair):
    """A pale face under long hair."""
    fringe = sum(spike((x * 0.7, 1.36, 0.14), (x, 1.14 + 0.06 * (x == 0), 0.3), 0.1, hair) for x in (-0.2, 0, 0.2))
    locks = (
        blob((0.32, 0.29, 0.28), (0, 1.17, -0.07), hair)
        + horn([(0.25, 1.2, 0), (0.32, 0.95, 0.02), (0.28, 0.66, 0.12)], 0.11, hair).pair()
    )
    mask = c.head(
        (0.27, 0.26, 0.25),
        (0, 1.08, 0.03),
        PALE,
        fringe,
        locks,
        horn([(0, 1.15, -0.16), (0, 0.85, -0.3), (0, 0.45, -0.36)], 0.28, hair, 6),
    )
    c.face(mask, 1.07, 0.115, 0.062, "hollow")
    c.add("head", Canvas(mask).paint(stroke((-0.04, 0.93), (0.04, 0.93), 0.016), "#70304c"))


@shape("brute")
def elder_tree(c):
    tree_body(c)
    bough = horn([(0.3, 1.5, 0.1), (0.72, 1.8, 0.1), (0.86, 2.3, 0)], 0.12, c.main) + spike(
        (0.66, 1.76, 0.1), (1.16, 2, 0.1), 0.08, c.main
    )
    bough += sum(
        ball((0.27, 0.2, 0.25), lighter(c.second, 0.15), 6, 4).rough(0.04).at(*at)
        for at in ((0.86, 2.28, 0), (1.14, 2.02, 0.1))
    )
    fruit = sum(bead(0.07, at, c.accent) for at in ((0.46, 1.42, 0.24), (0.2, 1.76, 0.22), (0.72, 1.42, 0.02))).glow()
    c.add("cap", (bough + fruit).pair(), crown(0.28).turn(x=-6).at(0, 1.88, 0.02))
    moss = sum(spike((x, 0.6, 0.3), (x * 1.3, 0.16 + abs(x), 0.48), 0.1, c.second) for x in (-0.18, 0, 0.18))
    c.add("body", moss, limb((0.04, 0.97, 0.35), (0.32, 1.1, 0.3), 0.04, 0.07, darker(c.main, 0.4), 4).pair())
    c.add(
        "arm",
        blob((0.22, 0.26, 0.22), (0.68, 0.48, 0.12), darker(c.main, 0.15), 6, 4).rough(0.03),
        ball((0.24, 0.15, 0.22), c.second, 6, 4).rough(0.03).at(0.54, 0.98),
    )
    _orbit(c, leaf(0.24, 0.16, c.accent).turn(x=40, z=40).glow(), 5, 1.15, 0.7)


@shape("sway")
def kraken(c):
    mantle = c.trunk((0.56, 0.5, 0.52), (0, 0.72, 0), c.main, pivot=0.3)
    c.face(mantle, 0.76, 0.24, 0.135, "hollow", "fangs")
    c.add(
        "body",
        blob((0.52, 0.5, 0.55), (0, 1.18, -0.26), lighter(c.main, 0.1)),
        crown(0.32).at(0, 1.62, -0.16),
        *(bead(0.08, at, c.second).pair() for at in ((0.4, 1.4, -0.02), (0.5, 1.2, -0.24)))
    )

    def tentacle(path, radius):
        return tube(path, (radius, 0.025), c.main).paint_where(lambda p, n: n[1] < -0.35, c.second) + sum(
            bead(radius * 0.3, (x, y + radius * 0.25, z + radius * 0.5), c.second) for x, y, z in path[1:-2]
        )

    low = tentacle([(0, 0.34, 0.25), (0, 0.16, 0.66), (0.1, 0.13, 1), (0.16, 0.3, 1.22), (0.1, 0.52, 1.14)], 0.2)
    c.joint("skirt", (0, 0.3, 0), low.around(6, 30), on="root")
    c.joints(
        "arm",
        (0.45, 0.5, 0.1),
        tentacle(
            [
                (0.4, 0.45, 0.1),
                (0.84, 0.5, 0.24),
                (1.08, 0.9, 0.26),
                (1, 1.34, 0.24),
                (0.8, 1.5, 0.34),
                (0.74, 1.34, 0.44),
            ],
            0.2,
        ).turn(x=20),
    )


@shape("biped")
def pharaoh(c):
    bandaged(c)
    stripes = sum(
        box(0.22 + 0.035 * (5 - i), 0.1, 0.2, c.second if i % 2 else c.accent, 0).at(0.36, 0.9 + 0.1 * i, -0.04)
        for i in range(5)
    ).pair()
    cobra = tube([(0, 1.3, 0.3), (0, 1.48, 0.3), (0, 1.56, 0.4)], [0.03, 0.07, 0.03], c.accent, 4)
    c.add(
        "head",
        stripes,
        dome(0.4, 0.26, c.accent).at(0, 1.26, -0.03).paint_where(lambda p, n: 0.08 < abs(p[0]) < 0.2, c.second),
        cobra,
        limb((0, 0.88, 0.22), (0, 0.68, 0.3), 0.04, 0.06, c.second, 4),
    )
    c.add(
        "body",
        lathe([(0.4, 0.68), (0.3, 0.78)], c.second),
        lathe([(0.3, 0.78), (0.16, 0.86)], c.accent),
        lathe([(0.34, 0.22), (0.25, 0.48)], c.accent),
    )
    rays = spike((0, 0, 0.6), (0, 0, 0.9), 0.07, c.accent).around(12) + torus(0.6, 0.04, c.accent, 12)
    c.add("body", rays.turn(x=80).at(0, 1.1, -0.42).glow(0.8))
    wield(
        c,
        polearm(
            torus(0.13, 0.04, c.accent, 8).turn(x=90).at(y=0.2)
            + box(0.36, 0.07, 0.07, c.accent, 0)
            + ball(0.08, "#50f0e0", 6, 3).at(y=0.2).glow(),
            1.05,
        ),
        16,
    )
    _orbit(c, gem(0.11, 0.24, "#50f0e0", 4, 0.1).glow(0.8), 4, 0.95, 0.5)


@shape("hover")
def frost_queen(c):
    robed(c)
    gown = lathe([(0.62, 0.04), (0.46, 0.3), (0.22, 0.56)], c.main, 10).gradient(c.second, c.main)
    c.add(
        "body",
        gown,
        crystal(0.36, c.accent).turn(x=40).at(0, 0.04, 0.52).around(9),
        gem(0.06, 0.16, c.accent).at(0, 0.74, 0.3).glow(),
    )
    c.add(
        "body",
        *(
            crystal(0.95 - abs(fan) / 300, c.main if fan % 40 else c.accent).at(y=0.2).turn(z=fan).at(0, 0.8, -0.36)
            for fan in range(-80, 81, 20)
        )
    )
    _noble_head(c, "#d8ecff")
    c.add(
        "head",
        *(
            crystal(0.4 - abs(fan) / 220, c.accent).at(y=0.27).turn(z=fan).at(0, 1.12, 0.08)
            for fan in (-40, -20, 0, 20, 40)
        )
    )
    wield(c, polearm(crystal(0.5, c.accent) + crystal(0.3, c.second).turn(z=-45).pair(), 0.9), 12)
    _orbit(c, gem(0.08, 0.36, c.accent).glow(), 5, 1, 0.6)


@shape("brute")
def fire_dragon(c):
    dragon_body(c, 1.45)
    great_horns = horn(
        [(0.22, 1.22, 0.14), (0.48, 1.34, 0.1), (0.58, 1.6, 0.16), (0.48, 1.82, 0.3)], 0.1, "#40283c"
    ).pair()
    c.add(
        "head",
        great_horns,
        spike((0, 1.08, 0.5), (0, 1.3, 0.6), 0.06, "#40283c"),
        flame(0.55).at(0, 1.28, 0.02),
        bead((0.15, 0.035, 0.16), (0, 0.94, 0.46), "#ffe060").glow(),
    )
    c.add(
        "body",
        gem(0.12, 0.3, "#ffe060").at(0, 0.58, 0.28).glow(),
        *(spike((0, y, z), (0, y + 0.2, z - 0.3), 0.11, "#40283c") for y, z in ((0.8, -0.2), (0.6, -0.32)))
    )
    c.add(
        "leg",
        *(spike((0.28 + dx, 0.06, 0.22), (0.28 + dx * 1.5, 0.02, 0.42), 0.04, IVORY, 3) for dx in (-0.07, 0, 0.07))
    )
    c.add("tail", flame(0.5).at(0.14, 0.52, -1.18))
    _orbit(c, flame(0.26), 4, 1.05, 0.3)


@shape("biped")
def grand_master(c):
    armoured(c)
    _spiked_shoulders(c, darker(c.main, 0.3), c.accent)
    _cloak(c, c.second, 0.66)
    crest = horn([(0, 1.26, 0.3), (0.3, 1.38, 0.3), (0.46, 1.66, 0.24), (0.4, 1.92, 0.2)], 0.075, c.accent, 4).pair()
    c.add(
        "head",
        crest.glow(0.3),
        gem(0.08, 0.2, c.second).at(0, 1.3, 0.34).glow(),
        lathe([(0.46, 0.94), (0.3, 1.24)], darker(c.main, 0.3)).at(z=-0.14),
    )
    c.add("body", gem(0.09, 0.2, c.accent).at(0, 0.68, 0.24).glow())
    wield(c, sword(1.55, 0.15, darker(c.main, 0.45), c.accent) + box(0.07, 1.05, 0.06, c.accent, 0).at(y=0.72).glow())
    _orbit(c, sword(0.6, 0.07, c.accent, c.accent).turn(x=180).glow(0.8), 4, 1.05, 1.25)


@shape("hover")
def void_reaper(c):
    robed(c, 0.3)
    c.joint("skirt", (0, 0.45, 0), spike((0, 0.38, 0.26), (0, 0, 0.4), 0.15, darker(c.main)).around(8))
    _spiked_shoulders(c, darker(c.main, 0.35), c.second)
    _cloak(c, darker(c.main, 0.2), 0.75)
    skull(c, (0.26, 0.24, 0.24), (0, 1.1, 0.12), c.second)
    horns = horn([(0.26, 1.32, 0), (0.54, 1.46, -0.04), (0.6, 1.74, 0), (0.46, 1.92, 0.08)], 0.1, c.second).pair()
    c.add(
        "head",
        blob((0.37, 0.35, 0.32), (0, 1.16, -0.04), c.main),
        horn([(0, 1.36, -0.1), (0, 1.58, -0.24), (0, 1.56, -0.56)], 0.2, c.main),
        horns,
    )
    c.add("body", gem(0.1, 0.24, c.accent).at(0, 0.58, 0.23).glow())
    blade = slab(
        [(-0.1, 0.1), (0.35, 0.2), (0.75, 0.04), (1, -0.36), (0.66, -0.12), (0.32, -0.05), (-0.1, -0.08)],
        0.04,
        c.accent,
    ).glow(0.9)
    wield(c, polearm(blade.turn(y=-25) + bead(0.1, (0, 0, 0), c.second), 1.3), 14)
    _orbit(c, flame(0.3, WHITE, c.accent), 4, 1, 0.6)


@shape("hover")
def fallen_angel(c):
    robed(c)
    _spiked_shoulders(c, c.main, c.accent)
    c.add(
        "body",
        blob((0.25, 0.17, 0.24), (0, 0.64, 0.02), darker(c.main), 6, 4),
        gem(0.08, 0.2, c.second).at(0, 0.66, 0.28).glow(),
        torus(0.25, 0.04, c.accent, 8).at(y=0.48),
    )
    _noble_head(c, "#e8e0f0")
    thorns = torus(0.3, 0.03, c.second) + spike((0, 0, 0.3), (0, 0, 0.46), 0.04, c.second, 3).around(8)
    c.add(
        "head",
        horn([(0.2, 1.32, 0.06), (0.38, 1.46, 0.06), (0.36, 1.74, 0)], 0.08, darker(c.main, 0.4)).pair(),
        thorns.turn(x=62).at(0, 1.5, -0.3).glow(),
    )
    tiers = sum(
        feathered_wing(1.3 - 0.2 * i, darker(c.main, 0.2), c.second).turn(z=18 - 34 * i).at(z=-0.06 * i)
        for i in range(3)
    )
    c.joints("wing", (0.1, 0.85, -0.26), tiers.turn(x=-14, y=12).at(0.1, 0.85, -0.26).glow(0.35))
    wield(c, sword(1.35, 0.1, c.second, GOLD).glow(0.7))
    c.add("arm_l", flame(0.4, c.accent, c.second).at(-HAND[0] - 0.06, HAND[1] + 0.04, HAND[2] + 0.14))

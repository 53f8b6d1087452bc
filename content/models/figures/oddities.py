"""Body shapes of plants, spirits and things that should not be alive."""
from figures.creature import Spot, shape
from figures.kit import (
    INK,
    IVORY,
    MOUTH,
    WHITE,
    WOOD,
    Canvas,
    bead,
    blob,
    flame,
    horn,
    leaf,
    leathery_wing,
    left_of,
    oval,
    spike,
    stroke,
)
from shapes import ball, box, cylinder, darker, dome, gem, lathe, lighter, limb, torus, tube

STRAW = "#f0d060"


@shape("hop")
def slime(c):
    drop = lathe(
        [(0.4, 0), (0.55, 0.14), (0.54, 0.38), (0.4, 0.64), (0.18, 0.8), (0, 0.85 if c.trims else 1)], c.main, 10
    )
    shine = Canvas(drop).paint(oval(-0.2, 0.67, 0.08, 0.045, 6), c.second).glow(0.8)
    c.body(drop.gradient(darker(c.main, 0.12), lighter(c.main, 0.25)).glow(0.25), shine)
    c.face(drop, 0.43, 0.19, 0.095, "round" if c.model.scale < 1 else "cross", "smile")
    c.top = c.back = Spot("body", 0.82, 0, 0.4)


@shape("waddle")
def mushroom(c):
    stalk = c.trunk((0.32, 0.38, 0.3), (0, 0.44, 0), c.second)
    c.face(stalk, 0.48, 0.135, 0.075, mouth="smile")
    spot = dome(0.115, 0.035, c.accent, 6, 1)
    cap = lathe([(0.25, 0.02), (0.56, 0)], darker(c.second), 10) + dome(0.58, 0.44, c.main, 10)
    cap += spot.turn(x=58).at(0, 0.22, 0.465).around(5) + spot.turn(x=20).at(0, 0.395, 0.2).around(3, 60)
    c.joint("cap", (0, 0.75, 0), cap.turn(x=-22).at(0, 0.78, -0.08))
    c.joints("arm", (0.28, 0.45, 0), bead((0.07, 0.12, 0.07), (0.36, 0.36, 0.04), c.second))
    c.joints("leg", (0.15, 0.15, 0), bead((0.12, 0.08, 0.16), (0.16, 0.07, 0.06), darker(c.second, 0.3)), on="root")


@shape("sway")
def flower(c):
    c.add("root", leaf(0.62, 0.4, c.second).turn(x=68).at(y=0.03).around(5, 36))
    c.body(tube([(0, 0, 0), (0, 0.3, -0.1), (0, 0.6, -0.08), (0, 0.85, 0.04)], (0.11, 0.07), c.second, 5))
    petals = (
        leaf(0.62, 0.46, c.main)
        .gradient(darker(c.main, 0.2), lighter(c.main, 0.3))
        .turn(x=78)
        .around(8)
        .turn(x=65)
        .at(0, 1, -0.02)
    )
    c.face(c.head((0.32, 0.3, 0.25), (0, 1, 0.12), c.accent, petals), 1.08, 0.135, 0.07, mouth="fangs")
    c.joints(
        "arm", (0.05, 0.45, -0.06), leaf(0.5, 0.26, lighter(c.second, 0.15)).turn(x=25, z=-70).at(0.05, 0.45, -0.06)
    )


@shape("hop")
def cactus(c):
    stem = lathe([(0.24, 0), (0.33, 0.25), (0.34, 0.9), (0.24, 1.12), (0, 1.2)], c.main, 10)
    thorns = sum(
        spike((0, y, 0.3), (0, y + 0.05, 0.48), 0.025, IVORY, 3).turn(y=turn).pair()
        for y, turn in ((0.3, 40), (0.55, 120), (0.95, 70), (0.9, 150), (0.3, 100))
    )
    c.body(stem.paint_where(lambda p, n: 0.45 < abs(n[0]) < 0.7 and p[1] < 0.9, darker(c.main, 0.12)), thorns)
    c.face(stem, 0.82, 0.135, 0.075, "round", "gape")
    c.joints(
        "arm",
        (0.28, 0.52, 0),
        tube(
            [(0.26, 0.52, 0), (0.52, 0.52, 0), (0.62, 0.68, 0), (0.62, 0.92, 0), (0.62, 1, 0)],
            [0.11, 0.12, 0.125, 0.115, 0.04],
            c.second,
        ),
    )
    c.top = Spot("body", 1.18, 0, 0.34)


def tree_body(c):
    bole = lathe([(0.44, 0.2), (0.35, 0.45), (0.34, 1), (0.42, 1.25)], c.main)
    c.body(bole.speckle(0.08), spike((0, 0.76, 0.28), (0, 0.72, 0.5), 0.06, c.main), pivot=0.3)
    c.face(bole, 0.88, 0.15, 0.085, "round" if c.tame else "hollow", "gape")
    puffs = ((0.46, 0, 1.62, -0.14), (0.34, 0.42, 1.4, -0.1), (0.34, -0.42, 1.42, -0.08), (0.32, 0, 1.34, -0.42))
    c.joint(
        "cap",
        (0, 1.2, 0),
        *(
            ball((r, r * 0.8, r), c.second, 6, 4)
            .rough(0.04, i)
            .at(*at)
            .gradient(darker(c.second, 0.2), lighter(c.second, 0.2))
            for i, (r, *at) in enumerate(puffs)
        )
    )
    twigs = sum(
        spike((0.66, 0.52, 0.12), tip, 0.06, c.main, 3)
        for tip in ((0.82, 0.3, 0.14), (0.66, 0.26, 0.3), (0.56, 0.28, 0.08))
    )
    c.joints(
        "arm",
        (0.32, 0.92, 0),
        tube([(0.28, 0.92, 0), (0.58, 0.84, 0), (0.66, 0.5, 0.12)], (0.12, 0.08), c.main, 5),
        twigs,
        leaf(0.24, 0.16, c.second).turn(z=-35).at(0.58, 0.9),
    )
    c.joints(
        "leg", (0.2, 0.3, 0), limb((0.2, 0.34, 0), (0.26, 0, 0.04), 0.15, 0.22, darker(c.main, 0.15), 5), on="root"
    )
    c.top = Spot("cap", 1.95, -0.12, 0.42)


@shape("brute")
def treant(c):
    tree_body(c)


@shape("hop")
def scarecrow(c):
    hands = sum(spike((0.52, 0.78, 0), (0.8, 0.78 + dy, 0), 0.06, STRAW, 3) for dy in (-0.13, 0, 0.12))
    c.body(
        cylinder(0.05, 0.5, WOOD, sides=5),
        lathe([(0.32, 0.36), (0.2, 0.62), (0.22, 0.88)], c.second, 6),
        spike((0, 0.42, 0.16), (0, 0.16, 0.28), 0.09, STRAW, 3).around(6),
        torus(0.17, 0.06, c.accent, 6).at(y=0.9),
    )
    c.joints("arm", (0.15, 0.78, 0), limb((0.12, 0.78, 0), (0.56, 0.78, 0), 0.09, 0.12, c.second, 5), hands)
    hat = (
        (
            lathe([(0.5, 0), (0.26, 0.06)], WOOD)
            + horn([(0, 0.03, 0), (0, 0.26, -0.02), (0.14, 0.44, -0.1)], 0.29, WOOD, 6)
        )
        .turn(x=-20)
        .at(0, 1.34, -0.05)
    )
    sack = c.head((0.3, 0.27, 0.27), (0, 1.15, 0), c.main, hat)
    c.face(sack, 1.18, 0.125, 0.065, "hollow")
    c.add(
        "head",
        *(
            Canvas(sack).paint(stroke(*ends, 0.02), INK)
            for ends in [((-0.15, 1.03), (0.15, 1.03)), *(((x, 0.99), (x, 1.07)) for x in (-0.09, 0, 0.09))]
        )
    )


@shape("still")
def dummy(c):
    c.add("root", cylinder(0.42, 0.1, darker(c.second), 0.34))
    c.body(
        cylinder(0.07, 0.5, c.second, sides=6),
        limb((-0.62, 0.88, 0), (0.62, 0.88, 0), 0.06, None, c.second),
        limb((0.34, 0.88, 0), (0.54, 0.88, 0), 0.11, None, c.main).pair(),
    )
    bale = blob((0.32, 0.36, 0.27), (0, 0.7, 0), c.main)
    c.add(
        "body",
        bale,
        *(
            Canvas(bale).paint(oval(0, 0.7, r, r, 10), colour, i + 1)
            for i, (r, colour) in enumerate(((0.22, c.accent), (0.15, WHITE), (0.07, c.accent)))
        )
    )
    sack = c.head((0.26, 0.24, 0.24), (0, 1.26, 0), c.main, torus(0.235, 0.04, c.accent, 8).at(y=1.38))
    c.add(
        "head",
        *(Canvas(sack).paint(stroke((0.06, 1.24 + dy), (0.16, 1.24 - dy), 0.025), INK).pair() for dy in (-0.05, 0.05))
    )


@shape("hop")
def snowman(c):
    c.trunk((0.44, 0.38, 0.42), (0, 0.37, 0), c.main)
    c.add("body", bead(0.045, (0, 0.52, 0.38), INK), bead(0.045, (0, 0.34, 0.41), INK))
    pail = (cylinder(0.33, 0.04, c.second) + cylinder(0.22, 0.3, c.second, 0.2)).turn(x=-14, z=-12).at(0.04, 1.2, -0.04)
    c.face(
        c.head(
            (0.33, 0.29, 0.3), (0, 0.98, 0), c.main, pail, spike((0, 0.94, 0.26), (0, 0.92, 0.6), 0.065, "#ff8828", 5)
        ),
        1.03,
        0.14,
        0.068,
    )
    c.joints(
        "arm",
        (0.36, 0.56, 0),
        limb((0.34, 0.56, 0), (0.68, 0.76, 0.04), 0.035, None, WOOD, 4),
        bead(0.1, (0.72, 0.8, 0.04), c.accent),
    )


@shape("hop")
def mimic(c):
    teeth = sum(spike((x, 0, 0.29), (x, 0.15, 0.3), 0.06, WHITE, 3) for x in (-0.27, -0.09, 0.09, 0.27))
    tongue = tube(
        [(0, 0.46, 0), (0, 0.54, 0.3), (0.04, 0.4, 0.5), (0.06, 0.22, 0.54)], [0.06, 0.07, 0.06, 0.02], "#f06880", 4
    ).scale(2, 1, 1)
    c.body(
        box(0.9, 0.46, 0.68, c.main, 0.05).at(y=0.23),
        box(0.78, 0.02, 0.56, MOUTH, 0).at(y=0.465),
        teeth.at(y=0.45),
        tongue,
        box(0.1, 0.47, 0.72, c.second, 0).at(0.36, 0.23).pair(),
    )
    lid = limb((-0.45, 0, 0), (0.45, 0, 0), 0.37, None, c.main, 10).bend(lambda p: (p[0], max(p[1], 0), p[2]))
    bands = (
        limb((0.31, 0, 0), (0.41, 0, 0), 0.395, None, c.second, 10)
        .bend(lambda p: (p[0], max(p[1], -0.01), p[2]))
        .pair()
    )
    whole = (
        lid
        + bands
        + c.features(lid, 0.17, 0.16, 0.085)
        + box(0.78, 0.02, 0.56, MOUTH, 0).at(y=-0.005)
        + teeth.scale(0.8, -1, 1)
    )
    c.joint("jaw", (0, 0.46, -0.34), whole.at(z=0.34).turn(x=-24).at(0, 0.46, -0.34))
    c.top = c.back = Spot("jaw", 0.92, -0.24, 0.32)


@shape("float")
def jellyfish(c):
    bell = lathe([(0.36, 0.72), (0.48, 0.8), (0.47, 1.05), (0.32, 1.28), (0, 1.38)], c.main, 10)
    c.body(
        bell.gradient(c.main, lighter(c.main, 0.4)).glow(0.35),
        bead((0.14, 0.07, 0.09), (0, 0.76, 0.43), c.second).around(8),
        pivot=0.9,
    )
    c.face(bell, 1.03, 0.17, 0.08, mouth="smile")
    strand = tube(
        [(0, 0.76, 0.22), (0.04, 0.56, 0.32), (-0.04, 0.36, 0.24), (0.02, 0.16, 0.36)], (0.07, 0.025), c.second, 4
    )
    c.joint("skirt", (0, 0.8, 0), strand.gradient(c.accent, c.second).around(6).glow(0.4))
    c.top = c.back = Spot("body", 1.36, 0, 0.4)


@shape("float")
def ghost(c):
    shroud = lathe([(0.48, 0.42), (0.4, 0.7), (0.4, 1.08), (0.28, 1.34), (0, 1.44)], c.main, 10)
    tatters = spike((0, 0.46, 0.32), (0, 0.14, 0.42), 0.17, c.second).around(7)
    c.body(
        shroud.gradient(c.second, lighter(c.main)).glow(0.4),
        horn([(0, 1.26, -0.08), (0, 1.48, -0.2), (0, 1.5, -0.46)], 0.2, c.main).glow(0.4),
        pivot=0.8,
    )
    c.joint("skirt", (0, 0.6, 0), tatters.glow(0.4))
    c.face(shroud, 1.05, 0.155, 0.085, "round" if c.tame else "hollow", "gape")
    c.joints(
        "arm",
        (0.34, 0.85, 0.05),
        horn([(0.32, 0.85, 0.05), (0.54, 0.84, 0.26), (0.56, 0.62, 0.42)], 0.14, c.main).glow(0.4),
    )
    c.top = Spot("body", 1.42, 0, 0.38)


@shape("float")
def wisp(c):
    core = blob((0.37, 0.35, 0.34), (0, 0.75, 0), c.main)
    c.body(
        core.gradient(c.second, c.main).glow(0.75),
        horn([(0, 0.5, 0), (0, 0.3, -0.1), (0, 0.2, -0.34)], 0.2, c.second).glow(0.75),
        pivot=0.75,
    )
    c.joint("cap", (0, 0.85, 0), flame(1, c.main, c.accent).at(0, 0.72, -0.06))
    c.face(core, 0.8, 0.15, 0.085, mouth="smile")
    c.joint("orbit", (0, 0.75, 0), gem(0.08, 0.26, c.accent).at(0, 0.7, 0.62).around(3, 60).glow())
    c.top = Spot("body", 1.5, -0.1, 0.34)


@shape("float")
def eye(c):
    globe = c.trunk((0.45, 0.45, 0.43), (0, 0.95, 0), c.main, pivot=0.95)
    canvas, lid = Canvas(globe), ((1, 1.4), (-1, 1.4)) if c.tame else ((1, 1.17), (-1, 1.17))
    coats = ((0.34, 0.31, INK), (0.31, 0.28, c.second), (0.18, 0.2, c.accent), (0.1 if c.tame else 0.05, 0.15, INK))
    c.add(
        "body",
        *(
            canvas.paint(left_of(oval(0, 1, w, h, 10), *lid), colour, i + 1).glow(0.6)
            for i, (w, h, colour) in enumerate(coats)
        )
    )
    c.add("body", canvas.paint(oval(0.09, 1.08, 0.045, 0.045, 5), WHITE, 5).glow())
    c.joint(
        "skirt",
        (0, 0.7, 0),
        horn([(0, 0.62, 0.16), (0, 0.4, 0.26), (0, 0.26, 0.16), (0, 0.14, 0.28)], 0.09, darker(c.main), 4).around(
            4, 45
        ),
    )
    c.joints(
        "wing", (0.38, 1, -0.1), leathery_wing(0.55, lighter(c.main, 0.2), darker(c.main)).turn(x=-25).at(0.38, 1, -0.1)
    )

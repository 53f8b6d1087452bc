"""Body shapes with fur, feathers or scales."""
from figures.creature import Spot, shape
from figures.kit import (
    INK,
    IVORY,
    MOUTH,
    WHITE,
    Canvas,
    bead,
    blob,
    feathered_wing,
    horn,
    leaf,
    leathery_wing,
    oval,
    sheet,
    spike,
)
from shapes import darker, dome, lathe, lighter, limb, tube

BEAK = "#ffa834"


def _four_legs(c, x, z, height, radius, colour, foot):
    for name, along in (("paw", z), ("leg", -z)):
        c.joints(
            name,
            (x, height, along),
            limb((x, height + 0.1, along), (x, 0.1, along), radius * 1.2, radius * 0.85, colour, 5),
            limb((x, 0.11, along), (x, 0, along + 0.02), radius * 0.9, radius * 1.15, foot, 5),
            on="root",
        )


def _pointed_ears(c, base, tip, radius, lining):
    inner = spike(
        (base[0], base[1] + 0.03, base[2] + radius * 0.42),
        (tip[0] * 0.96, tip[1] - 0.07, tip[2] + 0.03),
        radius * 0.58,
        lining,
    )
    c.add("head", (spike(base, tip, radius, c.main) + inner).pair())


def _muzzle(c, y, z, length, radius):
    snout = limb((0, y, z), (0, y - 0.02, z + length), radius, radius * 0.62, c.second)
    c.add("head", snout, bead(radius * 0.38, (0, y + radius * 0.35, z + length), INK))


def _canine(c, ear, brush):
    c.trunk((0.25, 0.25, 0.45), (0, 0.52, -0.08), c.main, pivot=0.5)
    c.add("body", blob((0.27, 0.27, 0.2), (0, 0.55, 0.22), c.second, 6, 4))
    skull = c.head(
        (0.31, 0.26, 0.27), (0, 0.88, 0.38), c.main, spike((0.2, 0.8, 0.42), (0.46, 0.7, 0.34), 0.13, c.second).pair()
    )
    c.face(skull, 0.92, 0.14, 0.075)
    _muzzle(c, 0.78, 0.55, 0.16 if c.tame else 0.28, 0.125)
    _pointed_ears(c, (0.17, 1.03, 0.33), (0.17 + ear * 0.3, 1.03 + ear, 0.3), 0.14, c.second)
    _four_legs(c, 0.15, 0.26, 0.4, 0.08, c.main, c.second)
    path = [(0, 0.6, -0.45), (0, 0.72, -0.68), (0, 0.92, -0.84), (0, 1.14, -0.86)]
    c.joint(
        "tail", path[0], tube(path, [0.06, brush, brush, 0], c.main).paint_where(lambda p, n: p[1] > 0.92, c.second)
    )


@shape("beast")
def wolf(c):
    _canine(c, 0.3, 0.12)
    if not c.tame:
        c.add("head", spike((0.065, 0.73, 0.74), (0.065, 0.6, 0.75), 0.03, WHITE, 3).pair())
        c.add("body", *(spike((0, 0.68, z), (0, 0.95, z - 0.2), 0.13, darker(c.main)) for z in (0.08, -0.14)))


@shape("beast")
def fox(c):
    _canine(c, 0.42, 0.21)


@shape("beast")
def cat(c):
    c.trunk((0.23, 0.22, 0.34), (0, 0.38, -0.08), c.main, c.second, 0.4)
    whiskers = sum(spike((0.26, 0.68, 0.42), (0.5, 0.68 + dy, 0.42), 0.012, WHITE, 3) for dy in (0.05, -0.05)).pair()
    skull = c.head(
        (0.35, 0.28, 0.28),
        (0, 0.76, 0.22),
        c.main,
        whiskers,
        bead((0.11, 0.06, 0.04), (0, 0.66, 0.47), c.second),
        bead(0.028, (0, 0.7, 0.51), "#f07890"),
    )
    c.face(skull, 0.78, 0.16, 0.08)
    _pointed_ears(c, (0.2, 0.92, 0.2), (0.31, 1.2, 0.18), 0.15, "#ffb0b8")
    _four_legs(c, 0.13, 0.19, 0.26, 0.07, c.main, c.second)
    c.joint(
        "tail",
        (0, 0.42, -0.38),
        tube([(0, 0.42, -0.36), (0, 0.5, -0.6), (0.06, 0.8, -0.64), (0.16, 0.96, -0.52)], (0.055, 0.07), c.main, 5),
    )


@shape("beast")
def deer(c):
    c.trunk((0.22, 0.22, 0.4), (0, 0.6, -0.08), c.main, pivot=0.55)
    c.add("body", blob((0.19, 0.25, 0.18), (0, 0.78, 0.22), c.second, 6, 4))
    skull = c.head(
        (0.26, 0.23, 0.25), (0, 1.1, 0.3), c.main, leaf(0.3, 0.17, c.main).turn(z=-68).at(0.2, 1.18, 0.24).pair()
    )
    c.face(skull, 1.13, 0.125, 0.07)
    _muzzle(c, 1.01, 0.46, 0.17, 0.11)
    _four_legs(c, 0.13, 0.24, 0.46, 0.06, c.main, darker(c.main, 0.5))
    c.joint("tail", (0, 0.7, -0.44), bead((0.08, 0.12, 0.09), (0, 0.8, -0.48), c.second))


@shape("beast")
def boar(c):
    c.trunk((0.38, 0.36, 0.52), (0, 0.54, -0.12), c.main, pivot=0.5)
    c.add(
        "body",
        *(spike((0, 0.78, z), (0, 1.16 + z * 0.25, z - 0.18), 0.15, c.second) for z in (0.2, -0.02, -0.24, -0.44))
    )
    pink = "#f0a098"
    snout = (
        limb((0, 0.5, 0.62), (0, 0.5, 0.86), 0.16, 0.15, pink)
        + bead((0.03, 0.045, 0.02), (0.055, 0.51, 0.86), INK).pair()
    )
    tusks = horn([(0.15, 0.42, 0.66), (0.28, 0.46, 0.8), (0.32, 0.56 if c.tame else 0.76, 0.86)], 0.06, c.accent).pair()
    c.face(c.head((0.34, 0.31, 0.29), (0, 0.62, 0.42), c.main, snout, tusks), 0.72, 0.16, 0.072)
    _pointed_ears(c, (0.22, 0.8, 0.36), (0.42, 1.04, 0.34), 0.12, pink)
    _four_legs(c, 0.22, 0.3, 0.28, 0.1, c.main, c.second)
    c.joint("tail", (0, 0.65, -0.6), horn([(0, 0.65, -0.6), (0, 0.74, -0.76), (0, 0.88, -0.74)], 0.04, c.second, 4))


@shape("beast")
def sheep(c):
    c.trunk((0.38, 0.33, 0.44), (0, 0.56, -0.1), c.main, pivot=0.5)
    c.add(
        "body",
        *(
            bead(0.22, at, lighter(c.main, 0.3)).pair()
            for at in ((0.22, 0.76, 0.08), (0.22, 0.74, -0.3), (0.3, 0.5, -0.1))
        )
    )
    ears = bead((0.15, 0.05, 0.08), (0.34, 0.76, 0.36), c.second).pair()
    skull = c.head(
        (0.26, 0.25, 0.24), (0, 0.74, 0.42), c.second, ears, blob((0.25, 0.13, 0.22), (0, 0.99, 0.36), c.main, 6, 4)
    )
    c.face(skull, 0.77, 0.12, 0.068, mouth="smile")
    c.top = c.top._replace(y=1.08, z=0.38)
    _four_legs(c, 0.19, 0.24, 0.3, 0.07, c.second, darker(c.second, 0.5))
    c.joint("tail", (0, 0.6, -0.52), bead(0.12, (0, 0.62, -0.58), c.main))


@shape("brute")
def bear(c):
    c.trunk((0.43, 0.44, 0.36), (0, 0.6, 0), c.main, c.second, 0.35)
    ears = (
        bead((0.12, 0.12, 0.07), (0.26, 1.46, 0.06), c.main) + bead((0.065, 0.065, 0.03), (0.26, 1.46, 0.12), c.second)
    ).pair()
    c.face(c.head((0.35, 0.3, 0.3), (0, 1.18, 0.1), c.main, ears), 1.23, 0.16, 0.068)
    _muzzle(c, 1.09, 0.32, 0.17, 0.15)
    claws = (
        []
        if c.tame
        else [spike((0.56 + dx, 0.42, 0.16), (0.56 + dx, 0.24, 0.25), 0.035, IVORY, 3) for dx in (-0.07, 0, 0.07)]
    )
    c.joints(
        "arm",
        (0.36, 0.86, 0.04),
        tube([(0.32, 0.9, 0.02), (0.52, 0.7, 0.06), (0.56, 0.4, 0.14)], [0.13, 0.15, 0.13], c.main),
        *claws
    )
    c.joints(
        "leg", (0.22, 0.32, 0), blob((0.17, 0.19, 0.21), (0.23, 0.18, 0.04), darker(c.main, 0.15), 6, 4), on="root"
    )


@shape("hop")
def rabbit(c):
    c.trunk((0.28, 0.28, 0.3), (0, 0.3, -0.04), c.main, c.second)
    ear = blob((0.095, 0.3, 0.055), (0, 0.27, 0), c.main, 6, 4) + bead((0.05, 0.22, 0.03), (0, 0.27, 0.045), "#ffb0c0")
    teeth = limb((0, 0.65, 0.345), (0, 0.55, 0.335), 0.04, None, WHITE, 4)
    skull = c.head(
        (0.33, 0.27, 0.28),
        (0, 0.74, 0.07),
        c.main,
        ear.turn(x=-14, z=-14).at(0.13, 0.93, 0.02).pair(),
        teeth,
        bead(0.035, (0, 0.69, 0.36), "#f07890"),
    )
    c.face(skull, 0.77, 0.155, 0.075)
    c.add("body", bead((0.1, 0.07, 0.18), (0.19, 0.06, 0.16), c.second).pair(), bead(0.12, (0, 0.24, -0.37), c.second))
    c.joints("arm", (0.2, 0.45, 0.14), bead((0.07, 0.11, 0.08), (0.22, 0.37, 0.22), c.main))


@shape("hop")
def frog(c):
    mass = c.trunk((0.5, 0.34, 0.44), (0, 0.4, 0), c.main)
    canvas = Canvas(mass)
    c.add(
        "body",
        canvas.paint(oval(0, 0.24, 0.34, 0.15), c.second),
        canvas.paint([(-0.3, 0.48), (-0.14, 0.39), (0.14, 0.39), (0.3, 0.48)], MOUTH, 2),
    )
    c.add(
        "body", *(bead((0.08, 0.035, 0.08), at, c.accent).pair() for at in ((0.15, 0.71, -0.14), (0.32, 0.64, -0.12)))
    )
    eye = blob(0.17, (0.25, 0.76, 0.2), c.main)
    ball = Canvas(eye).paint(oval(0.25, 0.77, 0.125, 0.125), WHITE).glow(0.7) + Canvas(eye).paint(
        oval(0.24, 0.77, 0.08, 0.09 if c.tame else 0.045, 6), INK, 2
    )
    haunch = blob((0.16, 0.2, 0.28), (0.48, 0.22, -0.14), darker(c.main, 0.12), 6, 4) + bead(
        (0.16, 0.045, 0.2), (0.56, 0.04, 0.1), c.accent
    )
    c.add("body", (eye + ball + haunch).pair())
    c.joints(
        "arm",
        (0.26, 0.3, 0.3),
        limb((0.26, 0.3, 0.28), (0.28, 0.04, 0.4), 0.07, 0.05, c.main, 5),
        bead((0.1, 0.04, 0.11), (0.28, 0.04, 0.45), c.accent),
    )
    c.top = Spot("body", 0.78, -0.04, 0.36)


@shape("beast")
def turtle(c):
    shell = dome(0.54, 0.5, c.main, 7).scale(1, 1, 1.12).at(0, 0.28, -0.08).speckle(0.2, 3)
    c.body(
        shell,
        lathe([(0.42, 0.14), (0.62, 0.26), (0.54, 0.34)], lighter(c.main, 0.45), 7).scale(1, 1, 1.12).at(z=-0.08),
        pivot=0.3,
    )
    c.add("body", *([] if c.tame else [spike((0, 0.52, 0.36), (0, 0.76, 0.56), 0.09, IVORY).around(5, 36).at(z=-0.08)]))
    c.face(c.head((0.26, 0.23, 0.26), (0, 0.5, 0.68), c.second), 0.54, 0.125, 0.07, mouth="smile")
    c.top = c.back = Spot("body", 0.77, -0.08, 0.42)
    _four_legs(c, 0.38, 0.33, 0.16, 0.12, c.second, darker(c.second, 0.15))
    c.joint("tail", (0, 0.25, -0.62), spike((0, 0.25, -0.62), (0, 0.2, -0.92), 0.09, c.second))


@shape("sway")
def snake(c):
    coil = [
        (0.42, 0.2, -0.62),
        (0.46, 0.08, -0.3),
        (0.36, 0.11, 0.18),
        (-0.06, 0.14, 0.36),
        (-0.38, 0.15, 0.04),
        (-0.2, 0.18, -0.3),
        (0.04, 0.24, -0.16),
    ]
    c.add("root", tube(coil, [0, 0.08, 0.12, 0.14, 0.15, 0.16, 0.16], c.main).speckle(0.1))
    neck = tube([(0, 0.16, -0.18), (0, 0.42, 0.04), (0, 0.72, 0), (0, 1.02, 0)], (0.17, 0.13), c.main)
    c.body(neck.paint_where(lambda p, n: n[2] > 0.6, c.second), pivot=0.15)
    hood = blob((0.4, 0.36, 0.08), (0, 0.94, -0.08), c.main, 8, 4)
    c.add("body", hood, Canvas(hood).paint(oval(0.24, 0.88, 0.07, 0.13, 6), c.accent).pair())
    tongue = spike((0, 1.06, 0.4), (0.05, 0.98, 0.64), 0.025, "#f04060", 3).pair()
    c.face(c.head((0.26, 0.19, 0.3), (0, 1.16, 0.14), c.main, tongue), 1.2, 0.125, 0.062, mouth="fangs")
    c.back = Spot("body", 0.72, -0.1, 0.3)


def _beak(y, z, length, radius, colour=BEAK):
    return horn([(0, y, z), (0, y, z + length * 0.6), (0, y - length * 0.3, z + length)], radius, colour, 4)


def _waddlers_feet(c, x):
    c.joints("leg", (x, 0.15, 0), bead((0.11, 0.05, 0.17), (x, 0.05, 0.14), BEAK), on="root")


@shape("fly")
def bird(c):
    c.trunk((0.25, 0.26, 0.34), (0, 0.85, -0.05), c.main, pivot=0.85)
    crest = sum(leaf(0.3, 0.12, c.accent).turn(y=90).turn(x=tilt).at(0, 1.36, 0.18) for tilt in (-15, -55))
    c.face(c.head((0.26, 0.24, 0.24), (0, 1.18, 0.2), c.main, _beak(1.12, 0.38, 0.32, 0.1), crest), 1.23, 0.125, 0.068)
    c.joints("wing", (0.18, 0.95, 0), feathered_wing(0.78, c.main, c.second, 5).turn(x=-22, z=-8).at(0.16, 0.95))
    c.joint(
        "tail",
        (0, 0.85, -0.3),
        *(leaf(0.55, 0.2, c.second).turn(x=-100, y=fan).at(0, 0.85, -0.3) for fan in (-24, 0, 24))
    )
    c.add("body", limb((0.1, 0.66, 0), (0.11, 0.48, 0.06), 0.025, 0.06, BEAK, 4).pair())


@shape("waddle")
def chick(c):
    mass = c.trunk((0.42, 0.43, 0.4), (0, 0.52, 0), c.main)
    c.face(mass, 0.66, 0.17, 0.08)
    c.add(
        "body",
        _beak(0.56, 0.36, 0.2, 0.09),
        *(leaf(0.24, 0.1, c.main).turn(z=fan).at(y=0.92) for fan in (-25, 15)),
        spike((0, 0.4, -0.3), (0, 0.6, -0.62), 0.15, c.second)
    )
    c.joints("arm", (0.38, 0.58, 0), bead((0.07, 0.19, 0.17), (0.45, 0.44, 0), c.second))
    _waddlers_feet(c, 0.16)


@shape("waddle")
def penguin(c):
    mass = c.trunk((0.41, 0.56, 0.37), (0, 0.6, 0), c.main, c.second)
    c.add(
        "body",
        Canvas(mass).paint(oval(0.13, 0.84, 0.16, 0.17), c.second).pair(),
        _beak(0.74, 0.32, 0.24, 0.1, c.accent),
    )
    c.face(mass, 0.86, 0.14, 0.07)
    c.add("body", spike((0.18, 1.02, 0.16), (0.48, 1.2, 0.04), 0.06, "#ffd840", 3).pair())
    c.joints("arm", (0.36, 0.72, 0), blob((0.055, 0.27, 0.13), (0, -0.22, 0), c.main, 6, 4).turn(z=28).at(0.37, 0.72))
    _waddlers_feet(c, 0.17)


@shape("fly")
def owl(c):
    c.trunk((0.32, 0.33, 0.29), (0, 0.7, 0), c.main, c.second, 0.75)
    tufts = spike((0.2, 1.3, 0.06), (0.42, 1.58, 0.02), 0.12, darker(c.main)).pair()
    skull = c.head((0.4, 0.3, 0.32), (0, 1.14, 0.04), c.main, tufts, _beak(1.08, 0.33, 0.17, 0.07))
    canvas = Canvas(skull)
    c.add(
        "head",
        (
            canvas.paint(oval(0.17, 1.16, 0.17, 0.18), c.second)
            + canvas.paint(oval(0.17, 1.17, 0.115, 0.12), c.accent, 1.5).glow(0.7)
        ).pair(),
    )
    c.face(skull, 1.17, 0.17, 0.075, "round")
    c.joints("wing", (0.26, 0.85, 0), feathered_wing(0.66, c.main, darker(c.main), 5).turn(x=-18, z=-14).at(0.24, 0.82))
    c.add("body", bead((0.07, 0.05, 0.09), (0.12, 0.38, 0.1), BEAK).pair())


@shape("fly")
def bat(c):
    c.trunk((0.17, 0.2, 0.16), (0, 0.72, -0.03), c.main, pivot=0.9)
    c.face(c.head((0.32, 0.27, 0.27), (0, 1.06, 0.04), c.main), 1.1, 0.14, 0.078, mouth="fangs")
    _pointed_ears(c, (0.17, 1.2, 0.02), (0.34, 1.62, 0), 0.16, c.second)
    c.joints(
        "wing", (0.14, 0.85, -0.08), leathery_wing(0.85, c.second, darker(c.main)).turn(x=-30).at(0.14, 0.82, -0.08)
    )
    c.add("body", spike((0.07, 0.58, 0), (0.1, 0.42, 0), 0.05, darker(c.main)).pair())


@shape("float")
def fish(c):
    mass = c.trunk((0.42, 0.41, 0.46), (0, 0.8, 0), c.main, pivot=0.8)
    c.add(
        "body",
        Canvas(mass).paint(oval(0, 0.6, 0.32, 0.17), c.second),
        bead((0.11, 0.075, 0.07), (0, 0.73, 0.47), "#ff8878"),
    )
    c.face(mass, 0.92, 0.2, 0.095)
    c.add("body", sheet([(0.2, 0), (-0.02, 0.3), (-0.34, 0.16), (-0.3, -0.1)], c.accent).turn(y=-90).at(y=1.15))
    if not c.tame and "wings" not in c.trims:
        c.add(
            "body",
            *(
                spike((0, 0.38, 0), (0, 0.62, 0), 0.06, IVORY, 3).turn(x=tilt).around(count, 45).at(y=0.8)
                for tilt, count in ((42, 4), (92, 4))
            )
        )
    c.joints(
        "wing",
        (0.38, 0.75, 0),
        sheet([(0, 0), (0.3, 0.16), (0.34, -0.02), (0.26, -0.16)], c.accent).turn(x=-35, y=20).at(0.38, 0.75),
    )
    c.joint(
        "tail",
        (0, 0.8, -0.4),
        sheet([(0, 0), (0.42, 0.32), (0.3, 0), (0.42, -0.32)], c.accent).turn(y=90).at(0, 0.8, -0.4),
    )


def dragon_body(c, span):
    c.trunk((0.34, 0.38, 0.34), (0, 0.52, -0.04), c.main, c.second, 0.35)
    snout = blob((0.2, 0.12, 0.2), (0, 1.0, 0.42), c.main, 6, 4) + bead((0.17, 0.06, 0.17), (0, 0.9, 0.39), c.second)
    snout += bead(0.025, (0.07, 1.09, 0.54), INK).pair()
    horns = horn(
        [(0.17, 1.28, 0.04), (0.27, 1.46, -0.08), (0.28, 1.6, -0.28)], 0.08, c.accent if c.tame else IVORY
    ).pair()
    frills = spike((0.26, 1.1, 0.04), (0.5, 1.18, -0.12), 0.09, c.accent).pair()
    c.face(c.head((0.31, 0.26, 0.28), (0, 1.1, 0.12), c.main, snout, horns, frills), 1.19, 0.155, 0.072)
    if not c.tame:
        c.add("head", spike((0.12, 0.96, 0.52), (0.12, 0.82, 0.53), 0.032, WHITE, 3).pair())
    c.joints(
        "wing",
        (0.16, 0.76, -0.26),
        leathery_wing(span, c.accent, darker(c.main, 0.15)).turn(x=-25, y=18, z=10).at(0.16, 0.76, -0.26),
    )
    c.joints(
        "arm",
        (0.28, 0.72, 0.1),
        limb((0.26, 0.72, 0.1), (0.38, 0.54, 0.28), 0.08, 0.07, c.main, 5),
        spike((0.38, 0.54, 0.27), (0.38, 0.44, 0.42), 0.055, IVORY),
    )
    c.joints(
        "leg",
        (0.24, 0.35, 0),
        blob((0.15, 0.2, 0.19), (0.27, 0.26, 0), c.main, 6, 4),
        bead((0.12, 0.07, 0.19), (0.28, 0.06, 0.1), darker(c.main, 0.2)),
        on="root",
    )
    path = [(0, 0.36, -0.28), (0, 0.22, -0.62), (0.06, 0.26, -0.92), (0.12, 0.46, -1.12)]
    ridge = sum(
        spike((x, y, z), (x, y + 0.3, z - 0.08), 0.09, c.accent) for x, y, z in ((0, 0.42, -0.42), (0.02, 0.26, -0.7))
    )
    c.joint(
        "tail", path[0], tube(path, (0.2, 0.04), c.main), ridge, spike(path[-1], (0.16, 0.7, -1.24), 0.12, c.accent)
    )


@shape("biped")
def dragon(c):
    dragon_body(c, 0.72 if c.tame else 0.95)

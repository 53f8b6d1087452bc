"""Headwear for the shared head. Each is made from three colours: main, second and trim."""
from figures.heads import shell
from figures.kit import GOLD, INK, IVORY, LEAF, WHITE, Canvas, bead, blob, crown, horn, leaf, spike
from shapes import Shape, box, cylinder, darker, dome, gem, lathe, limb, slab, torus, tube

_HOOD = [1.56, 1.56, 1.54, 1.44, 1.04, 1.0, 0.98, 0.98, 0.98, 0.98, 0.98]
_HELM = [1.44, 1.52, 1.52, 1.48, 1.08, 1.1, 1.12, 1.1, 1.08, 1.06, 1.06]
_SKULLCAP = [1.53, 1.53, 1.52, 1.49, 1.45, 1.41, 1.38, 1.35, 1.33, 1.32, 1.32]


def _worn(shape, height=1.6):
    """Pushed back, so that a brim does not hide the face from a camera above."""
    return shape.turn(x=-17).at(0, height, -0.06)


def _brim(radius, colour):
    return lathe([(radius, -0.03), (radius, 0), (0.36, 0.05)], colour, 10)


def _band(radius, colour):
    return cylinder(radius, 0.1, colour, radius - 0.015, 10).at(y=0.04)


def straw_hat(main, second, trim):
    return _worn(_brim(0.66, "#e8c868") + dome(0.41, 0.32, "#e8c868", 10).at(y=0.03) + _band(0.425, main))


def cap(main, second, trim):
    peak = blob((0.3, 0.025, 0.2), (0, 0, 0.38), second, 8, 3)
    return _worn(
        lathe([(0.43, 0.06), (0.5, 0.18), (0.3, 0.28)], main, 10)
        + _band(0.45, second).at(y=-0.06)
        + peak
        + gem(0.06, 0.13, trim).at(0, 0.12, 0.46),
        1.57,
    )


def hood(main, second, trim):
    edging = shell([edge - 0.04 for edge in _HOOD], second, 0.075)
    return (
        edging
        + shell([edge + 0.03 for edge in _HOOD], main, 0.1)
        + horn([(0, 1.56, -0.26), (0, 1.56, -0.52), (0, 1.34, -0.68)], 0.22, main)
    )


def bandana(main, second, trim):
    knot = bead(0.08, (0, 1.38, -0.44), trim) + leaf(0.32, 0.16, trim).turn(x=-30, z=-140).at(0, 1.38, -0.46).pair()
    return shell(_SKULLCAP, trim, 0.085) + knot


def turban(main, second, trim):
    return _worn(
        torus(0.36, 0.13, second)
        + dome(0.38, 0.32, second)
        + gem(0.08, 0.18, trim).at(0, 0.05, 0.48)
        + leaf(0.36, 0.16, main).at(0, 0.1, 0.44)
    )


def tricorn(main, second, trim):
    outline = [(-0.56, 0), (0.56, 0), (0.48, 0.16), (0.2, 0.3), (-0.2, 0.3), (-0.48, 0.16)]
    flap = slab(outline, 0.05, second) + tube(
        [(x, y, 0) for x, y in outline[1:] + outline[:1]], (0.035, 0.035), trim, 4
    )
    return _worn(
        dome(0.42, 0.3, second)
        + flap.turn(x=14).at(z=0.36).around(3)
        + bead((0.08, 0.08, 0.03), (0, 0.15, 0.43), IVORY),
        1.57,
    )


def top_hat(main, second, trim):
    felt = darker(main, 0.55)
    return _worn(_brim(0.53, felt) + cylinder(0.33, 0.5, felt, 0.38, 10) + _band(0.365, trim), 1.63)


def witch_hat(main, second, trim):
    point = tube([(0, 0, 0), (0, 0.32, -0.02), (0.03, 0.58, -0.1), (0.2, 0.7, -0.26)], [0.42, 0.25, 0.13, 0], main, 8)
    return _worn(_brim(0.68, main) + point + cylinder(0.415, 0.11, trim, 0.36).at(y=0.04))


def chef_hat(main, second, trim):
    return _worn(
        cylinder(0.39, 0.3, WHITE, 0.34)
        + blob((0.24, 0.18, 0.24), (0, 0.4, 0.2), WHITE, 6, 4).around(4, 45)
        + _band(0.405, trim).at(y=-0.04)
    )


def helmet(main, second, trim):
    plume = tube(
        [(0, 1.74, 0.14), (0, 1.96, -0.04), (0, 1.9, -0.4), (0, 1.55, -0.62)], [0.05, 0.13, 0.14, 0], second, 5
    )
    wings = slab([(0, 0), (0.2, 0.12), (0.26, 0.4), (0.04, 0.2)], 0.04, trim).turn(y=35).at(0.43, 1.38).pair()
    return shell(_HELM, main, 0.085) + plume + wings + gem(0.07, 0.22, trim).at(0, 1.56, 0.39)


def miners_helmet(main, second, trim):
    lamp = limb((0, 1.62, 0.3), (0, 1.65, 0.46), 0.08, 0.1, "#fff4b0").glow()
    return shell(_SKULLCAP, main, 0.1) + _worn(_brim(0.53, main), 1.46) + lamp


def royal_crown(main, second, trim):
    return _worn(crown(0.26), 1.69)


def ears(main, second, trim, pointed=False):
    if pointed:
        ear = spike((0.26, 1.6, 0), (0.42, 2.04, 0), 0.2, main) + spike(
            (0.27, 1.68, 0.09), (0.4, 1.96, 0.04), 0.1, trim
        )
    else:
        ear = blob((0.14, 0.16, 0.07), (0.3, 1.78, 0), main, 6, 4) + bead((0.075, 0.09, 0.03), (0.3, 1.79, 0.06), trim)
    snout = (
        bead((0.11, 0.07, 0.07), (0, 1.62, 0.37), second)
        + bead(0.035, (0, 1.65, 0.44), INK)
        + bead(0.035, (0.17, 1.68, 0.3), INK).pair()
    )
    return shell(_HOOD, main, 0.09) + ear.pair() + snout


def horns(main, second, trim):
    return (
        horn([(0.26, 1.58, 0.08), (0.48, 1.7, 0.06), (0.54, 1.92, 0), (0.42, 2.1, -0.04)], 0.12, main)
        .gradient(second, trim)
        .pair()
    )


def halo(main, second, trim):
    return torus(0.28, 0.04, trim).turn(x=20).at(0, 1.98, -0.08).glow()


def flower(main, second, trim):
    bloom = bead((0.1, 0.05, 0.1), (0, 0, 0), WHITE) + gem(0.045, 0.08, GOLD).at(y=0.05)
    blooms = bloom.turn(x=50).at(0, 0.04, 0.4)
    return _worn(
        torus(0.39, 0.045, LEAF)
        + blooms.around(3)
        + blooms.paint_where(lambda c, n: c[1] < 0.2, "#ff8fb0").around(3, 60)
    )


def gat(main, second, trim):
    beads = sum(
        gem(0.028, 0.06, trim).at(0.42 - 0.012 * i * i, 1.42 - 0.11 * i, 0.14 + 0.03 * i) for i in range(5)
    ).pair()
    return _worn(_brim(0.68, "#34303f") + cylinder(0.27, 0.38, "#34303f", 0.22, 10) + _band(0.28, second), 1.66) + beads


def pumpkin(main, second, trim):
    gourd = blob((0.48, 0.28, 0.45), (0, 0.16, 0), second, 10)
    canvas = Canvas(gourd)
    carving = canvas.paint([(0.08, 0.18), (0.28, 0.18), (0.17, 0.33)], "#fff080").pair()
    carving += canvas.paint([(-0.24, 0.12), (-0.1, 0.02), (0.1, 0.02), (0.24, 0.12)], "#fff080")
    return _worn(gourd.speckle(0.08) + carving.glow() + limb((0, 0.4, 0), (0.06, 0.6, 0), 0.07, 0.04, trim, 5))


def goggles(main, second, trim):
    lens = limb((0.14, 0, 0.34), (0.15, 0.02, 0.46), 0.11, None, GOLD) + limb(
        (0.15, 0.02, 0.44), (0.152, 0.023, 0.475), 0.08, None, "#90e8ff"
    ).glow(0.5)
    return _worn(_band(0.445, second).at(y=-0.09) + lens.pair(), 1.5)


def feathered_cap(main, second, trim):
    return (
        shell(_SKULLCAP, main, 0.09)
        + spike((0, 1.6, 0.2), (0, 1.56, 0.62), 0.2, main)
        + leaf(0.55, 0.2, "#e85040").turn(x=-35, z=-25).at(0.32, 1.62)
    )


def scholars_cap(main, second, trim):
    board = box(0.72, 0.05, 0.72, main, 0).turn(y=45).at(y=0.2) + spike((0.48, -0.08, 0), (0.48, 0.22, 0), 0.05, GOLD)
    spectacles = torus(0.105, 0.014, GOLD, 8).turn(x=90).at(0.16, 1.295, 0.38).pair()
    return _worn(cylinder(0.39, 0.2, darker(main), 0.34) + board) + spectacles


# name: (maker, how it covers the hair; see heads.hair)
HATS = {
    "none": (lambda *colours: Shape(), "none"),
    "horns": (horns, "none"),
    "halo": (halo, "none"),
    "goggles": (goggles, "none"),
    "straw_hat": (straw_hat, "hat"),
    "cap": (cap, "hat"),
    "bandana": (bandana, "hat"),
    "turban": (turban, "hat"),
    "tricorn": (tricorn, "hat"),
    "top_hat": (top_hat, "hat"),
    "witch_hat": (witch_hat, "hat"),
    "chef_hat": (chef_hat, "hat"),
    "crown": (royal_crown, "hat"),
    "flower": (flower, "hat"),
    "gat": (gat, "hat"),
    "pumpkin": (pumpkin, "hat"),
    "miners_helmet": (miners_helmet, "hat"),
    "feathered_cap": (feathered_cap, "hat"),
    "scholars_cap": (scholars_cap, "hat"),
    "hood": (hood, "hood"),
    "helmet": (helmet, "hood"),
    "ears": (ears, "hood"),
    "cat_ears": (lambda *colours: ears(*colours, pointed=True), "hood"),
}

"""Body shapes with shells, stings and many legs."""
import math

from figures.creature import Spot, shape
from figures.kit import IVORY, bead, blob, horn, oval, sheet, spike
from shapes import darker, lighter, limb, tube


def _many_legs(c, count, hip, reach, knee, colour, radius=0.05):
    """Alternate legs share a joint, so that half of them are always on the ground."""

    def leg(index):
        fan = 50 - 100 * index / (count - 1)
        return tube(
            [(0.15, hip, 0), (reach * 0.66, knee, 0), (reach, 0, 0)], [radius, radius * 1.15, 0.015], colour, 4
        ).turn(y=-fan * 0.85)

    for name, first in (("leg", 0), ("paw", 1)):
        c.joints(name, (0.1, hip, 0), *map(leg, range(first, count, 2)), on="root")


def _claws(c, at, size, raised=22):
    x, y, z = at
    pincer = blob((0.62, 0.55, 0.75), (0, 0, 0), c.main, 6, 4) + horn(
        [(0.25, 0, 0.3), (0.38, 0, 1.1), (0, 0, 1.7)], 0.42, c.main, 4
    )
    pincer += horn([(-0.3, 0, 0.3), (-0.55, 0, 0.9), (-0.35, 0, 1.35)], 0.3, lighter(c.main, 0.45), 4)
    c.joints(
        "arm",
        (0.25, 0.35, 0.15),
        limb((0.22, 0.35, 0.15), at, 0.06, 0.07, darker(c.main), 5),
        pincer.scale(size).turn(x=-raised, y=-12).at(x, y, z),
    )


def _feelers(c, joint, base, tip, colour):
    c.add(joint, (limb(base, tip, 0.02, None, colour, 3) + bead(0.05, tip, colour)).pair())


@shape("crawl")
def crab(c):
    mass = c.trunk((0.48, 0.35, 0.38), (0, 0.5, 0), c.main, pivot=0.4)
    c.face(mass, 0.58, 0.18, 0.105, mouth="smile")
    c.add("body", *(spike((0.4, 0.52, z), (0.66, 0.66, z - 0.05), 0.09, c.second).pair() for z in (0.02, -0.18)))
    _claws(c, (0.68, 0.62, 0.3), 0.34, 52)
    _many_legs(c, 3, 0.3, 0.7, 0.3, darker(c.main, 0.2), 0.07)
    c.top = c.top._replace(radius=0.38)


@shape("crawl")
def scorpion(c):
    c.trunk((0.3, 0.19, 0.4), (0, 0.32, -0.14), darker(c.main, 0.12), pivot=0.3)
    c.face(c.head((0.28, 0.22, 0.23), (0, 0.42, 0.3), c.main), 0.47, 0.125, 0.07, mouth="fangs")
    joints = [(0, 0.42, -0.56), (0, 0.62, -0.72), (0, 0.86, -0.72), (0, 1.06, -0.56)]
    sting = blob(0.16, (0, 1.14, -0.34), c.accent, 6, 4) + horn(
        [(0, 1.16, -0.26), (0, 1.14, -0.04), (0, 0.98, 0.1)], 0.08, c.second, 4
    )
    c.joint("sting", (0, 0.35, -0.45), *(bead(0.17 - 0.012 * i, at, c.main) for i, at in enumerate(joints)), sting)
    _claws(c, (0.52, 0.34, 0.5), 0.25)
    _many_legs(c, 3, 0.26, 0.7, 0.36, c.second)


@shape("crawl")
def spider(c):
    c.trunk((0.42, 0.38, 0.45), (0, 0.66, -0.38), c.main, pivot=0.4)
    c.add(
        "body",
        *(
            bead((0.24 - 0.07 * i, 0.05, 0.08), (0, 0, 0), c.accent)
            .turn(x=28 - 30 * i)
            .at(0, (0.97, 1.03, 0.97)[i], -0.16 - 0.22 * i)
            .glow(0.5)
            for i in range(3)
        )
    )
    fangs = horn([(0.1, 0.36, 0.42), (0.13, 0.26, 0.56), (0.05, 0.12, 0.56)], 0.06, IVORY, 4).pair()
    skull = c.head((0.3, 0.25, 0.26), (0, 0.48, 0.22), c.second, fangs)
    c.face(skull, 0.5, 0.115, 0.085, "glow")
    c.face(skull, 0.63, 0.16, 0.042, "glow")
    _many_legs(c, 4, 0.4, 0.98, 0.72, c.second)
    c.back = c.back._replace(z=-0.5)


@shape("crawl")
def beetle(c):
    c.trunk((0.36, 0.2, 0.46), (0, 0.32, -0.14), c.second, pivot=0.3)
    c.add("body", blob((0.235, 0.3, 0.48), (0.2, 0.5, -0.18), c.main).pair())
    prong = (
        tube([(0, 0.56, 0.46), (0, 0.74, 0.66), (0, 1.02, 0.68)], (0.09, 0.055), c.accent, 5)
        + spike((0, 0.98, 0.68), (0.17, 1.22, 0.62), 0.065, c.accent).pair()
    )
    c.face(c.head((0.28, 0.23, 0.23), (0, 0.42, 0.38), lighter(c.second, 0.15), prong), 0.44, 0.14, 0.075)
    _many_legs(c, 3, 0.24, 0.68, 0.3, c.second)
    c.top = c.back = Spot("body", 0.78, -0.2, 0.36)


@shape("buzz")
def bee(c):
    radii = (0.12, 0.25, 0.3, 0.27, 0.17, 0.04)
    rings = [(0, 0.86 - 0.07 * i, 0.02 - 0.13 * i) for i in range(len(radii))]
    c.body(
        *(tube(rings[i : i + 2], radii[i : i + 2], c.second if i % 2 else c.main, 7) for i in range(len(radii) - 1)),
        pivot=0.85
    )
    c.add(
        "body",
        spike(rings[-1], (0, 0.34, -0.82), 0.055, IVORY),
        spike((0.12, 0.74, 0.08), (0.16, 0.5, 0.16), 0.04, c.second, 3).pair(),
    )
    c.face(c.head((0.3, 0.27, 0.26), (0, 1.02, 0.2), c.main), 1.05, 0.14, 0.082, mouth="smile")
    _feelers(c, "head", (0.1, 1.24, 0.24), (0.22, 1.5, 0.32), c.second)
    veil = sheet(oval(0.32, 0, 0.32, 0.15), c.accent).turn(z=34) + sheet(oval(0.22, 0, 0.22, 0.1), c.accent).turn(
        z=-4
    ).at(z=-0.02)
    c.joints("wing", (0.1, 1, -0.14), veil.turn(x=-40, y=15).at(0.1, 1, -0.14).glow(0.6))


@shape("sway")
def snail(c):
    foot = tube([(0, 0.04, -0.72), (0, 0.13, -0.3), (0, 0.16, 0.22), (0, 0.4, 0.42)], [0.03, 0.2, 0.23, 0.19], c.second)
    turns = [(0.07 + 0.035 * i, i * 0.85) for i in range(8)]
    spiral = tube(
        [(0.31 - 0.02 * i, 0.6 + r * math.cos(a), -0.2 + r * math.sin(a)) for i, (r, a) in enumerate(turns)],
        (0.05, 0.06),
        lighter(c.main, 0.5),
        4,
    )
    c.body(foot, blob((0.29, 0.43, 0.43), (0, 0.6, -0.2), c.main), spiral.pair())
    c.face(c.head((0.26, 0.23, 0.22), (0, 0.58, 0.45), c.second), 0.61, 0.12, 0.068, mouth="smile")
    _feelers(c, "head", (0.1, 0.76, 0.45), (0.2, 1.02, 0.5), darker(c.second, 0.15))
    c.top = c.back = Spot("body", 1.02, -0.2, 0.32)

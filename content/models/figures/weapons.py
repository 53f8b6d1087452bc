"""Weapons by rank: 0 is the base weapon, 1 to 9 are the item grades.

Each is drawn upright with its grip at the origin. What is in the slot "line" shows the weapon's series.
"""
from figures.kit import GOLD, IRON, IVORY, LEATHER, STEEL, WHITE, WOOD, bead, crystal, flame, horn, leaf, star
from shapes import Shape, ball, box, gem, limb, loft, slab, torus, tube

RANKS = 10

# By rank: the blade or shaft, its fittings, and the light in it.
_METALS = [
    ("#c89858", WOOD, IVORY),
    ("#aab2be", IRON, "#c8e0f0"),
    (STEEL, "#b87c44", "#78e070"),
    (STEEL, "#8898b8", "#58b0ff"),
    ("#e8f0fa", GOLD, "#b878ff"),
    ("#a8e4f8", STEEL, "#50f0e8"),
    ("#fff0c0", GOLD, "#ffa838"),
    ("#50405c", "#d83848", "#ff5040"),
    ("#7858d8", GOLD, "#ff78e8"),
    (WHITE, GOLD, "#fff080"),
]


def _blade(stations, colour):
    """Diamond in section. A station is (height, half width, how far it curves back)."""
    return loft(
        [
            [(bend, y, width * 0.42), (bend + width, y, 0), (bend, y, -width * 0.42), (bend - width, y, 0)]
            for y, width, bend in stations
        ],
        colour,
    )


def _hilt(rank, length):
    _, fittings, light = _METALS[rank]
    hilt = limb((0, -length, 0), (0, 0.12, 0), 0.035, None, WHITE, 5).slot("line") + gem(0.06, 0.12, fittings).at(
        y=-length
    )
    if rank < 3:
        return hilt + box(0.2 + 0.04 * rank, 0.05, 0.11, fittings, 0).at(y=0.13)
    reach = 0.12 + 0.02 * rank
    hilt += horn([(0, 0.12, 0), (reach * 0.7, 0.13, 0), (reach, 0.16 + 0.02 * rank, 0)], 0.065, fittings, 4).pair()
    if rank >= 6:
        hilt += horn([(0, 0.12, 0), (reach * 0.6, 0.06, 0), (reach * 0.75, -0.06, 0)], 0.05, fittings, 4).pair()
    return hilt + gem(0.085, 0.18, WHITE).at(y=0.15).slot("line").glow(0.6)


def _edged(rank, length, width, curve):
    metal, _, light = _METALS[rank]
    stations = [
        (0.13, width * 0.8, 0),
        (length * 0.45, width * 0.9, curve * 0.15),
        (length * 0.82, width, curve * 0.6),
        (length, 0, curve * 1.3),
    ]
    blade = _blade(stations, metal).glow(0.25)
    if rank >= 4:
        core = _blade([(y * 0.88, w * 0.36, bend * 0.8) for y, w, bend in stations], light)
        blade += core.scale(1, 1, 3.2).glow()
    for i in range(rank - 6):
        y = length * (0.24 + 0.18 * i)
        blade += (
            slab([(width * 0.6, y), (width * 1.75, y + 0.17), (width * 0.6, y + 0.13)], 0.03, light)
            .pair()
            .at(curve * 0.12 * i)
            .glow()
        )
    return blade


def katana(rank):
    return _hilt(rank, 0.17) + _edged(rank, 0.92 + 0.06 * rank, 0.058 + 0.008 * rank, 0.09)


def dagger(rank):
    return (_hilt(rank, 0.14) + _edged(rank, 0.66 + 0.035 * rank, 0.075 + 0.007 * rank, 0.13)).scale(0.78)


def staff(rank):
    _, fittings, light = _METALS[rank]
    top = 0.78 + 0.025 * rank
    wood = WOOD if rank < 4 else "#443858" if rank in (7, 8) else IVORY
    shaft = limb((0, -0.5, 0), (0, top, 0), 0.028, 0.042, wood, 5) + limb(
        (0, top - 0.18, 0), (0, top - 0.06, 0), 0.058, None, WHITE, 5
    ).slot("line")
    size = 0.085 + 0.009 * rank
    heart = top + size + 0.08
    if rank < 3:
        crook = tube(
            [(0, top, 0), (0.15, top + 0.1, 0), (0.16, top + 0.28, 0), (0, top + 0.37, 0), (-0.14, top + 0.27, 0)],
            (0.05, 0.025),
            wood,
            5,
        )
        sprig = leaf(0.22, 0.12, light).turn(z=-60).at(0.15, top + 0.25) if rank == 2 else Shape()
        return shaft + crook + sprig + (gem(size, size * 2.2, light, 5).at(y=heart).glow(0.7) if rank else Shape())
    prong = horn(
        [
            (0, top - 0.05, 0),
            (size * 1.5, top + 0.08, 0),
            (size * 1.6, heart + size * 0.6, 0),
            (size * 0.7, heart + size * 2, 0),
        ],
        0.055,
        fittings,
        4,
    )
    stone = {5: crystal(size * 3, light).at(y=-size), 7: flame(size * 3.4).at(y=-size), 9: star(size * 1.4, light)}.get(
        rank, ball(size, light, 6, 4)
    )
    head = (
        (prong.pair() if rank < 5 else prong.around(3, 30))
        + stone.at(y=heart).glow()
        + gem(0.06, 0.18, fittings).at(y=-0.5)
    )
    if rank >= 6:
        head += (
            sum(leaf(0.3 + 0.08 * i, 0.14, WHITE).turn(z=-100 + 25 * i) for i in range(rank - 6 or 1))
            .at(0.08, top)
            .pair()
            .slot("line")
            .glow(0.5)
        )
    if rank >= 8:
        head += torus(size * 2.2, 0.022, light).turn(x=70).at(y=heart).glow()
    return shaft + head


def bow(rank):
    metal, fittings, light = _METALS[rank]
    reach, draw = 0.5 + 0.028 * rank, 0.2
    path = [
        (0, 0, 0),
        (0, reach * 0.35, 0),
        (draw * 0.45, reach * 0.72, 0),
        (draw, reach * 0.92, 0),
        (draw * (1 if rank < 2 else 0.6), reach * 1.08, 0),
    ]
    thick = 0.042 + 0.003 * rank
    half = tube(
        path,
        [thick * 0.8, thick * 1.15, thick, thick * 0.65, 0.012],
        ("#c89858", WOOD, LEATHER)[rank] if rank < 3 else metal,
        5,
    )
    half += limb((0, 0.08, 0), (0, 0.17, 0), thick * 1.4, None, WHITE, 5).slot("line")
    half += limb((draw, 0, 0), (draw, reach * 0.92, 0), 0.01, None, light if rank > 3 else IVORY, 3).glow(0.6)
    if rank >= 3:
        half += horn([(0, 0.16, 0), (-0.13, 0.22, 0), (-0.16, 0.3 + 0.015 * rank, 0)], 0.055, fittings, 4) + bead(
            0.055, path[3], fittings
        )
    for i in range(rank - 4):
        along = 0.4 + 0.12 * i
        half += (
            leaf(0.24 + 0.03 * i, 0.13, light)
            .turn(z=55 - 10 * i)
            .at(draw * (along - 0.4), reach * along, 0.004 * i)
            .glow(0.8)
        )
    return half + half.scale(1, -1, 1) + (gem(0.07, 0.17, light).at(-0.1).glow() if rank >= 4 else Shape())


def gripped(weapon):
    """As a hanging hand holds it: pointing forward, with its edge down."""
    return weapon.turn(y=90).turn(x=90)

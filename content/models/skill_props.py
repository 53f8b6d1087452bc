"""The solid things in skill effects. What flies points along +Z; what stands has its foot at the origin."""
from shapes import Model, ball, box, cone, gem, limb, slab, tube

STEEL, GOLD, WOOD = "#eef4ff", "#ffd257", "#b98a52"


def _sword():
    """Point at the origin, hilt up."""
    blade = slab([(0, 0), (0.13, 0.3), (0.1, 1.3), (-0.1, 1.3), (-0.13, 0.3)], 0.07, STEEL).glow(0.6)
    return blade + box(0.56, 0.1, 0.14, GOLD, 0).at(y=1.34) + box(0.08, 0.36, 0.08, WOOD, 0).at(y=1.56)


def _arrow():
    feather = slab([(-0.1, -0.62), (0.1, -0.62), (0, -0.3)], 0.02, "#ffffff")
    shaft = limb((0, -0.55, 0), (0, 0.4, 0), 0.025, colour="#ffffff", sides=3)
    return (shaft + cone(0.09, 0.28, STEEL, 4).at(y=0.36) + feather + feather.turn(y=90)).glow(0.7).turn(x=90)


def _thorn():
    path = [(0, 0, 0), (0, 0.5, 0.14), (0.08, 1.0, -0.05), (0, 1.45, -0.4)]
    barbs = [cone(0.07, 0.32, "#e8f5a8", 3).turn(z=70 * side).at(0, height, 0.05) for side, height in
             ((1, 0.3), (-1, 0.55), (1, 0.85))]
    return tube(path, (0.17, 0.01), "#4fae3d", 5) + sum(barbs)


def _phoenix():
    wing = slab([(0.1, 0.45), (0.9, 0.6), (2.0, -0.1), (1.35, -0.1), (1.5, -0.55), (0.9, -0.3), (0.85, -0.7),
                 (0.1, -0.3)], 0.06, "#ff8a2a").turn(x=90).turn(z=14)
    tail = slab([(0, -0.4), (-0.45, -1.9), (0, -1.4), (0.45, -1.9)], 0.05, "#ff5326").turn(x=90)
    head = ball(0.2, "#ffe27a", 6, 4).at(0, 0.12, 0.8) + cone(0.09, 0.32, "#fff6d8", 4).turn(x=90).at(0, 0.1, 0.92)
    return (ball((0.26, 0.22, 0.75), "#ffc03a", 6, 4) + wing.pair() + tail + head).glow(0.9)


def _shade():
    """A hooded double in mid-lunge."""
    cloak = cone(0.45, 1.25, "#3a2466").turn(x=28).at(0, -0.8, -0.35)
    eyes = ball(0.06, "#ff7ad9", 4, 3).glow(1).at(0.13, 0.42, 0.5).pair()
    blades = gem(0.07, 0.8, "#d9c2ff").glow(0.8).turn(x=90).at(0.45, -0.05, 0.5).pair()
    return cloak + ball(0.36, "#2a1850", 6, 4).at(0, 0.42, 0.2) + eyes + blades


def models():
    props = {
        "fx_sword": _sword().turn(x=-90),
        "fx_planted_sword": _sword().at(y=-0.2),
        "fx_dagger": (gem(0.09, 0.7, STEEL, waist=0.3) + box(0.2, 0.05, 0.06, GOLD, 0).at(y=-0.2)).glow(0.6).turn(x=90),
        "fx_arrow": _arrow(),
        "fx_rock": cone(0.42, 1.0, "#a8815a", 5).rough(0.08).turn(x=14) + cone(0.26, 0.55, "#8a6844", 4).at(0.36),
        "fx_icicle": (cone(0.26, 1.5, "#c8f0ff", 5).turn(x=16) + cone(0.16, 0.7, "#7fd0ff", 4).turn(z=-30)).glow(0.45),
        "fx_thorn": _thorn(),
        "fx_meteor": (ball(0.45, "#ff8a24", 7, 5).glow(1) + gem(0.2, 0.3, "#4a1c10").at(0.36).around(5).turn(x=50)
                      + gem(0.17, 0.28, "#6a2410").at(0.38).around(4).turn(z=70)),
        "fx_phoenix": _phoenix(),
        "fx_shade": _shade(),
    }
    for name, shape in props.items():
        model = Model(name)
        model.joints["root"].add(shape)
        yield model

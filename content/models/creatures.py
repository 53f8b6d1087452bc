"""Enemies, bosses, pets and eggs, each drawn from its look in the bestiary."""
from bestiary import BOSSES, ENEMIES, EXTRAS, PETS, Look
from figures import animals, bipeds, bosses, crawlers, oddities  # They register their shapes.
from figures.creature import SHAPES, Creature, Spot
from figures.kit import Canvas, oval, star
from figures.trims import TRIMS
from shapes import darker, lathe, lighter, torus

SHADOWS, COMMON_SHADOW = {"hop": 0.55, "beast": 0.55, "crawl": 0.65, "brute": 0.65, "sway": 0.55}, 0.42

# Pets of this grade and above are circled by stars.
SPARKLING_GRADE = 5

# By theme: shell, spots, and the colour of its trim; then the trim.
EGGS = [
    ("#f8f0d0", "#8fd060", "#62b843", "leaf"),
    ("#88c070", "#e8f0b0", "#e86848", "toadstool"),
    ("#78d8e8", "#ffffff", "#ff9078", "star"),
    ("#f0c878", "#c07840", "#ff80a8", "flower"),
    ("#9878c0", "#c8e868", "#c8e868", "toadstool"),
    ("#e8f6ff", "#80c0f0", "#90e8ff", "crystals"),
    ("#d890e8", "#ffffff", "#70f0e8", "crystals"),
    ("#68484c", "#ff9030", "#ffc040", "flame"),
    ("#fffaf0", "#ffd050", "#ffd050", "halo wings"),
    ("#503888", "#ff70c8", "#70ffe0", "horns crown"),
]


def _trimmed(figure):
    for trim in figure.trims:
        TRIMS[trim](figure)
    return figure.model


def creature(entry, kind):
    """`kind` is enemy, boss or pet; with the shape's gait it names the controller."""
    draw, gait = SHAPES[entry.look.shape]
    figure = Creature(entry.model, entry.look, f"{kind}_{gait}", tame=kind == "pet")
    draw(figure)
    # Fitted to the whole figure, a shadow would take in wings, tails and whatever circles it.
    figure.model.shadow = SHADOWS.get(gait, COMMON_SHADOW) * entry.look.size
    if entry.grade >= SPARKLING_GRADE:
        sparkles = star(0.1, figure.accent, 4).at(0, 0.6, 0.72).around(entry.grade - 2, 40).glow()
        figure.joint("orbit", (0, 0.6, 0), sparkles, on="root")
    return _trimmed(figure)


def egg(theme):
    *colours, trims = EGGS[theme]
    figure = Creature(f"Egg_{theme}", Look("egg", colours, 1.0, trims.split()), "egg", tame=False)
    shell = lathe([(0.14, 0), (0.33, 0.12), (0.4, 0.36), (0.35, 0.64), (0.21, 0.88), (0, 0.98)], figure.main, 10)
    spots = sum(
        Canvas(shell).paint(oval(x, y, r, r), figure.second)
        for x, y, r in ((-0.12, 0.62, 0.09), (0.12, 0.36, 0.12), (-0.18, 0.26, 0.06), (0.1, 0.76, 0.045))
    )
    figure.body(shell.gradient(darker(figure.main, 0.1), lighter(figure.main)), spots.around(3).glow(0.3))
    figure.add("root", torus(0.34, 0.09, "#c89850", 9).rough(0.025).speckle(0.12).at(y=0.08))
    figure.top = figure.back = Spot("body", 0.96, 0, 0.28)
    return _trimmed(figure)


def models():
    yield from (creature(entry, "enemy") for entry in ENEMIES)
    yield from (creature(entry, "boss") for entry in BOSSES + EXTRAS)
    yield from (creature(entry, "pet") for entry in PETS)
    yield from map(egg, range(len(EGGS)))

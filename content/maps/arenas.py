"""The scenes of the modes, and those that are only looked at."""

import math
from dataclasses import dataclass, replace

import buildings as built
import nature
import terrain
from landmarks import landmark_of
from looks import NIGHT, Air, look_of
from nature import UP, ring_of
from open_world import pave_square, raise_knolls
from plot import Plot, distance, towards
from shapes import cylinder, darker, face, lathe, lighter, loft, mix
from terrain import Land

ENEMY_POINTS = 36
WAVES = 5
GOLDEN_ANGLE = 137.5


@dataclass
class Arena:
    """A round, paved floor inside a parapet."""

    theme: str  # Lends its surroundings and its air.
    radius: float
    floor: str
    trim: str
    glow: str
    ornament: str
    duel: bool = False


ARENAS = {
    "LimitTower": Arena("sky", 12, "#c4c0cc", "#6a94d8", "#ffd866", "column"),
    "BossRoom": Arena("volcano", 11, "#62545c", "#8c3030", "#ff7a2a", "spire"),
    "Dungeon": Arena("cavern", 12, "#6c7488", "#46607c", "#ffb04a", "arch"),
    "IllusionMap": Arena("abyss", 11, "#505070", "#2c5890", "#5af0e8", "crystal"),
    "ChoiceTower": Arena("abyss", 12, "#7c7080", "#94682c", "#ffc84a", "obelisk"),
    "ExpDungeon": Arena("forest", 12, "#b8a47c", "#5c8c58", "#a6f05a", "banner"),
    "PVPRoom": Arena("desert", 8.5, "#d0b484", "#b04838", "#ff8a2a", "banner", duel=True),
    "GuildWar": Arena("swamp", 13, "#8c8c80", "#8c3c38", "#ff8a2a", "banner"),
    "GuildPVPRoom": Arena("snow", 8.5, "#a8b4cc", "#3c5ca8", "#7fdcff", "banner", duel=True),
}
_TORCHLIT = Air("#ffdcb0", 0.95, "#8c88b8", "#101838", "#28284c", NIGHT, 18, 52)


def _spiral(count, inner, outer, turn=0.0):
    """Points that fill a ring evenly, as a sunflower's seeds do."""
    reaches = (math.sqrt(inner**2 + (outer**2 - inner**2) * index / count) for index in range(count))
    return [towards((0, 0), turn + GOLDEN_ANGLE * index, reach) for index, reach in enumerate(reaches)]


def _enemy_points(radius, wave=0):
    """Each is the farthest from those before it, so that any beginning of the list is spread out too."""
    left, points = _spiral(ENEMY_POINTS, 4, radius - 2, 50 * wave), []
    while left:
        points.append(max(left, key=lambda point: min((distance(point, other) for other in points), default=0)))
        left.remove(points[-1])
    return points


def _mark_fight(plot, radius):
    plot.mark("playerSpawnPoint", (0, 0), room=3)
    plot.mark("enemySpawnPoints", *_enemy_points(radius), room=1.2)


def _ornament(arena):
    stone = lighter(arena.floor, 0.12)
    return {
        "column": lambda: built.column(stone, 3.2),
        "spire": lambda: nature.spire(darker(arena.floor), arena.glow).scale(1.2),
        "arch": lambda: built.arch(stone),
        "crystal": lambda: nature.crystals(arena.glow).scale(2.6),
        "obelisk": lambda: built.obelisk(stone, arena.glow),
        "banner": lambda: built.banner(arena.trim),
    }[arena.ornament]()


def _band(radius, width, colour, y):
    rings = [[(x, y, z) for x, z in ring_of(48, radius + side * width / 2)] for side in (1, -1)]
    return loft(rings, colour, caps=False)


def _floor(plot, radius, stone, trim, glow):
    """Rings of tiles round an inlaid star."""
    add = plot.model.add
    add(face([(x, 0.004, z) for x, z in ring_of(48, radius + 0.1)], darker(stone, 0.3), UP))
    rings = round(radius / 1.3)
    for ring in range(rings):
        inner, outer = radius * ring / rings + 0.03, radius * (ring + 1) / rings - 0.03
        count = 8 * round(1 + outer / 2.2)
        colour = trim if ring in (2, rings - 2) else mix(stone, trim, 0.12 * (ring % 2))
        for index in range(count):
            gap = 2 / outer
            start, end = (360 * (index + share + ring / 2) / count for share in (0, 1))
            corners = [towards((0, 0), angle, reach) for angle, reach in
                       ((start + gap, inner), (start + gap, outer), (end - gap, outer), (end - gap, inner))]
            add(face([(x, 0.01, z) for x, z in corners], darker(colour, plot.dice.uniform(-0.06, 0.08)), UP))
    reach = radius * 2 / rings
    ray = face([(0, 0.016, 0), (0.16 * reach, 0.016, 0.3 * reach), (0, 0.016, reach)], mix(trim, glow, 0.55), UP)
    rays = ray + ray.flipped().paint(trim)
    add(rays.around(4), rays.scale(0.65, 0.85, 0.65).around(4, 45))
    for ring in (3, rings - 2):
        add(_band(radius * ring / rings, 0.1, glow, 0.018).glow(0.8))


def _arena(name):
    arena = ARENAS[name]
    look = look_of(arena.theme)
    plot = Plot(name, look, _TORCHLIT if arena.duel else None)
    radius, outer = arena.radius, arena.radius + 2.6
    plot.set_outline(ring_of(40, radius))
    _floor(plot, radius, arena.floor, arena.trim, arena.glow)
    _surround(plot, arena, outer)

    wall, fire, ornament = built.parapet(arena.floor), built.brazier(arena.floor, arena.glow), _ornament(arena)
    lengths = 4 * round(math.tau * radius / 8)
    for index in range(lengths):
        angle = 360 * index / lengths
        plot.put(wall, towards((0, 0), angle, radius + 0.25), angle, math.tau * radius / lengths / 1.94)
        spot = towards((0, 0), angle, radius + 1.5)
        if index % 2 == 0 and not (index % 4 == 0 and plot.try_put(ornament, spot, yaw=angle + 180)):
            plot.put(fire, spot)

    if arena.duel:
        plot.mark("playerSpawnPoint", (0, -3.5))
        plot.mark("enemySpawnPoint", (0, 3.5))
    elif name in ("BossRoom", "IllusionMap"):
        # A boss starts turned towards +X and -Z.
        plot.mark("playerSpawnPoint", (2.5, -3.5))
        plot.mark("bossSpawnPoint", (-1, 1))
    else:
        _mark_fight(plot, radius)
        for wave in range(WAVES):
            plot.mark(f"enemySpawnPoints_{wave}", *_enemy_points(radius, wave))
    return plot


def _surround(plot, arena, outer):
    """The platform under the floor, and the land, lava or void that it rises from."""
    look, dice = plot.look, plot.dice
    profile = [(outer - 3, -9), (outer - 0.6, -1.2), (outer, -0.7), (outer, -0.01), (arena.radius - 0.2, -0.01)]
    plot.model.add(lathe(profile, darker(arena.floor, 0.15), 40).speckle(0.07))
    if look.edge == "void":
        terrain.surround_with_void(plot, 3, 16)
        return
    flooded = look.edge == "marsh"
    below = cylinder(90, 0.1, look.liquid if flooded else look.ground[0], sides=16).at(y=-1.0)
    plot.model.add(below.glow(look.liquid_glow).ripple() if flooded else below)
    for point in _spiral(130, outer + 1.2, outer + 14):
        if not plot.try_put(dice.choice(look.tall + look.bushes[:1]), point, dice.uniform(0.9, 1.4), -0.95):
            plot.put(dice.choice(look.bushes), point, y=-0.95)


def _glade(name, theme, half_size, air=None):
    return Land(Plot(name, look_of(theme), air), half_size, 1.0)


def _farming_field():
    land = _glade("FarmingField", "meadow", (16, 18), replace(look_of("meadow").air, light="#ffe0a8", fog="#f0e0b8"))
    plot, wheat = land.plot, landmark_of("wheat", land.look)
    _mark_fight(plot, 14)
    plot.claims.clear()
    pave_square(plot, (0, 0), 2.8)
    land.dress_edge(land.look.tall + wheat.centres)
    land.strew(wheat.litter + land.look.litter, 110, 140)
    return plot


def _tutorial():
    land = _glade("Tutorial", "forest", (17, 20))
    plot = land.plot
    _mark_fight(plot, 10)
    pave_square(plot, (0, 0), 2.8)
    raise_knolls(land, landmark_of("ruins", land.look), 4)
    land.dress_edge(land.look.tall)
    land.strew(land.look.litter, 70, 160)
    return plot


def _village_at_dusk(name):
    """Seen from low down, from +X: the hearth, and behind it houses, a windmill and wooded hills."""
    air = Air("#ffd8a8", 1.0, "#a8a0c8", "#4a68b8", "#f5bc90", fog_start=12, fog_end=75)
    land = _glade(name, "meadow", (12, 15), air)
    plot, look = land.plot, land.look
    pave_square(plot, (-1.5, 0), 4.9)
    fixtures = [(built.hearth(look.masonry), (-4.0, -2.2), 90, 0.8), (built.lamp(), (-4.5, 2.6), 90, 1.1), (built.lamp(), (-3.0, -5.6), 90, 1.1),
                (built.cottage(look.wall, look.roofs[0], 5.4, 2.8), (-11.5, 1.0), 90, 1), (built.cottage(look.wall, look.roofs[1]), (-9.5, -6.4), 65, 1),
                (built.cottage(look.wall, look.roofs[2]), (-8.5, 8.0), 120, 1), (built.windmill(look.wall, look.roofs[0]), (-17, -4.0), 80, 2.3),
                (built.stall(look.roofs[1]), (-3.0, 7.0), 140, 1), (built.barrel(), (-7.2, 3.6), 0, 1), (built.crates(), (-7.8, -2.6), 70, 1),
                (built.haystack(), (-4.5, -8.6), 0, 1.2), (look.tall[1], (-1.0, -10.0), 0, 1.1), (look.tall[0], (-1.5, 11.0), 0, 1.2)]
    for shape, point, yaw, scale in fixtures:
        plot.put(shape, point, yaw, scale)
        plot.claim(point, 2.2 * scale)
    cloud = nature.cloud("#ffe4d0")
    for z in range(-50, 51, 17):
        plot.put(cloud, (-48, z), 90, plot.dice.uniform(1.8, 3), plot.dice.uniform(14, 22))
    land.dress_edge(look.tall)
    land.strew(look.litter, 70, 200)
    plot.mark("playerSpawnPoint", (0, 0))
    plot.outline, plot.obstacles = [], []
    return plot


def _preview():
    """A dais for a figure and its skills."""
    plot = Plot("Preview", look_of("meadow"), Air("#fff1dc", 1.0, "#a0a4c0", "#141828", "#20263c", NIGHT, 14, 34))
    stone, radius = "#5c6480", 6.5
    _floor(plot, radius, stone, "#3c4468", built.GOLD)
    plot.model.add(lathe([(radius + 0.6, -0.6), (radius + 0.3, 0)], darker(stone), 40).speckle())
    plot.mark("playerSpawnPoint", (0, 0))
    return plot


MAKERS = {
    **{name: lambda name=name: _arena(name) for name in ARENAS},
    "FarmingField": _farming_field,
    "Tutorial": _tutorial,
    "Title": lambda: _village_at_dusk("Title"),
    "CharacterSelect": lambda: _village_at_dusk("CharacterSelect"),
    "Preview": _preview,
}

"""The towns and fields of the atlas."""

import math
from dataclasses import replace

import atlas
import buildings as built
import nature
from landmarks import landmark_of
from looks import look_of
from plot import FACING_CAMERA, Plot, distance, hex_of, towards
from shapes import darker, face, lighter, mix
from terrain import KNOLL_HEIGHT, PATCH_STRETCH, Land, Patch

PORTAL_INSET = 2.5
ARRIVAL_INSET = 7.5
ENEMY_POINTS = 36
ENEMY_SPACING = 3.8
# Nobody should be attacked on arriving, or while talking.
PEACE_RADIUS = 6.0
NPC_RADIUS = 0.35
KNOLLS = 11

# Each field of a theme is seen at another hour: (tint of the light, its share, factor on the intensity).
_HOURS = [("#ffffff", 0, 1), ("#ffffff", 0.3, 1), ("#fff0c0", 0.3, 1.03), ("#d8ecff", 0.35, 0.97), ("#ffd090", 0.4, 1), ("#ffb088", 0.45, 0.93)]


def make(place):
    look = look_of(atlas.THEMES[place.theme].key)
    tint, share, strength = _HOURS[place.index]
    air = replace(look.air, light=hex_of(mix(look.air.light, tint, share)), intensity=look.air.intensity * strength)
    plot = Plot(place.scene, look, air)
    land = Land(plot, atlas.TOWN_HALF_SIZE, 0) if place.is_town else Land(plot, atlas.FIELD_HALF_SIZE, 2.2)

    end = land.half_z
    plot.mark("portal_Prev", (0, PORTAL_INSET - end), room=2)
    plot.mark("portal_Next", (0, end - PORTAL_INSET), room=2)
    plot.mark("playerSpawnPoints", (0, ARRIVAL_INSET - end), (0, end - ARRIVAL_INSET), room=2)
    for npc in atlas.npcs_on(place.code):
        spot = npc.position[0], npc.position[2]
        plot.mark(f"Npc_{npc.npc}", spot)
        plot.block(spot, NPC_RADIUS)
    for side in (-1, 1):
        plot.stand(built.signpost().scale(0.9), (-2.2, side * (end - 5)))

    (_build_town if place.is_town else _build_field)(land, place)
    return plot


def winding_road(land, sway):
    """From one end to the other: straight by the portals, bending in between."""
    bends, phase = land.dice.uniform(0.1, 0.19), land.dice.uniform(0, 7)
    straight_from = land.half_z - ARRIVAL_INSET + 2
    steps = round(land.half_z / 1.2)
    along = (land.half_z * step / steps for step in range(-steps, steps + 1))
    return [(sway * math.sin(z * bends + phase) * max(0, 1 - (z / straight_from) ** 2) ** 1.5, z) for z in along]


def _build_field(land, place):
    plot, look = land.plot, land.look
    landmark = landmark_of(place.landmark, look)
    road = winding_road(land, land.dice.uniform(4, 8))
    land.lay_road(road, 1.25)
    plot.mark("EnemySpawnPoint", road[len(road) // 2], room=3)
    peaceful = plot.points["playerSpawnPoints"] + plot.points["portal_Prev"] + plot.points["portal_Next"]
    for npc in atlas.npcs_on(place.code):
        peaceful = peaceful + plot.points[f"Npc_{npc.npc}"]
        _pitch_camp(plot, peaceful[-1])

    raise_knolls(land, landmark, KNOLLS)
    _drop_bushes(land, 16)
    plot.mark("EnemySpawnPoints", *_enemy_points(land, peaceful), room=0)
    land.dress_edge(look.tall * 3 + landmark.centres[:1])
    land.strew(look.litter + landmark.litter, 120, 330)


def _pitch_camp(plot, npc):
    x, z = npc
    plot.stand(built.tent(plot.look.roofs[0]), (x - 3.0, z + 0.3), 80)
    plot.stand(built.campfire(), (x - 0.6, z + 2.4))
    plot.stand(built.crates(), (x - 1.2, z - 2.0))


def _open_spot(land, radius, gap, edge_gap):
    for _ in range(60):
        point = land.random_point()
        plot = land.plot
        if plot.depth(point) > radius + edge_gap and plot.free(point, radius) and plot.walkable(point, radius + gap):
            return point
    return None


def raise_knolls(land, landmark, count):
    look, dice = land.look, land.dice
    for number in range(count):
        radius = dice.uniform(2.2, 2.7)
        centre = _open_spot(land, radius + PATCH_STRETCH / 2, 3.0, 2.5)
        if not centre:
            continue
        patch = Patch(land, centre, radius)
        if int((number + 1) * landmark.pond_share) > int(number * landmark.pond_share):
            _fill_pond(patch, landmark.around + look.bushes)
        elif number % 3 == 2:
            _plant_knoll(patch, look.tall, look.bushes)
        else:
            _plant_knoll(patch, landmark.centres, landmark.around)


def _plant_knoll(patch, centres, around):
    plot, dice = patch.land.plot, patch.land.dice
    patch.raise_knoll()

    def plant(shape, point, sizes, turn):
        yaw = FACING_CAMERA + dice.uniform(-turn, turn)
        return any(plot.try_put(shape, point, size, KNOLL_HEIGHT - 0.06, yaw) for size in sizes)

    # Towards the camera, so that what it hides is the knoll itself; and no larger than that allows.
    x, z = patch.centre
    feature = dice.choice(centres)
    if feature in plot.look.tall:
        plant(feature, (x + 0.8, z - 0.8), (1.1, 1.0, 0.9, 0.8, 0.7, 0.6), 180)
        plant(dice.choice(plot.look.tall), (x + 0.3, z + 1.2), (0.75, 0.6), 180)
    else:
        plant(feature, (x + 0.6, z), (1.15, 1.0, 0.9, 0.8, 0.7, 0.6), 25)
    for angle in range(125, 425, 37):
        size = dice.uniform(0.75, 1.15)
        plant(dice.choice(around + plot.look.bushes[:1]), patch.rim(angle + dice.uniform(-8, 8), dice.uniform(0.6, 1.0)), (size, 0.7), 50)
    for _ in range(10):
        plot.put(dice.choice(plot.look.litter[::2]), patch.rim(dice.uniform(0, 360), dice.uniform(-0.3, 0.3)), y=0.1)


_LILY = nature.lily_pad()
_RUSHES = nature.stalks("#6fa044", "#6b4423", 0.85)


def _fill_pond(patch, around):
    plot, dice, look = patch.land.plot, patch.land.dice, patch.land.look
    patch.dig_pond()
    lush = look.edge in ("hills", "marsh") and look.liquid_glow < 0.5
    for _ in range(7):
        angle = dice.uniform(0, 360)
        plot.try_put(dice.choice(around), patch.rim(angle, 0.1), dice.uniform(0.5, 0.9))
        if lush:
            plot.put(_RUSHES, patch.rim(angle + 16, 0.4))
            plot.put(_LILY, patch.rim(angle, dice.uniform(0.9, 2)), scale=dice.uniform(0.7, 1.2), y=dice.uniform(0.04, 0.06))


def _drop_bushes(land, count):
    for _ in range(count):
        if point := _open_spot(land, 0.7, 2.4, 2.4):
            land.plot.stand(land.dice.choice(land.look.bushes), point, land.dice.uniform(0, 360), 0.9)


def _enemy_points(land, peaceful):
    """Spread over the field, but thickest round its middle."""
    plot, points = land.plot, []
    for attempt in range(20000):
        spread = min(1.0, 0.65 + attempt / 3000)
        point = tuple(value * spread for value in land.random_point())
        if (all(distance(point, other) > ENEMY_SPACING for other in points + plot.points["EnemySpawnPoint"]) and plot.walkable(point, 1.4)
                and all(distance(point, other) > PEACE_RADIUS for other in peaceful)):
            points.append(point)
            if len(points) == ENEMY_POINTS:
                # The game deals its kinds of enemy out in this order, so each is found everywhere.
                land.dice.shuffle(points)
                return points
    raise ValueError(f"{plot.name} has no room for its enemies")


SQUARE = (0.0, 1.0)
SQUARE_RADIUS = 4.2


def pave_square(plot, centre, radius):
    """Rings of cobbles."""
    colour, dice = mix(plot.look.masonry, plot.look.road, 0.35), plot.dice
    stones = [face([(x, 0.02, z) for x, z in nature.ring_of(32, radius + 0.1)], darker(colour, 0.2), nature.UP)]
    rings = round(radius / 0.7)
    for ring in range(rings):
        inner, outer = radius * ring / rings + 0.03, radius * (ring + 1) / rings - 0.03
        count = round(outer * 6.5)
        for index in range(count):
            start, end = (360 * (index + share) / count + ring * 17 for share in (0.035, 0.965))
            corners = [towards((0, 0), angle, reach) for angle, reach in ((start, inner), (start, outer), (end, outer), (end, inner))]
            shade = mix(colour, plot.look.roofs[0], 0.35) if ring in (2, rings - 1) else colour
            stones.append(face([(x, 0.024, z) for x, z in corners], lighter(shade, dice.uniform(-0.12, 0.16)), nature.UP))
    for stone in stones:
        plot.model.place(stone, (centre[0], 0, centre[1]))
    plot.claim(centre, radius)


def town_pieces(landmark, look):
    """What stands in the middle of the square, and what overlooks it."""
    hall = look.house(look.wall, look.roofs[0], 5.2, 2.6, 4.0)
    hearth = built.hearth(look.masonry)
    match landmark:
        case "great_tree":
            return hearth, nature.leafy_tree("#e09a35", fruit="#a8582e").scale(2.0)
        case "lighthouse":
            return hearth, built.lighthouse()
        case "fountain":
            return built.fountain(look.masonry), hall
        case "cauldron":
            return built.cauldron(), hall
        case "great_crystal":
            return hearth, nature.crystals(look.accent).scale(4.6)
        case "forge":
            return hearth, built.forge(look.masonry)
    return hearth, hall


def _build_town(land, place):
    """A street with the houses close along its far side, where the camera sees them."""
    plot, look = land.plot, land.look
    land.lay_road(winding_road(land, 0), 1.3)
    pave_square(plot, SQUARE, SQUARE_RADIUS)
    centrepiece, landmark = town_pieces(place.landmark, look)
    plot.stand(centrepiece, (SQUARE[0] + 0.8, SQUARE[1]), scale=0.85)
    plot.mark("EnemySpawnPoint", (0, SQUARE[1] - 3.5))
    plot.mark("EnemySpawnPoints")

    plot.stand(landmark, (-land.half_x - 0.8, SQUARE[1]))
    _build_street(land)
    _furnish_green(land, place)
    land.dress_edge(look.tall)
    land.strew(look.litter, 60, 90)


def _build_street(land):
    plot, look, dice = land.plot, land.look, land.dice
    stores = (built.barrel(), built.crates(), *look.bushes[:2])
    for side in (-1, 1):
        for number, along in enumerate((6.2, 11.8, 17.0)):
            z = SQUARE[1] + side * along
            x = -land.half_x - 0.3 + dice.uniform(-0.4, 0.2) + 1.2 * (abs(z) / 18) ** 3
            house = look.house(look.wall, look.roofs[(number + side + 1) % 3], dice.uniform(3.6, 4.3), dice.uniform(2.0, 2.5))
            plot.stand(house, (x, z), FACING_CAMERA + z * 0.7 + dice.uniform(-6, 6), 0.9)
            plot.stand(dice.choice(stores), (x + 1.3, z - side * 2.7), scale=0.85)
        for x, along in ((-3.2, 3.2), (2.9, 3.9), (2.4, 13.0)):
            plot.block((x, SQUARE[1] + side * along), 0.35)
            plot.stand(built.lamp(), (x, SQUARE[1] + side * along), scale=0.9)


def _furnish_green(land, place):
    """Stalls, a fence, and keepsakes from the theme's fields, on the side of the camera."""
    plot, look, dice = land.plot, land.look, land.dice
    keepsakes = [prop for other in atlas.MAPS if other.theme == place.theme and not other.is_town
                 for prop in landmark_of(other.landmark, look).around]
    for side, roof in zip((-1, 1), look.roofs):
        market = 4.6, SQUARE[1] + side * dice.uniform(7, 8.5)
        plot.block(market, 1.3)
        plot.stand(built.stall(roof), market, FACING_CAMERA + side * 20, 0.85)
        for along in (2.4, 4.9, 10.6, 12.4, 14.6):
            spot = dice.uniform(4.7, 5.2), SQUARE[1] + side * along
            plot.block(spot, 0.6)
            plot.try_put(dice.choice(keepsakes), spot, 0.75, yaw=FACING_CAMERA + dice.uniform(-40, 40))

    border = built.parapet(look.masonry) if look.paved or look.house is built.adobe else built.fence()
    for a, b in zip(plot.outline, plot.outline[1:]):
        if min(a[0], b[0]) > 2.5:
            middle = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
            plot.put(border, middle, math.degrees(math.atan2(b[0] - a[0], b[1] - a[1])) + 90, distance(a, b) / 2)
            plot.claim(middle, 0.5)

"""Open country: the ground, its edge, roads, ponds and what is strewn about."""

import math
from functools import cache

import nature
from buildings import bridge, flagstone
from plot import blend, distance, measure, towards
from shapes import Shape, Triangle, darker, lathe, lighter, loft, mix, rgb

CELL = 2.0
SEA_LEVEL = -0.45
CLOUD_LEVEL = -7.0
KNOLL_HEIGHT = 0.26
PATCH_STRETCH = 1.3
ROAD_BEYOND = 14

# The land beyond the walkable outline, ring by ring: (metres out, height far from the camera, height near
# it, surface). What is near the camera stays low.
EDGES = {
    "hills": [(0.7, 0.28, 0.25, "bank"), (3.5, 0.28, 0.25, "ground"), (6.5, 0.9, 0.25, "ground"),
              (11, 2.2, 0.25, "ground"), (18, 3.6, 0.25, "ground"), (45, 6, 0.25, "ground")],
    "cliffs": [(0.7, 0.28, 0.25, "bank"), (4.5, 0.28, 0.25, "ground"), (5.3, 2.0, 0.9, "stone"), (8, 2.1, 0.9, "ground"),
               (9, 4.0, 1.3, "stone"), (17, 4.4, 1.3, "ground"), (45, 7, 1.3, "ground")],
    "shore": [(1.2, 0.2, -0.1, "ground"), (3.0, 0.25, -0.5, "wet"), (6.0, 0.25, -1, "ground"), (8.5, -0.5, -1, "wet"),
              (10, -1, -1, "wet")],
    "marsh": [(0.7, 0.22, 0.15, "bank"), (2.2, 0.22, 0.15, "ground"), (3.0, 0.22, -0.8, "bank"), (6.0, 0.22, -1, "ground"),
              (7.0, -1, -1, "stone")],
    "void": [(0.6, 0.2, 0.15, "bank"), (1.6, 0.2, 0.15, "ground"), (2.0, 0.2, -0.7, "bank"), (4.0, 0.2, None, "ground"),
             (4.2, -1.0, None, "stone")],
}


def _facets(quads, dice, speckle):
    """Each quad is four (corner, colour) pairs that run from +Z to +X, seen from outside."""
    triangles = []
    for a, b, c, d in quads:
        for corners in ((a, b, c), (a, c, d)) if dice.random() < 0.5 else ((a, b, d), (b, c, d)):
            light = 1 + speckle * (2 * dice.random() - 1)
            points, colours = zip(*corners)
            triangles.append(Triangle(points, tuple((r * light, g * light, b * light) for r, g, b in colours)))
    return Shape(triangles)


def _waves(dice, count, low, high):
    """A smooth random function of a point, from about -1 to 1."""
    waves = [(*towards((0, 0), dice.uniform(0, 360), dice.uniform(low, high)), dice.uniform(0, 7)) for _ in range(count)]
    level = 1.1 / math.sqrt(count)
    return lambda x, z: level * sum(math.sin(x * kx + z * kz + phase) for kx, kz, phase in waves)


class Land:
    """Makes the ground of a plot: a rounded rectangle whose edge wanders by up to `wander` metres."""

    def __init__(self, plot, half_size, wander):
        self.plot, self.look, self.dice = plot, plot.look, plot.dice
        self.half_x, self.half_z = half_size
        self._shades = tuple(rgb(colour) for colour in self.look.ground)
        self._patches = _waves(self.dice, 5, 0.2, 0.75)
        self._wander = wander
        self._bays = _waves(self.dice, 3, 0.16, 0.34)
        rim = self._lay_ground()
        plot.set_outline(rim)
        self._rings = self._lay_edge(plot.outline)

    def colour_at(self, x, z):
        return blend(self._shades, self._patches(x, z))

    def _warp(self, u, v):
        """Maps the square of -1 to 1 onto the walkable ground."""
        x, z, outwards = u * self.half_x, v * self.half_z, max(abs(u), abs(v))
        if outwards == 0:
            return x, z
        rounding = outwards / (u**4 + v**4) ** 0.25
        # The two ends keep their place, since the portals stand there.
        bay = self._wander * abs(u) / outwards * self._bays(x / outwards, z / outwards) / self.half_x
        factor = 1 + (rounding * (1 + bay) - 1) * outwards
        return x * factor, z * factor

    def _lay_ground(self):
        columns, rows = round(2 * self.half_x / CELL), round(2 * self.half_z / CELL)
        grid, rim = {}, []
        for i in range(columns + 1):
            for j in range(rows + 1):
                x, z = self._warp(2 * i / columns - 1, 2 * j / rows - 1)
                if i in (0, columns) or j in (0, rows):
                    rim.append((x, z))
                else:
                    x, z = x + self.dice.uniform(-0.4, 0.4), z + self.dice.uniform(-0.4, 0.4)
                grid[i, j] = ((x, 0.0, z), self.colour_at(x, z))
        quads = [(grid[i, j], grid[i, j + 1], grid[i + 1, j + 1], grid[i + 1, j]) for i in range(columns) for j in range(rows)]
        self.plot.model.add(_facets(quads, self.dice, 0.03))
        return rim

    def _lay_edge(self, rim):
        look = self.look
        rings = [[(x, 0.0, z) for x, z in rim]]
        quads = []
        for out, far, near, surface in EDGES[look.edge]:
            rings.append([self._edge_point(point, inner, out, far, near) for point, inner in zip(rim, rings[-1])])
            inner, outer = ([(p, self._surface_colour(surface, p)) for p in ring] for ring in rings[-2:])
            quads += [(inner[i - 1], outer[i - 1], outer[i], inner[i]) for i in range(len(rim))]
        self.plot.model.add(_facets(quads, self.dice, 0.045))
        if look.edge == "void":
            self._lay_void(rings[-1])
        elif look.edge in ("shore", "marsh"):
            self._lay_sea(rim)
        return rings

    def _outwards(self, point):
        x, z = point[0] / self.half_x**1.6, point[1] / self.half_z**1.6
        length = math.hypot(x, z)
        return x / length, z / length

    def _edge_point(self, point, inner, out, far, near):
        dx, dz = self._outwards(point)
        nearness = min(1.0, max(0.0, 0.5 + 1.3 * dx))
        reach = out + self.dice.uniform(-0.3, 0.3) * min(1.0, out / 2)
        far_point = (point[0] + dx * reach, far, point[1] + dz * reach)
        # A ring without a near height ends where the one before it did.
        near_point = inner if near is None else (far_point[0], near, far_point[2])
        x, y, z = (a + (b - a) * nearness for a, b in zip(far_point, near_point))
        # The road leaves through a gap in the hills.
        gap = min(1.0, max(0.0, (abs(x) - 4) / 4)) if y > 0 else 1
        return x, y * gap, z

    def _surface_colour(self, surface, point):
        ground = self.colour_at(point[0], point[2])
        if surface == "stone" or (point[1] < 0 and self.look.edge != "shore"):
            return rgb(self.look.stone)
        if surface == "wet" and point[1] < 0:
            return darker(ground, 0.14)
        return darker(mix(ground, self._shades[0]), 0.14 if surface == "bank" else 0.03)

    def _lay_sea(self, rim):
        liquid = self.look.liquid
        shallows = mix(liquid, "#ffe060", 0.6) if self.look.liquid_glow == 1 else lighter(liquid, 0.45)
        rings = []
        for out, colour in ((0, shallows), (2.4, shallows), (4.5, rgb(liquid)), (10, rgb(liquid)), (70, darker(liquid, 0.3))):
            ring = []
            for point in rim[::2]:
                dx, dz = self._outwards(point)
                reach = out and out + 4.5 * min(1.0, max(0.0, 0.5 - 1.3 * dx))
                ring.append(((point[0] + dx * reach, SEA_LEVEL, point[1] + dz * reach), colour))
            rings.append(ring)
        quads = [(a[i - 1], b[i - 1], b[i], a[i]) for a, b in zip(rings, rings[1:]) for i in range(len(a))]
        self.plot.model.add(_facets(quads, self.dice, 0.03).glow(self.look.liquid_glow).ripple())

    def _lay_void(self, lip):
        roots = [(x * 0.9, -4 + self.dice.uniform(-1, 1), z * 0.93) for x, _, z in lip]
        self.plot.model.add(loft([roots, lip], self.look.stone, caps=False).speckle(0.12))
        surround_with_void(self.plot, 4, 40)

    def dress_edge(self, tall):
        """Lines the edge with bushes, and with `tall` things wherever they hide nothing."""
        plot, dice = self.plot, self.dice
        for index in range(len(self._rings[0])):
            for out in (0.5, 0.7, 1.9, 3.3, 5.9, 7.4, 10.5):
                spot = self._on_edge(index, out + dice.uniform(-0.2, 0.3))
                if not spot or spot[1] < -0.15 or dice.random() < (0.3 if out < 4 else 0.7 if spot[0] > 0 else 0.5):
                    continue
                point = spot[0], spot[2]
                if not plot.free(point, 0.5):
                    continue
                grown = out > 1 and plot.try_put(dice.choice(tall), point, dice.uniform(0.8, 1.2), spot[1] - 0.05)
                if not grown and out < 6:
                    plot.try_put(dice.choice(self.look.bushes), point, dice.uniform(0.7, 1.15), spot[1] - 0.05)

    def _on_edge(self, index, out):
        """A point of the surface, `out` metres beyond a random place of one stretch of the outline."""
        steps = [0] + [ring[0] for ring in EDGES[self.look.edge]]
        along = self.dice.random()
        for ring, (start, end) in enumerate(zip(steps, steps[1:])):
            if start <= out < end:
                inner, outer = ([a + (b - a) * along for a, b in zip(points[index - 1], points[index])]
                                for points in self._rings[ring : ring + 2])
                return [a + (b - a) * (out - start) / (end - start) for a, b in zip(inner, outer)]
        return None

    def lay_road(self, line, half_width, y=0.012):
        """A worn track through the points of `line`, which are about a metre apart, and on out of the map."""
        dice, road = self.dice, rgb(self.look.road)
        beyond = [(0, self.half_z + 1.2 * step) for step in range(1, ROAD_BEYOND)]
        if self.look.edge in ("hills", "cliffs"):
            line = [(x, -z) for x, z in reversed(beyond)] + line + beyond
        else:
            span = _bridge(self.look.masonry if self.look.paved else None)
            for x, z in beyond[::2]:
                for side in (-1, 1):
                    self.plot.put(span, (x, side * z), 0)
                    self.plot.claim((x, side * z), 2)
        rows = []
        for before, (x, z), after in zip(line[:1] + line, line, line[1:] + line[-1:]):
            across = math.degrees(math.atan2(after[0] - before[0], after[1] - before[1])) + 90
            left, right = (half_width * dice.uniform(0.85, 1.15) for _ in range(2))
            spots = [towards((x, z), across, side) for side in (-left - 0.35, -left, dice.uniform(-0.4, 0.4), right, right + 0.35)]
            colours = (self.colour_at(*spots[0]), darker(road, 0.06), lighter(road, 0.08), darker(road, 0.06), self.colour_at(*spots[-1]))
            rows.append([((sx, y, sz), colour) for (sx, sz), colour in zip(spots, colours)])
            self._pave((x, z), half_width * 0.75, 2 if self.look.paved else dice.random() < 0.4)
        quads = [(a[i], b[i], b[i + 1], a[i + 1]) for a, b in zip(rows, rows[1:]) for i in range(4)]
        self.plot.model.add(_facets(quads, dice, 0.02))
        for point in line[::2]:
            self.plot.claim(point, half_width + 0.2)

    def _pave(self, centre, spread, count):
        for slot in range(count):
            side = spread * (self.dice.uniform(-1, 1) if count == 1 else (slot - 0.5) * self.dice.uniform(1.1, 1.7))
            size = self.dice.uniform(0.75, 1.05) if self.look.paved else self.dice.uniform(0.25, 0.55)
            stone = _paving(self.look.road, self.dice.randrange(3))
            self.plot.put(stone, (centre[0] + side, centre[1]), scale=size, y=0.017)

    def random_point(self):
        return self.dice.uniform(-self.half_x, self.half_x), self.dice.uniform(-self.half_z, self.half_z)

    def strew(self, litter, clumps, singles):
        """Scatters low things: clumps of one kind each, then single tufts and stones."""
        plot, dice = self.plot, self.dice
        for index in range(clumps + singles):
            centre = self.random_point()
            if plot.depth(centre) < 0.5:
                continue
            kind = dice.choice(litter if index < clumps else self.look.litter[: self.look.scraps])
            count = dice.randint(3, 6) if index < clumps and measure(kind)[0] < 0.7 else 1
            for number in range(count):
                point = towards(centre, number * 137, 0.55 * math.sqrt(number))
                if plot.free(point, 0.2):
                    plot.put(kind, point, scale=dice.uniform(0.8, 1.3))


_bridge = cache(bridge)


@cache
def _paving(road, shade):
    return flagstone((lighter(road, 0.2), lighter(road, 0.1), darker(road, 0.12))[shade])


class Patch:
    """An uneven oval that nobody can walk into: the ground of a knoll or a pond."""

    def __init__(self, land, centre, radius):
        self.land, self.centre, self.radius = land, centre, radius
        self._axis, self._phase = land.dice.uniform(-35, 35), land.dice.uniform(0, 7)
        self._stretch = land.dice.uniform(0.3, PATCH_STRETCH)
        for side in (-1, 1):
            land.plot.block(towards(centre, self._axis, side * self._stretch), radius)

    def rim(self, angle, inset=0.0):
        turn = math.radians(angle - self._axis)
        reach = self.radius + self._stretch * math.cos(turn) ** 2 + 0.22 * math.sin(3 * turn + self._phase)
        return towards(self.centre, angle, max(0.0, reach - inset))

    def _contours(self, *levels):
        """Facets between contours, each given as (inset, height, colour); None is the ground's own colour."""
        rings = [[((x, y, z), colour or self.land.colour_at(x, z)) for x, z in (self.rim(20 * i, inset) for i in range(18))]
                 for inset, y, colour in levels]
        quads = [(b[i - 1], a[i - 1], a[i], b[i]) for a, b in zip(rings, rings[1:]) for i in range(len(a))]
        return _facets(quads, self.land.dice, 0.025)

    def raise_knoll(self):
        shade = darker(self.land.look.ground[0], 0.08)
        self.land.plot.model.add(self._contours((-0.7, 0.003, None), (0.4, KNOLL_HEIGHT, shade), (9, KNOLL_HEIGHT, shade)))

    def dig_pond(self):
        look = self.land.look
        mud, shallow, deep = rgb(look.road), lighter(look.liquid, 0.4), darker(look.liquid, 0.12)
        if look.liquid_glow == 1:
            mud, shallow, deep = darker(look.stone), rgb(look.liquid), rgb("#ffc83c")
        bank = self._contours((-0.6, 0.003, None), (0, 0.14, mud), (0.35, 0.02, darker(mud)))
        water = self._contours((0.25, 0.03, shallow), (0.7, 0.03, rgb(look.liquid)), (9, 0.03, deep))
        self.land.plot.model.add(bank, water.glow(look.liquid_glow).ripple())


def surround_with_void(plot, gap, count):
    """Clouds, or darkness, far below, and rocks adrift beyond the edge."""
    look, dice = plot.look, plot.dice
    bright = sum(rgb(look.sea)) > 1.5
    plot.model.add(lathe([(150, CLOUD_LEVEL - 2), (0, CLOUD_LEVEL - 2)], look.sea, 12).glow())
    islet, cloud = _adrift(look.stone, look.ground[1])
    placed = []
    for _ in range(count * 3):
        edge = dice.choice(plot.outline)
        point = towards(edge, math.degrees(math.atan2(*edge)), gap + dice.uniform(1, 17))
        if bright and dice.random() < 0.7:
            plot.put(cloud, point, scale=dice.uniform(1.0, 2.2), y=CLOUD_LEVEL + dice.uniform(0, 3))
        elif plot.depth(point) < -gap - 3 and all(distance(point, other) > 5 for other in placed) and len(placed) < count:
            placed.append(point)
            size, y = dice.uniform(0.5, 1.1), dice.uniform(-3.5, -1)
            plot.put(islet, point, scale=size, y=y)
            plot.put(dice.choice(look.tall + look.bushes), point, scale=size * 0.8, y=y - 0.1)


@cache
def _adrift(stone, top):
    return nature.floating_rock(stone, top), nature.cloud()

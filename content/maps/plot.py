"""The map being made: its model, its walkable area and its named points. Points here are (x, z)."""

import bisect
import json
import math
import random
from functools import cache

from shapes import Model, mix, rgb

# The field camera looks down from +X at least this steeply (metres down for each metre along).
VIEW_SLOPE = 1.0
# A figure counts as seen while its chest is.
CHEST_HEIGHT = 1.2
FACING_CAMERA = 90


@cache
def measure(shape):
    """(radius at the ground, how far from its centre it can hide a figure, half the width of what hides)."""
    corners = {corner for triangle in shape.triangles for corner in triangle.corners}
    spans = [(math.hypot(x, z), y) for x, y, z in corners]
    high = [(span, y) for span, y in spans if y > CHEST_HEIGHT]
    return (max(span for span, y in spans if y <= CHEST_HEIGHT),
            max((span + (y - CHEST_HEIGHT) / VIEW_SLOPE for span, y in high), default=0),
            max((span for span, _ in high), default=0))


@cache
def _resized(shape, scale):
    return shape.scale(scale)


def distance(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def towards(point, angle, length):
    """The point `length` away, at `angle` degrees from +Z towards +X."""
    return point[0] + length * math.sin(math.radians(angle)), point[1] + length * math.cos(math.radians(angle))


class Plot:
    def __init__(self, name, look, air=None):
        self.name, self.look, self.air = name, look, air or look.air
        self.dice = random.Random(name)
        self.model = Model(name, scenery=True)
        self.points = {}
        self.obstacles = []  # (x, z, radius)
        self.claims = []  # Circles that scattered props keep out of.
        self.outline = []
        self._bearings = []

    def set_outline(self, outline):
        self.outline = sorted(outline, key=lambda point: math.atan2(*point))
        self._bearings = [math.atan2(*point) for point in self.outline]

    def depth(self, point):
        """About how far inside the outline a point is; negative outside."""
        index = bisect.bisect(self._bearings, math.atan2(*point)) % len(self.outline)
        (ax, az), (bx, bz) = self.outline[index - 1], self.outline[index]
        return ((point[0] - ax) * (bz - az) - (point[1] - az) * (bx - ax)) / math.hypot(bx - ax, bz - az)

    def walkable(self, point, margin=0.0):
        return self.depth(point) > margin and _clear_of(self.obstacles, point, margin)

    def free(self, point, margin=0.0):
        return _clear_of(self.claims, point, margin)

    def claim(self, point, radius):
        self.claims.append((*point, radius))

    def block(self, point, radius):
        self.obstacles.append((*point, radius))
        self.claim(point, radius)

    def mark(self, name, *points, room=1.5):
        """Names points for the game, and keeps the ground round them clear."""
        self.points[name] = list(points)
        for point in points:
            self.claim(point, room)

    def hides_fight(self, shape, point, scale=1.0):
        if not self.outline:
            return False
        _, reach, width = measure(_resized(shape, round(scale, 1)))
        if self.depth(point) < -reach - 1:
            return False
        behind = [(point[0] - reach * share, point[1] + side * width * (1.1 - share))
                  for share in (0.5, 0.75, 1) for side in (-1, 0, 1)]
        return reach > 0 and any(self.walkable(spot, 0.5) for spot in behind)

    def put(self, shape, point, yaw=None, scale=1.0, y=0.0):
        """A prop that nobody bumps into. Without a yaw it is turned at random."""
        self.model.place(shape, (point[0], y, point[1]), self.dice.uniform(0, 360) if yaw is None else yaw, scale)

    def stand(self, shape, point, yaw=FACING_CAMERA, scale=1.0):
        """A solid prop. It is an error for it to hide the fight."""
        radius = measure(shape)[0] * scale * 0.85
        (self.block if self.outline and self.depth(point) > -radius else self.claim)(point, radius)
        if self.hides_fight(shape, point, scale):
            raise ValueError(f"{self.name}: the prop at {point} hides the fight from the camera")
        self.put(shape, point, yaw, scale)

    def try_put(self, shape, point, scale=1.0, y=0.0, yaw=None):
        """Puts the prop there unless it would hide the fight, and says whether it did."""
        if self.hides_fight(shape, point, scale):
            return False
        self.put(shape, point, yaw, scale, y)
        return True

    def write(self, folder):
        def rounded(values):
            return [round(value, 3) for value in values]

        air = self.air
        description = {
            "outline": [rounded(point) for point in self.outline],
            "obstacles": [rounded(obstacle) for obstacle in self.obstacles],
            "points": {name: [rounded(point) for point in points] for name, points in self.points.items()},
            "keyLightColor": air.light, "keyLightIntensity": air.intensity, "ambient": air.ambient,
            "night": air.night, "skyColor": air.sky, "flags": air.flags, "skyboxType": 1 if air.night else 0,
            "fog": air.fogged, "fogColor": air.fog, "fogStart": air.fog_start, "fogEnd": air.fog_end}
        (folder / f"{self.name}.json").write_text(json.dumps(description), encoding="utf-8")
        self.model.write(folder)


def _clear_of(circles, point, margin):
    x, z = point
    for cx, cz, radius in circles:
        room = radius + margin
        if -room < z - cz < room and math.hypot(x - cx, z - cz) < room:
            return False
    return True


def hex_of(colour):
    return "#" + "".join(f"{round(value * 255):02x}" for value in rgb(colour))


def blend(colours, amount):
    """Runs through three colours as `amount` goes from -1 to 1."""
    return mix(colours[1], colours[2] if amount > 0 else colours[0], min(1.0, abs(amount)))

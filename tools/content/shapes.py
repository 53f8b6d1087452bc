"""Low-polygon shapes, and the models that are put together from them. docs/art.md is the guide.

Y is up, +Z is forward, +X is the figure's right; lengths are metres and angles degrees.
"""
import json
import math
import random
import struct
from collections import namedtuple

# `corners` run so that cross(b - a, c - a) points outwards; `colours` has one (r, g, b) in 0..1 for each.
Triangle = namedtuple("Triangle", "corners colours glow slot ripple", defaults=(0.0, None, False))

WHITE = (1.0, 1.0, 1.0)
MAX_JOINTS = 32
MAX_SLOTS = 15


def rgb(colour):
    """Accepts "#rrggbb" or (r, g, b) in 0..1."""
    if isinstance(colour, str):
        return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return tuple(colour[:3])


def mix(first, second, amount=0.5):
    return tuple(a + (b - a) * amount for a, b in zip(rgb(first), rgb(second)))


def darker(colour, amount=0.25):
    """Towards a cool near-black, which keeps shades livelier than plain grey does."""
    return mix(colour, (0.06, 0.04, 0.12), amount)


def lighter(colour, amount=0.25):
    return mix(colour, (1.0, 0.98, 0.92), amount)


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(vector):
    length = math.sqrt(dot(vector, vector)) or 1.0
    return (vector[0] / length, vector[1] / length, vector[2] / length)


def normal_of(corners):
    return cross(sub(corners[1], corners[0]), sub(corners[2], corners[0]))


def rotation(x, y, z):
    """The rows of the matrix that turns about Z, then X, then Y."""
    (sx, cx), (sy, cy), (sz, cz) = ((math.sin(a), math.cos(a)) for a in map(math.radians, (x, y, z)))
    return ((cy * cz + sy * sx * sz, sy * sx * cz - cy * sz, sy * cx),
            (cx * sz, cx * cz, -sx),
            (cy * sx * sz - sy * cz, sy * sz + cy * sx * cz, cy * cx))


class Shape:
    """Triangles. Every operation returns a new shape, and `+` (or `sum`) joins shapes."""

    def __init__(self, triangles=()):
        self.triangles = list(triangles)

    def __add__(self, other):
        return Shape(self.triangles + other.triangles)

    def __radd__(self, zero):
        return self

    def bend(self, move, inside_out=False):
        """Moves every corner through `move(point) -> point`."""
        step = -1 if inside_out else 1
        return Shape(Triangle((move(a), move(b), move(c))[::step], colours[::step], glow, slot, ripple)
                     for (a, b, c), colours, glow, slot, ripple in self.triangles)

    def at(self, x=0.0, y=0.0, z=0.0):
        return self.bend(lambda p: (p[0] + x, p[1] + y, p[2] + z))

    def turn(self, x=0.0, y=0.0, z=0.0):
        """About the origin. +x tips the top forward, +y turns to the right, +z lifts the right side."""
        row_x, row_y, row_z = rotation(x, y, z)
        return self.bend(lambda p: (dot(row_x, p), dot(row_y, p), dot(row_z, p)))

    def scale(self, x, y=None, z=None):
        y, z = (x if y is None else y), (x if z is None else z)
        return self.bend(lambda p: (p[0] * x, p[1] * y, p[2] * z), inside_out=x * y * z < 0)

    def flipped(self):
        """The mirror image, left for right."""
        return self.scale(-1, 1, 1)

    def pair(self):
        """The shape and its mirror image."""
        return self + self.flipped()

    def around(self, count, start=0.0):
        """`count` copies, evenly turned about Y."""
        return sum(self.turn(y=start + 360 * i / count) for i in range(count))

    def rough(self, amount, seed=0):
        """Jitters the corners without opening seams: rocks, foliage."""
        dice, moved = random.Random(seed), {}

        def move(point):
            key = tuple(round(value, 4) for value in point)
            if key not in moved:
                moved[key] = tuple(value + dice.uniform(-amount, amount) for value in point)
            return moved[key]
        return self.bend(move)

    def _with(self, **changes):
        return Shape(triangle._replace(**changes) for triangle in self.triangles)

    def paint(self, colour):
        return self._with(colours=(rgb(colour),) * 3)

    def paint_where(self, test, colour):
        """Paints the faces for which `test(centre, normal)` holds: bellies, snow caps, stripes."""
        def chosen(corners):
            return test(tuple(sum(axis) / 3 for axis in zip(*corners)), unit(normal_of(corners)))
        return Shape(t._replace(colours=(rgb(colour),) * 3) if chosen(t.corners) else t for t in self.triangles)

    def gradient(self, bottom, top):
        low, high = self.bounds()
        height = (high[1] - low[1]) or 1.0
        return Shape(t._replace(colours=tuple(mix(bottom, top, (p[1] - low[1]) / height) for p in t.corners))
                     for t in self.triangles)

    def speckle(self, amount=0.06, seed=0):
        """Varies the brightness from face to face."""
        dice = random.Random(seed)

        def vary(triangle):
            factor = 1 + dice.uniform(-amount, amount)
            return triangle._replace(colours=tuple(tuple(v * factor for v in c) for c in triangle.colours))
        return Shape(map(vary, self.triangles))

    def glow(self, amount=1.0):
        """Shines in its own colour, whatever the light."""
        return self._with(glow=amount)

    def slot(self, name):
        """Multiplied by the colour that the game gives the model's slot `name`; paint it white or grey."""
        return self._with(slot=name)

    def ripple(self):
        """Shimmers: water, lava."""
        return self._with(ripple=True)

    def two_sided(self):
        return self + self.bend(lambda p: p, inside_out=True)

    def bounds(self):
        axes = list(zip(*(p for t in self.triangles for p in t.corners)))
        return tuple(map(min, axes)), tuple(map(max, axes))


def face(points, colour, towards=None):
    """A convex polygon, seen only from the side `towards` points to. `colour` may be a list, one a corner."""
    colours = [rgb(c) for c in colour] if isinstance(colour, list) else [rgb(colour)] * len(points)
    triangles = []
    for i in range(1, len(points) - 1):
        corners, shades = (points[0], points[i], points[i + 1]), (colours[0], colours[i], colours[i + 1])
        normal = normal_of(corners)
        if dot(normal, normal) > 1e-14:
            step = -1 if towards and dot(normal, towards) < 0 else 1
            triangles.append(Triangle(corners[::step], shades[::step]))
    return Shape(triangles)


def loft(rings, colour, caps=True):
    """A skin over rings of equally many points, which go from +Z to +X when the rings rise along Y."""
    faces = [face([low[i - 1], low[i], high[i], high[i - 1]], colour)
             for low, high in zip(rings, rings[1:]) for i in range(len(low))]
    if caps:
        faces += [face(rings[0][::-1], colour), face(rings[-1], colour)]
    return Shape(triangle for shape in faces for triangle in shape.triangles)


def _circle(sides):
    """(x, z) round the unit circle, with a flat side to the front."""
    angles = (2 * math.pi * (i + 0.5) / sides for i in range(sides))
    return [(math.sin(angle), math.cos(angle)) for angle in angles]


def lathe(profile, colour=WHITE, sides=8):
    """Turns (radius, y) points, listed from bottom to top, about Y."""
    return loft([[(x * radius, y, z * radius) for x, z in _circle(sides)] for radius, y in profile], colour)


def box(width, height, depth, colour=WHITE, bevel=None, taper=1.0):
    """Centred. `taper` scales the top, by one factor or (x, z). 60 triangles; 12 with `bevel=0`."""
    bevel = 0.16 * min(width, height, depth) if bevel is None else bevel
    taper_x, taper_z = taper if isinstance(taper, tuple) else (taper, taper)

    def ring(y, inset):
        x, z = width / 2 - inset, depth / 2 - inset
        cut = bevel * (0.5 if inset else 1.0)
        half = [(x - cut, z), (x, z - cut), (x, cut - z), (x - cut, -z)] if bevel else [(x, z), (x, -z)]
        rise = y / height + 0.5
        return [(px * (1 + (taper_x - 1) * rise), y, pz * (1 + (taper_z - 1) * rise))
                for px, pz in half + [(-px, -pz) for px, pz in half]]
    top = height / 2
    levels = [(-top, bevel), (bevel - top, 0), (top - bevel, 0), (top, bevel)] if bevel else [(-top, 0), (top, 0)]
    return loft([ring(y, inset) for y, inset in levels], colour)


def ball(radius, colour=WHITE, sides=8, rings=5):
    """Centred. `radius` is one number or (x, y, z). 2 x sides x (rings - 1) triangles."""
    angles = (math.pi * i / rings for i in range(rings + 1))
    sphere = lathe([(math.sin(angle), -math.cos(angle)) for angle in angles], colour, sides)
    return sphere.scale(*(radius if isinstance(radius, tuple) else (radius,)))


def dome(radius, height, colour=WHITE, sides=8, rings=3):
    """Stands on y = 0."""
    angles = (math.pi / 2 * i / rings for i in range(rings + 1))
    return lathe([(radius * math.cos(angle), height * math.sin(angle)) for angle in angles], colour, sides)


def cylinder(radius, height, colour=WHITE, top=None, sides=8):
    """Stands on y = 0; `top` is the radius up there."""
    return lathe([(radius, 0), (radius if top is None else top, height)], colour, sides)


def cone(radius, height, colour=WHITE, sides=6):
    """Stands on y = 0."""
    return cylinder(radius, height, colour, 0, sides)


def gem(radius, height, colour=WHITE, sides=4, waist=0.5):
    """A centred double pyramid, widest at `waist` of its height."""
    return lathe([(0, -height / 2), (radius, height * (waist - 0.5)), (0, height / 2)], colour, sides)


def torus(radius, thickness, colour=WHITE, sides=10):
    """Centred, lying flat."""
    section = [(0, -1), (1, 0), (0, 1), (-1, 0), (0, -1)]
    return loft([[(x * (radius + out * thickness), up * thickness, z * (radius + out * thickness))
                  for x, z in _circle(sides)] for out, up in section], colour, caps=False)


def tube(points, radii, colour=WHITE, sides=6):
    """Follows `points`, with one radius for each or (first, last): tails, horns, branches."""
    last = len(points) - 1
    if len(radii) != len(points):
        radii = [radii[0] + (radii[1] - radii[0]) * i / last for i in range(last + 1)]
    rings, side = [], None
    for i, (point, radius) in enumerate(zip(points, radii)):
        along = unit(sub(points[min(i + 1, last)], points[max(i - 1, 0)]))
        front = unit(cross(side or ((1, 0, 0) if abs(along[0]) < 0.9 else (0, 1, 0)), along))
        side = cross(along, front)
        rings.append([tuple(p + radius * (x * s + z * f) for p, s, f in zip(point, side, front))
                      for x, z in _circle(sides)])
    return loft(rings, colour)


def limb(start, end, radius, end_radius=None, colour=WHITE, sides=6):
    return tube([start, end], (radius, radius if end_radius is None else end_radius), colour, sides)


def _ears(outline):
    """Cuts a counter-clockwise outline into triangles."""
    def left(a, b, c):
        return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])

    points = list(outline)
    while len(points) > 2:
        for i in range(len(points)):
            a, b, c = points[i - 2], points[i - 1], points[i]
            others = (p for p in points if p not in (a, b, c))
            if left(a, b, c) >= 0 and not any(min(left(a, b, p), left(b, c, p), left(c, a, p)) > 0 for p in others):
                yield a, b, c
                del points[i - 1]
                break
        else:
            raise ValueError("the outline crosses itself")


def slab(outline, thickness, colour=WHITE):
    """An outline of (x, y) points, concave or not, made thick along Z: blades, wings, ears, fins."""
    outline = list(outline)
    if sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(outline, outline[1:] + outline[:1])) < 0:
        outline.reverse()
    sides = loft([[(x, y, z) for x, y in outline] for z in (-thickness / 2, thickness / 2)], colour, caps=False)
    front = sum(face([(x, y, thickness / 2) for x, y in ear], colour) for ear in _ears(outline))
    return sides + front + front.scale(1, 1, -1)


Use = namedtuple("Use", "shape joint part at yaw scale")


class Joint:
    """A pivot that clips move. Its shapes and its children are placed relative to it."""

    def __init__(self, model, name, parent, origin):
        self.model, self.name, self.parent, self.origin = model, name, parent, origin
        self.index = len(model.joints)
        if name in model.joints or self.index == MAX_JOINTS:
            raise ValueError(f"{model.name}: the joint {name} is a duplicate, or one too many")
        model.joints[name] = self

    def joint(self, name, at=(0, 0, 0)):
        return Joint(self.model, name, self, tuple(a + b for a, b in zip(self.origin, at)))

    def add(self, *shapes, part=""):
        for shape in shapes:
            self.place(shape, part=part)
        return self

    def place(self, shape, at=(0, 0, 0), yaw=0.0, scale=1.0, part=""):
        """A shape object that is placed many times is stored once, so a forest costs little to build."""
        self.model.parts.setdefault(part, "/" not in part)
        self.model.uses.append(Use(shape, self, part, tuple(a + b for a, b in zip(self.origin, at)), yaw, scale))
        return self


class Model:
    """
    animator  the controller (content/clips) that the model is made for
    scale     multiplies everything, the clips' movements too
    shadow    radius of the soft shadow under it: None fits it to the model, 0 is none
    scenery   a map: large and still, drawn only where it is in view, and shading its own ground
    portrait  ((x, y, z), radius) of what its portrait shows, before `scale`; None shows all of it
    """

    def __init__(self, name, animator="", scale=1.0, shadow=None, scenery=False, portrait=None):
        self.name, self.animator, self.scale = name, animator, scale
        self.shadow, self.scenery, self.portrait = shadow, scenery, portrait
        self.joints, self.uses, self.slots = {}, [], {}
        self.parts = {"": True}  # whether each is shown at first
        self.root = Joint(self, "root", None, (0.0, 0.0, 0.0))
        self.joint, self.add, self.place = self.root.joint, self.root.add, self.root.place

    def slot(self, name, colour):
        """Declares a tintable slot, with the colour it has until the game sets one."""
        self.slots[name] = rgb(colour)
        if len(self.slots) > MAX_SLOTS:
            raise ValueError(f"{self.name}: more than {MAX_SLOTS} colour slots")

    def show(self, *parts, shown=True):
        self.parts.update(dict.fromkeys(parts, shown))

    def _bounds(self):
        boxes, corners = {}, []
        for use in [use for use in self.uses if self.parts[use.part]] or self.uses:
            if use.shape.triangles:
                if use.shape not in boxes:
                    boxes[use.shape] = use.shape.bounds()
                corners += [[a + v * use.scale for a, v in zip(use.at, corner)] for corner in boxes[use.shape]]
        axes = list(zip(*corners))
        return list(map(min, axes)), list(map(max, axes))

    def _outline(self):
        low, high = self._bounds()
        size = sub(high, low)
        centre, radius = self.portrait or ([(a + b) / 2 for a, b in zip(low, high)], 0)
        fitted_shadow = 0 if self.scenery else (size[0] + size[2]) / 4 * self.scale
        return {
            "animator": self.animator, "scale": self.scale, "scenery": self.scenery,
            "height": high[1] * self.scale, "radius": max(size[0], size[2]) / 2 * self.scale,
            "shadow": fitted_shadow if self.shadow is None else self.shadow,
            "portrait": [*centre, radius],
            "joints": [{"name": j.name, "parent": j.parent.index if j.parent else -1, "at": j.origin}
                       for j in self.joints.values()],
            "parts": self.parts, "slots": self.slots}

    def _mesh(self):
        shapes = {shape: index for index, shape in enumerate(dict.fromkeys(use.shape for use in self.uses))}
        slots = {name: index for index, name in enumerate([None, *self.slots])}
        parts = {name: index for index, name in enumerate(self.parts)}
        packed_colours = {}
        chunks = [struct.pack("<II", len(shapes), len(self.uses))]
        for shape in shapes:
            chunks.append(struct.pack("<I", len(shape.triangles)))
            for (a, b, c), colours, glow, slot, ripple in shape.triangles:
                if colours not in packed_colours:
                    packed_colours[colours] = bytes(_byte(value) for colour in colours for value in colour)
                chunks.append(struct.pack("<9f9s3B", *a, *b, *c, packed_colours[colours], _byte(glow),
                                          slots[slot], ripple))
        chunks += [struct.pack("<3I5f", shapes[use.shape], use.joint.index, parts[use.part], *use.at, use.yaw,
                               use.scale) for use in self.uses]
        return b"".join(chunks)

    def write(self, folder):
        """<name>.model is the outline that the game's logic reads; <name>.mesh is read only to draw."""
        (folder / f"{self.name}.model").write_text(json.dumps(self._outline()), encoding="utf-8")
        (folder / f"{self.name}.mesh").write_bytes(self._mesh())


def _byte(value):
    return max(0, min(255, round(value * 255)))

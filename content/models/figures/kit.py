"""What every figure is made with: a rig in model coordinates, soft shapes, and paint that follows a surface."""
import math
from functools import cache

from shapes import Model, Shape, ball, cone, face, gem, limb, normal_of, slab, tube

INK, WHITE, IVORY = "#2a2033", "#ffffff", "#f6eed8"
GOLD, STEEL, IRON, WOOD, LEATHER = "#f4c444", "#d3dce8", "#6a7286", "#8a5a34", "#74482c"
BLUSH, MOUTH, LEAF = "#ff9c9c", "#7a2838", "#62b843"

# How far each coat of paint stands off the one under it, so that a distant camera still tells them apart.
COAT = 0.006


class Rig:
    """A model whose pivots and shapes are all given in the model's own coordinates."""

    def __init__(self, name, **options):
        self.model = Model(name, **options)

    def joint(self, name, pivot, *shapes, on="body"):
        parent = self.model.joints[on]
        parent.joint(name, tuple(a - b for a, b in zip(pivot, parent.origin)))
        self.add(name, *shapes)

    def joints(self, name, pivot, *shapes, on="body"):
        """`<name>_r` as given, and `<name>_l` mirrored. A paired parent is named without its side."""
        for side, sign in (("r", 1), ("l", -1)):
            parent = on if on in self.model.joints else f"{on}_{side}"
            self.joint(f"{name}_{side}", (pivot[0] * sign, *pivot[1:]), on=parent)
        self.add(name, *shapes)

    def add(self, name, *shapes, part=""):
        """Adds to a joint, or mirrored to both joints of a pair."""
        if name not in self.model.joints:
            self.add(f"{name}_r", *shapes, part=part)
            self.add(f"{name}_l", *(shape.flipped() for shape in shapes), part=part)
            return
        joint = self.model.joints[name]
        for shape in shapes:
            joint.place(shape, tuple(-value for value in joint.origin), part=part)

    def wear(self, pieces, part=""):
        """`pieces` maps joints to shapes."""
        for name, shape in pieces.items():
            self.add(name, shape, part=part)


def squared(value, power=0.8):
    return math.copysign(abs(value) ** power, value)


@cache
def _unit_blob(sides, rings):
    return ball(1, WHITE, sides, rings).bend(lambda p: tuple(map(squared, p)))


def blob(radii, at, colour, sides=8, rings=5):
    """A ball pushed a little towards a cube, which leaves a broad front for a face."""
    (width, height, depth), (x, y, z) = radii if isinstance(radii, tuple) else (radii,) * 3, at
    return (
        _unit_blob(sides, rings).bend(lambda p: (p[0] * width + x, p[1] * height + y, p[2] * depth + z)).paint(colour)
    )


def bead(radii, at, colour):
    """A cheap ball for paws, noses and buttons."""
    return blob(radii, at, colour, 6, 3)


def spike(base, tip, radius, colour, sides=4):
    return limb(base, tip, radius, 0, colour, sides)


def horn(points, radius, colour, sides=5):
    return tube(points, (radius, 0), colour, sides)


def sheet(outline, colour):
    """An outline without thickness, seen from both sides: membranes, petals, fins."""
    return Shape(t for t in slab(outline, 0.012, colour).triangles if abs(normal_of(t.corners)[2]) > 1e-9)


def leaf(length, width, colour):
    """Grows up from the origin, creased along its middle."""
    half = face([(0, 0, 0), (width / 2, length * 0.45, width * 0.2), (0, length, 0)], colour)
    return half.pair().two_sided()


def crystal(height, colour):
    return gem(height * 0.22, height * 1.2, colour, 5, 0.68).at(y=height * 0.4).glow(0.45)


def flame(height, inner="#ffe25a", outer="#ff6a1e"):
    def tongue(size):
        path = [
            (0, 0, 0),
            (0, size * 0.3, 0),
            (size * 0.06, size * 0.65, -size * 0.05),
            (-size * 0.05, size, -size * 0.16),
        ]
        return tube(path, [size * 0.16, size * 0.27, size * 0.15, 0], sides=5).gradient(inner, outer)

    return (tongue(height) + tongue(height * 0.6).turn(z=-35).at(height * 0.12).pair()).glow()


def star(radius, colour, points=5):
    angles = ((math.pi * i / points, radius * (0.5 if i % 2 else 1)) for i in range(points * 2))
    return slab([(math.sin(angle) * reach, math.cos(angle) * reach) for angle, reach in angles], radius * 0.35, colour)


def feathered_wing(span, colour, tips, feathers=6):
    """A right wing that spreads from the origin along +X."""
    wing = tube(
        [(0, 0, 0), (span * 0.25, span * 0.3, 0), (span * 0.55, span * 0.46, 0)], (span * 0.07, span * 0.04), colour, 4
    )
    for i in range(feathers):
        along = i / (feathers - 1)
        quill = leaf(span * (0.44 + 0.18 * along), span * 0.32, colour).gradient(colour, tips)
        wing += quill.turn(z=-172 + 112 * along).at(
            span * (0.14 + 0.3 * along), span * (0.22 + 0.2 * along), -0.012 * i
        )
    return wing


def leathery_wing(span, skin, bone):
    """A right wing that spreads from the origin along +X."""
    wrist = (0.42, 0.5)
    edge = [(1, 0.3), (0.76, 0.17), (0.78, -0.14), (0.54, -0.02), (0.42, -0.3), (0.24, -0.08), (0, -0.14), (0, 0)]
    skins = sum(face([(*wrist, 0), (*a, -0.04), (*b, -0.04)], skin) for a, b in zip(edge, edge[1:])).two_sided()
    bones = limb((0, 0, 0), (*wrist, 0), 0.055, 0.045, bone, 4) + spike((*wrist, 0), (0.4, 0.68, 0), 0.04, IVORY, 3)
    return (skins + bones + sum(spike((*wrist, 0), (*tip, -0.04), 0.04, bone, 3) for tip in edge[0:5:2])).scale(span)


def crown(radius, colour=GOLD, jewel="#e83a50", points=5):
    band = limb((0, 0, 0), (0, radius * 0.5, 0), radius * 0.9, radius, colour, points * 2)
    peaks = cone(radius * 0.34, radius * 0.75, colour, 4).turn(x=14).at(0, radius * 0.42, radius * 0.76).around(points)
    return (band + peaks).glow(0.25) + gem(radius * 0.22, radius * 0.5, jewel).at(0, radius * 0.3, radius * 0.95).glow(
        0.6
    )


def oval(x, y, width, height, corners=8):
    """An outline for `Canvas.paint`; `width` and `height` are radii."""
    angles = (2 * math.pi * (i + 0.5) / corners for i in range(corners))
    return [(x + width * math.cos(angle), y + height * math.sin(angle)) for angle in angles]


def stroke(start, end, width):
    """The outline of a straight line."""
    scale = width / 2 / math.dist(start, end)
    dx, dy = (start[1] - end[1]) * scale, (end[0] - start[0]) * scale
    return [
        (start[0] - dx, start[1] - dy),
        (end[0] - dx, end[1] - dy),
        (end[0] + dx, end[1] + dy),
        (start[0] + dx, start[1] + dy),
    ]


def left_of(outline, a, b):
    """The part of a convex outline that lies to the left of the line from a to b."""
    sides = [(b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) for p in outline]
    kept = []
    for i, point in enumerate(outline):
        if (sides[i - 1] < 0) != (sides[i] < 0):
            before, share = outline[i - 1], sides[i - 1] / (sides[i - 1] - sides[i])
            kept.append((before[0] + (point[0] - before[0]) * share, before[1] + (point[1] - before[1]) * share))
        if sides[i] >= 0:
            kept.append(point)
    return kept


class Canvas:
    """The front of a convex shape, to paint eyes, mouths and markings on."""

    def __init__(self, surface):
        planes = {}
        for triangle in surface.triangles:
            nx, ny, nz = normal_of(triangle.corners)
            if nz > 1e-7:
                x, y, z = triangle.corners[0]
                plane = tuple(round(v, 4) for v in (-nx / nz, -ny / nz, z + (nx * x + ny * y) / nz))
                planes.setdefault(plane, set()).update(corner[:2] for corner in triangle.corners)
        self.facets = [(plane, _wound(corners)) for plane, corners in planes.items()]

    def paint(self, outline, colour, coat=1):
        """A convex outline of (x, y) points, wrapped onto the surface. Higher coats cover lower ones."""
        triangles = []
        for (slope_x, slope_y, depth), corners in self.facets:
            piece = outline
            for i, corner in enumerate(corners):
                piece = piece and left_of(piece, corners[i - 1], corner)
            if piece:
                points = [(x, y, slope_x * x + slope_y * y + depth + coat * COAT) for x, y in piece]
                triangles += face(points, colour, towards=(0, 0, 1)).triangles
        return Shape(triangles)


def _wound(corners):
    x, y = (sum(axis) / len(corners) for axis in zip(*corners))
    return sorted(corners, key=lambda p: math.atan2(p[1] - y, p[0] - x))

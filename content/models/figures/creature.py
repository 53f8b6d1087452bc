"""The rig that a body shape fills in, and the registry of those shapes."""
from typing import NamedTuple

from figures.kit import BLUSH, INK, MOUTH, WHITE, Canvas, Rig, blob, left_of, oval, stroke
from shapes import Shape

PET_HEAD = 1.22
SHAPES = {}


def shape(gait):
    """Registers a function as the body shape of its name. `gait` chooses its controller in content/clips."""

    def register(draw):
        SHAPES[draw.__name__] = (draw, gait)
        return draw

    return register


class Spot(NamedTuple):
    """Where a trim goes: a place on the middle line, and how wide the body is there."""

    joint: str
    y: float
    z: float
    radius: float


class Creature(Rig):
    """Pets are `tame`: they have larger heads, round eyes and no fangs."""

    def __init__(self, name, look, animator, tame):
        super().__init__(name, animator=animator, scale=look.size)
        self.main, self.second, self.accent = look.colours
        self.tame, self.trims = tame, look.trims
        self.top = self.neck = self.back = None

    def add(self, name, *shapes, part=""):
        if self.tame and name == "head":
            pivot = self.model.joints[name].origin
            shapes = [s.bend(lambda p: tuple(o + (v - o) * PET_HEAD for v, o in zip(p, pivot))) for s in shapes]
        super().add(name, *shapes, part=part)

    def body(self, *shapes, pivot=0.0):
        self.joint("body", (0, pivot, 0), *shapes, on="root")

    def trunk(self, radii, at, colour, belly=None, pivot=0.0):
        """A rounded body, which is also the head until `head` is called. Returns it, to paint on."""
        mass = blob(radii, at, colour)
        self.body(mass, pivot=pivot)
        if belly:
            self.add(
                "body", Canvas(mass).paint(oval(0, at[1] - radii[1] * 0.15, radii[0] * 0.66, radii[1] * 0.68), belly)
            )
        self.back = self.top = Spot("body", at[1] + radii[1], at[2], radii[0])
        self.neck = Spot("body", at[1] - radii[1] * 0.3, at[2], radii[0])
        return mass

    def head(self, radii, at, colour, *shapes):
        """Returns the skull, to paint on."""
        skull = blob(radii, at, colour)
        self.joint("head", (0, at[1] - radii[1] * 0.8, at[2] * 0.7), skull, *shapes)
        self.top = Spot("head", at[1] + radii[1], at[2], radii[0])
        self.neck = Spot("body", at[1] - radii[1] * 0.85, at[2] * 0.7, radii[0] * 0.78)
        return skull

    def face(self, *arguments, **options):
        """Paints `features` on the head, or on the body of a shape that has none."""
        self.add("head" if "head" in self.model.joints else "body", self.features(*arguments, **options))

    def features(self, surface, y, gap, size, eyes="cross", mouth=""):
        """`eyes` is round, cross, glow or hollow; `mouth` is smile, fangs, gape or nothing."""
        canvas = Canvas(surface)
        if self.tame:
            eyes, mouth = "round" if eyes in ("cross", "round") else eyes, mouth and "smile"
        features = self._eyes(canvas, y, gap, size, eyes) + _mouth(canvas, y - size * 1.35, gap, mouth)
        if self.tame and eyes == "round":
            features += canvas.paint(oval(gap + size * 0.7, y - size * 1.35, size * 0.55, size * 0.3, 6), BLUSH).pair()
        return features

    def _eyes(self, canvas, y, gap, size, style):
        brow = (gap + size * 1.2, y + size * 1.05), (gap - size * 1.2, y + size * 0.2)
        if style == "round":
            eye = canvas.paint(oval(gap, y, size * 0.8, size * 1.1), INK, 2).pair()
            return (
                eye
                + sum(
                    canvas.paint(oval(x + size * 0.2, y + size * 0.4, size * 0.32, size * 0.36, 5), WHITE, 3)
                    for x in (gap, -gap)
                ).glow()
            )
        if style == "glow":
            outline = oval(gap, y, size, size, 6)
            return canvas.paint(outline if self.tame else left_of(outline, *brow), self.accent, 3).glow().pair()
        if style == "hollow":
            socket = oval(gap, y, size * 1.15, size * 1.25)
            eye = canvas.paint(socket if self.tame else left_of(socket, *brow), INK, 2)
            return (
                eye
                + canvas.paint(
                    oval(gap - size * 0.1, y - size * 0.15, size * 0.42, size * 0.48, 5), self.accent, 3
                ).glow()
            ).pair()
        eye = canvas.paint(left_of(oval(gap, y, size, size * 1.15), *brow), WHITE, 2).glow(0.7)
        eye += canvas.paint(
            left_of(oval(gap - size * 0.22, y - size * 0.08, size * 0.52, size * 0.72, 6), *brow), INK, 3
        )
        return (eye + canvas.paint(stroke(*brow, size * 0.4), INK, 4)).pair()


def _mouth(canvas, y, width, kind):
    if not kind:
        return Shape()
    if kind == "smile":
        return canvas.paint(
            [(-width * 0.4, y), (-width * 0.2, y - width * 0.35), (width * 0.2, y - width * 0.35), (width * 0.4, y)],
            MOUTH,
            2,
        )
    if kind == "gape":
        return canvas.paint(oval(0, y - width * 0.45, width * 0.42, width * 0.5, 6), INK, 2)
    jaws = canvas.paint(
        [(-width, y), (-width * 0.6, y - width * 0.6), (width * 0.6, y - width * 0.6), (width, y)], MOUTH, 2
    )
    return (
        jaws
        + canvas.paint([(width * 0.25, y), (width * 0.5, y - width * 0.45), (width * 0.8, y)], WHITE, 3)
        .glow(0.6)
        .pair()
    )

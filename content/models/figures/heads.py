"""The head that heroes and townspeople share: its faces and its hair styles."""
import math
from functools import cache

from figures.kit import BLUSH, INK, MOUTH, WHITE, Canvas, bead, blob, left_of, oval, spike, squared, stroke
from shapes import Shape, darker, lighter, loft, tube

SKIN = "#ffd9b8"
CENTRE, RADII = 1.34, (0.38, 0.34, 0.34)
EYE_X, EYE_Y = 0.158, 1.295
STYLES = 6

_SKULL = blob(RADII, (0, CENTRE, 0), SKIN, 10, 5)
_CANVAS = Canvas(_SKULL)


def bare_head(skin=SKIN):
    """It glows a little, or the shade under the cheeks would read as stubble."""
    return (_SKULL + bead((0.04, 0.065, 0.05), (0.385, 1.28, 0.02), skin).pair()).paint(skin).glow(0.5)


def _eye(x, iris, height, slant, lashes):
    """Drawn on the right; `x` says on which side of it the glint lies. `slant` lowers the inner corner."""
    inner, outer = (EYE_X - 0.085, EYE_Y + height - slant), (EYE_X + 0.09, EYE_Y + height + slant)

    def lidded(*shape):
        return left_of(oval(*shape), outer, inner)

    eye = _CANVAS.paint(lidded(EYE_X + 0.008, EYE_Y, 0.088, 0.102), WHITE).glow(0.5)
    eye += (
        _CANVAS.paint(lidded(EYE_X - 0.006, EYE_Y, 0.067, 0.1), WHITE, 2)
        .gradient(lighter(iris, 0.15), darker(iris, 0.7))
        .glow(0.5)
    )
    eye += _CANVAS.paint(lidded(EYE_X - 0.006, EYE_Y + 0.008, 0.032, 0.052, 6), INK, 3)
    eye += _CANVAS.paint(oval(EYE_X - 0.006 + x, EYE_Y + height - 0.045, 0.022, 0.024, 5), WHITE, 4).glow()
    if height > 0.07:  # Wide open: the lid is an arch, which looks friendly where a straight one looks stern.
        arch = [
            (inner[0] + 0.005, inner[1] - 0.03),
            (EYE_X - 0.03, EYE_Y + height + 0.005),
            (EYE_X + 0.045, EYE_Y + height + 0.005),
        ]
        outer = (outer[0] + 0.005, outer[1] - 0.045)
        eye += sum(_CANVAS.paint(stroke(a, b, 0.024), INK, 4) for a, b in zip(arch, arch[1:] + [outer]))
    else:
        eye += _CANVAS.paint(stroke(inner, outer, 0.026), INK, 4)
    if lashes:
        eye += _CANVAS.paint(
            [(outer[0] - 0.03, outer[1]), (outer[0], outer[1] - 0.04), (outer[0] + 0.04, outer[1] + 0.025)], INK, 4
        )
    return eye


def _shut_eye():
    top = (EYE_X, EYE_Y + 0.035)
    return sum(_CANVAS.paint(stroke((EYE_X + side, EYE_Y - 0.015), top, 0.03), INK) for side in (-0.075, 0.075))


_MOUTHS = {
    "smile": [(-0.05, 1.165), (-0.025, 1.135), (0.025, 1.135), (0.05, 1.165)],
    "grin": [(-0.07, 1.175), (-0.04, 1.115), (0.04, 1.115), (0.07, 1.175)],
    "firm": stroke((-0.04, 1.15), (0.04, 1.15), 0.018),
    "smirk": stroke((-0.035, 1.142), (0.06, 1.165), 0.02),
}


def _marks(kind):
    if kind == "blush":
        return _CANVAS.paint(oval(0.235, 1.18, 0.055, 0.026, 6), BLUSH).pair().glow(0.5)
    if kind == "scar":
        return _CANVAS.paint(stroke((0.25, 1.21), (0.19, 1.13), 0.022), "#c8685c")
    if kind == "freckles":
        return sum(
            _CANVAS.paint(oval(x, y, 0.012, 0.012, 4), "#c07848") for x, y in ((0.17, 1.17), (0.21, 1.15), (0.24, 1.18))
        ).pair()
    if kind == "paint":
        return _CANVAS.paint([(0.14, 1.18), (0.28, 1.14), (0.3, 1.2)], "#d83c3c").pair()
    return Shape()


# By gender: iris, height of the lid, its slant, mouth, marks, and how many eyes are shut.
_FACES = [
    [
        ("#3f8fe8", 0.08, 0.008, "smile", "", 0),
        ("#b0682c", 0.055, 0.022, "firm", "scar", 0),
        ("#3fb060", 0.088, -0.004, "grin", "freckles", 0),
        ("#e0402c", 0.05, 0.028, "smirk", "paint", 0),
        ("#9a68e0", 0.04, -0.004, "firm", "", 0),
        ("#e8a828", 0.075, 0.014, "grin", "", 1),
    ],
    [
        ("#38a8e8", 0.088, 0.002, "smile", "blush", 0),
        ("#e04878", 0.065, 0.02, "smirk", "", 0),
        ("#48b858", 0.09, -0.006, "grin", "freckles", 0),
        ("#e8a020", 0.06, 0.024, "firm", "paint", 0),
        ("#a868f0", 0.045, -0.006, "smile", "blush", 0),
        ("#b86838", 0.085, 0.006, "grin", "blush", 1),
    ],
]


@cache
def features(gender, code):
    iris, height, slant, mouth, marks, shut = _FACES[gender][code]
    left = _shut_eye() if shut else _eye(0.022, iris, height, slant, gender)
    return (
        _eye(-0.022, iris, height, slant, gender)
        + left.flipped()
        + _CANVAS.paint(_MOUTHS[mouth], MOUTH)
        + _marks(marks)
    )


def kindly_features():
    return _shut_eye().pair() + _marks("blush")


def shell(hem, colour=WHITE, thickness=0.05, flare=0.0, ridges=0.0):
    """A cover for the head: hair, hoods, helmets.

    `hem` is the height of its edge in even steps from the forehead round the right side and back again; give
    only the half up to the nape and it is mirrored. `flare` widens what hangs below the ears.
    """
    hem = hem + hem[-2:0:-1] if len(hem) % 2 else hem
    width, height, depth = (radius + thickness for radius in RADII)

    def point(column, y):
        angle, rise = 2 * math.pi * column / len(hem), (y - CENTRE) / height
        reach = squared(math.sqrt(max(0.0, 1 - rise**2.5))) if rise > 0 else 1 - rise * flare
        reach *= 1 + (ridges if column % 2 else 0)
        return (squared(math.sin(angle)) * width * reach, y, squared(math.cos(angle)) * depth * reach)

    def ring(level):
        return [point(column, max(edge, CENTRE + level * height)) for column, edge in enumerate(hem)]

    outside = loft([ring(level) for level in (-9, 0.1, 0.55, 0.86, 1)], colour, caps=False)
    lining = loft([ring(0.1), ring(-9)], darker(colour, 0.4), caps=False)
    return outside + lining


def _lock(points, *radii):
    return tube(points, radii, WHITE, 5)


def _tufts(*tips):
    return sum(spike((x * 0.45, CENTRE + (y - CENTRE) * 0.5, z * 0.45), (x, y, z), 0.17, WHITE) for x, y, z in tips)


_SHORT = [1.42, 1.54, 1.43, 1.52, 1.22, 1.38, 1.2, 1.2, 1.08, 1.16, 1.05]
_SWEPT = [
    1.5,
    1.56,
    1.6,
    1.5,
    1.24,
    1.38,
    1.2,
    1.18,
    1.08,
    1.15,
    1.06,
    1.15,
    1.08,
    1.18,
    1.18,
    1.3,
    1.16,
    1.36,
    1.39,
    1.44,
]
_CROPPED = [1.53, 1.57, 1.58, 1.52, 1.28, 1.4, 1.28, 1.2, 1.16, 1.14, 1.12]
_BOWL = [1.44, 1.46, 1.44, 1.45, 1.26, 1.24, 1.2, 1.18, 1.14, 1.14, 1.12]
_MANE = [1.6, 1.52, 1.42, 1.4, 1.05, 1.2, 0.98, 1.08, 0.92, 1.04, 0.9]
_BOB = [1.43, 1.5, 1.43, 1.44, 1.04, 1.08, 1.02, 1.07, 1.02, 1.07, 1.02]
_LONG = [1.43, 1.53, 1.44, 1.42, 0.96, 1.1, 0.92, 0.86, 0.7, 0.78, 0.66]
_TIED = [1.43, 1.54, 1.44, 1.46, 1.08, 1.34, 1.22, 1.17, 1.13, 1.12, 1.1]


def _style(gender, code):
    """Its hem, its flare, what stands up from it and what hangs down."""
    nothing = Shape()
    cowlick = _lock([(0, 1.7, 0.05), (0.02, 1.85, 0.1), (0.1, 1.88, 0.22)], 0.05, 0.04, 0)
    if gender == 0:
        spiky = (
            _tufts((0, 1.95, 0.12), (0, 1.86, -0.36), (0, 1.5, -0.58))
            + _tufts((0.3, 1.88, -0.06), (0.54, 1.6, -0.08), (0.36, 1.6, -0.46), (0.26, 1.84, 0.3)).pair()
        )
        crest = _tufts((0, 1.86, 0.44), (0, 1.98, 0.2), (0, 1.98, -0.12), (0, 1.8, -0.44))
        knot = blob(0.15, (0, 1.8, -0.16), WHITE, 6, 4) + _tufts((0, 1.76, -0.58))
        return [
            (_SHORT, 0, spiky, nothing),
            (_SWEPT, 0, cowlick, nothing),
            (_CROPPED, -0.2, crest, nothing),
            (_BOWL, 0.1, nothing, nothing),
            (_CROPPED, -0.2, knot, nothing),
            (_MANE, 0.25, nothing, nothing),
        ][code]
    ponytail = _lock(
        [(0, 1.6, -0.3), (0, 1.72, -0.48), (0, 1.5, -0.64), (0, 1.15, -0.6), (0, 0.85, -0.66)],
        0.08,
        0.13,
        0.18,
        0.13,
        0,
    )
    bunches = _lock(
        [(0.36, 1.52, -0.1), (0.53, 1.52, -0.14), (0.6, 1.26, -0.16), (0.54, 0.86, -0.18)], 0.06, 0.12, 0.15, 0
    ).pair()
    buns = blob(0.16, (0.32, 1.7, -0.06), WHITE, 6, 4).pair()
    braids = sum(
        bead(0.115 - 0.015 * i, (0.42 + 0.015 * i, 1.16 - 0.12 * i, -0.06 + 0.02 * i), WHITE) for i in range(3)
    ).pair()
    return [
        (_TIED, -0.1, nothing, ponytail),
        (_LONG, 0.12, cowlick, nothing),
        (_TIED, -0.1, nothing, bunches),
        (_BOB, 0.16, nothing, nothing),
        (_TIED, -0.1, buns, nothing),
        (_SWEPT, 0, nothing, braids),
    ][code]


@cache
def hair(gender, code, cover="none"):
    """Takes the colour of the slot "hair". Under a "hat" nothing stands up; under a "hood" only the fringe shows."""
    hem, flare, upright, hanging = _style(gender, code)
    if cover == "hood":
        whole = shell([max(edge, 1.16) for edge in hem], thickness=0.035)
    else:
        whole = shell(hem, flare=flare, ridges=0.035) + hanging + (upright if cover == "none" else Shape())
    return whole.gradient("#a8a4b4", WHITE).slot("hair")


def beard(length):
    chin = _lock([(0, 1.17, 0.2), (0, 1.06, 0.25), (0, 1.06 - length, 0.32)], 0.2, 0.19, 0.02).scale(1.3, 1, 1)
    return (chin + moustache()).slot("hair")


def moustache():
    return _lock([(0, 1.19, 0.36), (0.09, 1.17, 0.37), (0.2, 1.19, 0.33)], 0.025, 0.045, 0).pair().slot("hair")

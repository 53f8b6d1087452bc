"""What people have built. Every prop stands on the origin with its front towards +Z."""

from nature import BARK, UP, capped, ring_of, skull
from shapes import ball, box, cone, cylinder, darker, dome, face, gem, lathe, lighter, limb, slab, torus

WOOD = "#a9743f"
IRON = "#45424f"
LAMPLIGHT = "#ffd27a"
FIRE = "#ff8a2a"
GOLD = "#f0c24a"
CANVAS = "#f5ead2"


def block(width, height, depth, colour, y=0.0, taper=1.0):
    """A plain box that stands on `y`."""
    return box(width, height, depth, colour, 0, taper).at(y=y + height / 2)


def flame(colour=FIRE):
    tongue = gem(0.26, 0.9, sides=5, waist=0.28).at(y=0.4).gradient(lighter(colour, 0.65), colour)
    return (tongue + tongue.scale(0.6).turn(z=-20).at(0.16).around(3)).glow().ripple()


def window():
    bars = block(0.06, 0.62, 0.16, BARK) + block(0.58, 0.06, 0.16, BARK, 0.28) + block(0.8, 0.1, 0.28, BARK, -0.1)
    return block(0.7, 0.72, 0.08, BARK, -0.04) + block(0.56, 0.6, 0.12, LAMPLIGHT).glow() + bars


def door():
    arch = [(-0.45, 0), (0.45, 0), (0.45, 1.25), (0.25, 1.55), (-0.25, 1.55), (-0.45, 1.25)]
    leaf = slab(arch, 0.2, WOOD) + slab(arch, 0.12, darker(BARK)).scale(1.25, 1.08, 1)
    return leaf + gem(0.06, 0.12, GOLD).at(0.28, 0.75, 0.13) + block(1.3, 0.14, 0.8, "#a39d96")


def _front(width, depth):
    return door().at(z=depth / 2) + window().at(width * 0.31, 1.0, depth / 2).pair()


def cottage(wall, roof, width=4.2, height=2.3, depth=3.6):
    """Half-timbered, under a tiled roof whose gable faces the street."""
    half, rise = width / 2, width * 0.42
    house = block(width + 0.12, 0.45, depth + 0.12, "#8d8782") + block(width, height, depth, wall)
    house += slab([(-half, height), (half, height), (0, height + rise)], depth, wall)
    house += block(0.2, height, 0.2, BARK).at(half, 0, depth / 2).pair() + block(width + 0.2, 0.18, depth + 0.12, BARK, height - 0.1)
    rows = 4
    for row in range(rows):
        outer, inner = (half + 0.5) * (1 - row / rows), (half + 0.5) * (1 - (row + 1) / rows)
        low, high = (height + rise * (1 - x / half) for x in (outer, inner))
        tiles = slab([(outer, low), (outer, low + 0.26), (inner, high + 0.14), (inner, high)], depth + 0.8)
        house += tiles.paint(lighter(roof, 0.05 * row) if row % 2 else darker(roof, 0.06)).pair()
    house += block(0.3, 0.2, depth + 0.9, darker(roof), height + rise + 0.05)
    house += block(0.55, 1.6, 0.55, "#8d8782", height + rise * 0.35).at(half * 0.5, 0, -depth * 0.2)
    return house + _front(width, depth) + window().scale(0.75).at(0, height + 0.35, depth / 2)


def adobe(wall, roof, width=4.2, height=2.4, depth=3.6):
    """Flat-roofed, with a dome and an awning."""
    house = box(width, height, depth, wall, 0.12).at(y=height / 2) + block(width + 0.2, 0.25, depth + 0.2, darker(wall, 0.1), height - 0.1)
    house += (dome(1.35, 1.4, roof, 10).speckle(0.04) + gem(0.14, 0.6, GOLD).at(y=1.55)).at(0, height + 0.15, -0.1)
    house += block(0.45, 0.35, 0.45, wall, height + 0.1).at(width / 2 - 0.15, 0, depth / 2 - 0.15).pair()
    return house + _front(width, depth) + awning(1.9, 0.8, roof).at(0, 1.85, depth / 2 + 0.35)


def round_hut(wall, roof, width=4.2, height=2.2, depth=3.6):
    """Under a pointed roof."""
    radius = (width + depth) / 4
    hut = cylinder(radius + 0.12, 0.4, "#8d8782") + cylinder(radius, height, wall).speckle(0.03)
    cap = lathe([(radius + 0.6, 0), (radius + 0.55, 0.2), (radius * 0.55, 1.2), (0.3, 2.2), (0, 2.9)], sides=8)
    hut += cap.gradient(darker(roof, 0.1), lighter(roof, 0.2)).speckle(0.04).at(y=height - 0.1)
    wall_front = radius * 0.93
    return hut + door().at(z=wall_front) + window().at(0, 1.0, wall_front).turn(y=45).pair()


def awning(width, depth, colour):
    stripe = width / 5
    return sum(block(stripe, 0.07, depth, CANVAS if i % 2 else colour).at(stripe * (i - 2)) for i in range(5)).turn(x=16)


def stall(colour):
    goods = sum(ball(0.17, ware, 5, 3).at(0.42 * i - 0.63, 0.88, 0.35) for i, ware in enumerate(("#e2483d", GOLD, "#79c24a", FIRE)))
    posts = (block(0.1, 1.75, 0.1, BARK).at(0.95, 0, 0.6) + block(0.1, 2.05, 0.1, BARK).at(0.95, 0, -0.5)).pair()
    return box(2.0, 0.75, 0.8, WOOD, 0.06).at(0, 0.38, 0.3) + goods + posts + awning(2.3, 1.4, colour).at(0, 1.92, 0)


def crates():
    frame = block(0.1, 0.72, 0.1, BARK).at(0.31, 0, 0.31).around(4) + block(0.72, 0.08, 0.1, BARK, 0.65).at(z=0.31).around(4)
    one = block(0.66, 0.68, 0.66, "#c99a5b") + frame
    return one + one.scale(0.7).turn(y=25).at(0.7, 0, 0.2)


def barrel():
    staves = lathe([(0.3, 0), (0.39, 0.3), (0.39, 0.55), (0.3, 0.85)], WOOD).speckle(0.08)
    return staves + cylinder(0.385, 0.06, IRON).at(y=0.18) + cylinder(0.385, 0.06, IRON).at(y=0.6)


def fence(colour=WOOD):
    """One length of 2 m along X."""
    rails = block(2.0, 0.1, 0.07, colour, 0.28) + block(2.0, 0.1, 0.07, colour, 0.58)
    return rails + block(0.17, 0.85, 0.17, darker(colour, 0.15), taper=0.8).at(0.9).pair()


def parapet(stone):
    """One length of 2 m along X."""
    return block(2.0, 0.5, 0.45, darker(stone, 0.12)) + box(0.8, 0.85, 0.62, stone, 0.08).at(y=0.42)


def bridge(stone=None):
    """One length of 2.4 m along Z, of planks or else of stone."""
    deck = sum(block(3.0, 0.3, 0.56, darker(stone or WOOD, 0.06 * (i % 2)), -0.25).at(z=0.6 * i - 0.9) for i in range(4))
    rail = (parapet(stone).scale(1.2, 0.8, 0.8) if stone else fence().scale(1.2, 1, 1)).turn(y=90)
    return deck + (rail + block(0.3, 1.5, 0.3, darker(stone or BARK), -1.5)).at(1.45).pair()


def lamp(light=LAMPLIGHT):
    post = lathe([(0.18, 0), (0.06, 0.3), (0.05, 1.45)], IRON, 5)
    return post + cylinder(0.16, 0.34, light, 0.26, 4).glow().at(y=1.45) + cone(0.17, 0.16, IRON, 4).at(y=1.79)


def signpost():
    arrow = slab([(-0.4, -0.13), (0.35, -0.13), (0.55, 0), (0.35, 0.13), (-0.4, 0.13)], 0.07, "#d9b06c")
    return block(0.12, 1.25, 0.12, BARK) + arrow.at(0.08, 1.03, 0.08) + arrow.flipped().turn(z=6).at(-0.05, 0.7, 0.08)


def brazier(stone, fire=FIRE):
    return lathe([(0.42, 0), (0.2, 0.2), (0.2, 0.5), (0.5, 0.8)], stone, 6) + flame(fire).scale(0.9).at(y=0.72)


def banner(colour):
    cloth = slab([(-0.42, 0), (0.42, 0), (0.42, -1.6), (0, -1.25), (-0.42, -1.6)], 0.05, colour)
    top = cloth + block(1.1, 0.08, 0.1, GOLD) + gem(0.22, 0.55, GOLD).scale(1, 1, 0.3).at(0, -0.6, 0.02)
    return cylinder(0.06, 3.1, IRON, sides=5) + top.at(0, 2.8, 0.08) + gem(0.1, 0.3, GOLD).at(y=3.2)


def campfire():
    stones = sum(ball((0.19, 0.14, 0.19), "#8d8782", 5, 3).at(x, 0.08, z) for x, z in ring_of(8, 0.55))
    return stones.speckle() + limb((0.45, 0.06, 0), (0, 0.25, 0), 0.08, colour=BARK, sides=4).around(4) + flame()


def hearth(stone, fire=FIRE):
    """The fire that every town keeps burning."""
    basin = lathe([(1.5, 0), (1.5, 0.16), (1.15, 0.16), (1.2, 0.5), (0.9, 0.5), (0.85, 0.3)], stone, 10).speckle()
    logs = limb((0.75, 0.36, 0), (0, 0.7, 0), 0.13, colour=BARK, sides=5).around(5)
    return basin + cylinder(0.88, 0.34, darker(fire, 0.3), sides=10).glow() + logs + flame(fire).scale(1.7, 1.5, 1.7).at(y=0.35)


def fountain(stone, water="#5fd0ee"):
    basin = lathe([(1.5, 0), (1.55, 0.48), (1.3, 0.48), (1.28, 0.2)], stone, 10).speckle(0.04)
    bowl = lathe([(0.3, 0.2), (0.18, 0.85), (0.68, 1.1)], stone, 8)
    pools = cylinder(1.3, 0.36, water, sides=10) + cylinder(0.58, 0.03, water).at(y=1.1) + gem(0.18, 0.6, lighter(water, 0.5)).at(y=1.3)
    return basin + bowl + pools.glow(0.3).ripple()


def cauldron(brew="#8cf05a"):
    pot = lathe([(0.6, 0.15), (1.05, 0.55), (0.9, 1.05), (1.02, 1.15), (0.8, 1.15), (0.78, 0.9)], IRON, 9)
    bubbles = sum(dome(0.16, 0.16, lighter(brew), 5, 2).at(x, 1.02, z) for x, z in ring_of(3, 0.4))
    return pot + (cylinder(0.8, 0.05, brew, sides=9).at(y=0.98) + bubbles).glow().ripple() + flame().scale(0.6).at(0.95).around(5)


def forge(stone):
    stack = block(3.6, 2.3, 2.8, stone, taper=0.85) + block(2.0, 2.6, 1.8, darker(stone, 0.1), 2.3, 0.6) + block(3.3, 0.25, 2.6, IRON, 2.2)
    mouth = slab([(-0.8, 0.3), (0.8, 0.3), (0.8, 1.2), (0, 1.7), (-0.8, 1.2)], 0.4, FIRE).glow().ripple().at(z=1.25)
    anvil = block(0.45, 0.5, 0.4, IRON, taper=0.6) + box(1.1, 0.28, 0.45, lighter(IRON)).at(y=0.62)
    return stack.speckle() + mouth + flame().scale(1.6).at(y=4.8) + anvil.at(1.5, 0, 2.0)


def tent(colour):
    cloth = slab([(-1.25, 0), (1.25, 0), (0, 1.6)], 2.0, colour) + slab([(-1.28, 0), (1.28, 0), (0, 1.65)], 0.45, CANVAS)
    opening = face([(-0.5, 0, 1.01), (0.5, 0, 1.01), (0, 1.2, 1.01)], "#33262b", (0, 0, 1))
    return cloth + opening + limb((0, 1.62, -1.2), (0, 1.62, 1.2), 0.05, colour=BARK, sides=4)


def haystack():
    return lathe([(0.7, 0), (0.75, 0.45), (0.45, 0.95), (0, 1.2)], "#e6bd4e", 7).speckle(0.08) + torus(0.72, 0.05, BARK, 7).at(y=0.45)


def windmill(wall, roof):
    tower = cylinder(1.15, 2.6, wall, 0.8).speckle(0.03) + cone(1.1, 1.0, roof, 8).at(y=2.6) + door().scale(0.7).at(z=1.02)
    sail = block(0.08, 1.6, 0.08, BARK) + block(0.46, 1.15, 0.04, CANVAS, 0.42).at(0.26)
    return tower + (sum(sail.turn(z=25 + 90 * i) for i in range(4)) + ball(0.16, BARK, 5, 3)).turn(x=-8).at(0, 2.45, 1.15)


def lighthouse():
    tower = sum(cylinder(1.7 - 0.16 * i, 1.1, ("#f5f0e6", "#d8453c")[i % 2], 1.54 - 0.16 * i, 10).at(y=1.1 * i) for i in range(4))
    top = cylinder(1.45, 0.2, IRON, sides=10) + cylinder(0.75, 1.0, LAMPLIGHT).glow() + cone(1.15, 0.9, "#d8453c", 8).at(y=1.0)
    return tower + top.at(y=4.4) + door().at(z=1.58)


def wreck():
    def rib(z, width, height):
        return [(-width, height, z), (-width * 0.7, 0.1, z), (width * 0.7, 0.1, z), (width, height, z)]

    ribs = [rib(-1.9, 0.6, 1.1), rib(-0.8, 1.0, 0.85), rib(0.8, 0.95, 0.9), rib(2.3, 0.02, 1.35)]
    hull = sum(face([a[i], a[i + 1], b[i + 1], b[i]], BARK if i == 1 else WOOD) for a, b in zip(ribs, ribs[1:]) for i in range(3))
    hull = (hull + face(ribs[0], WOOD)).two_sided().speckle(0.1) + sum(block(1.8, 0.08, 0.3, "#c99a5b", 0.65).at(z=z) for z in (-0.8, 0.7))
    sail = slab([(0, 2.3), (1.1, 2.1), (0.8, 1.6), (1.0, 1.2), (0, 1.1)], 0.04, CANVAS).turn(y=90)
    return (hull + cylinder(0.09, 2.5, BARK, sides=5) + sail).turn(z=12)


def barricade():
    stake = limb((0, 0, -0.45), (0, 1.0, 0.45), 0.1, 0.03, WOOD, 4)
    crossed = stake + stake.turn(y=180)
    return sum(crossed.at(x) for x in (-0.6, 0, 0.6)) + limb((-0.95, 0.5, 0), (0.95, 0.5, 0), 0.1, colour=BARK, sides=5)


def mine_cart(ore):
    rails = block(0.08, 0.1, 3.6, IRON).at(0.4).pair() + sum(block(1.2, 0.06, 0.22, BARK).at(z=0.65 * i) for i in range(-2, 3))
    wheels = sum(cylinder(0.2, 0.1, IRON, sides=6).turn(z=90).at(0.5, 0.28, z) for z in (-0.35, 0.35)).pair()
    return rails + wheels + block(0.8, 0.6, 1.1, "#8a5a44", 0.3, 1.25) + ore.scale(0.7).at(y=0.7)


def column(stone, height=3.0, cap=None):
    shaft = block(0.95, 0.25, 0.95, darker(stone, 0.1)) + cylinder(0.36, height, stone, 0.31).speckle(0.05)
    top = block(0.7, 0.28, 0.7, stone, height, 1.3) if height > 2 else cone(0.31, 0.2, stone, 8).turn(x=12).at(y=height - 0.03)
    return capped(shaft + top, cap, 0.95)


def broken_wall(stone, cap=None):
    courses = ((-0.8, 0), (0, 0), (0.8, 0), (-0.4, 1), (0.4, 1), (-0.6, 2))
    wall = sum(block(0.76, 0.37, 0.55, darker(stone, 0.07 * (i % 3)), 0.38 * row).at(x) for i, (x, row) in enumerate(courses))
    return capped(wall.rough(0.03), cap)


def arch(stone, cap=None):
    return column(stone, 2.3).at(1.1).pair() + capped(box(3.2, 0.45, 0.85, stone, 0.07).at(y=2.8), cap)


def _runes(colour, heights, depth):
    return sum(gem(0.13, 0.34, colour).scale(1, 1, 0.4).at(0, y, depth - 0.05 * y) for y in heights).glow().around(4)


def obelisk(stone, rune):
    shaft = block(1.3, 0.3, 1.3, darker(stone, 0.12)) + block(0.8, 2.5, 0.8, stone, 0.3, 0.66)
    return shaft + cone(0.38, 0.5, rune, 4).glow(0.6).at(y=2.8) + _runes(rune, (0.9, 1.45, 2.0), 0.41)


def rune_stone(stone, rune):
    return box(0.7, 1.4, 0.7, stone, 0.12, 0.7).rough(0.03).at(y=0.62).speckle() + _runes(rune, (0.75,), 0.33)


def altar(stone, rune):
    steps = cylinder(1.3, 0.22, darker(stone, 0.1)) + cylinder(0.9, 0.5, stone)
    return steps + gem(0.45, 1.3, rune, 5).speckle(0.15).glow(0.85).at(y=1.4) + torus(0.75, 0.04, rune).glow().at(y=1.3)


def grave(stone):
    headstone = slab([(-0.35, 0), (0.35, 0), (0.35, 0.7), (0.18, 0.92), (-0.18, 0.92), (-0.35, 0.7)], 0.18, stone)
    mark = block(0.07, 0.42, 0.2, darker(stone, 0.4), 0.32) + block(0.28, 0.07, 0.2, darker(stone, 0.4), 0.56)
    return (headstone + mark).turn(x=-8, z=4).at(z=-0.4) + dome(0.42, 0.16, darker(stone, 0.45), 6, 2).scale(1, 1, 1.5).at(z=0.2)


def totem(eyes):
    pole = cylinder(0.13, 1.2, darker(BARK), sides=5) + limb((-0.5, 0.8, 0), (0.5, 0.85, 0), 0.05, colour=BARK, sides=4)
    return pole + skull().scale(0.45).at(y=1.1) + flame(eyes).scale(0.35).at(0.48, 0.85).pair()


def flagstone(colour):
    return face([(x, 0, z) for x, z in ring_of(6, 0.5)], colour, UP).bend(lambda p: (p[0] + 0.2 * p[2] * p[0], 0, p[2] * 0.9))

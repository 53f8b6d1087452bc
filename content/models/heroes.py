"""Heroes: the two bodies, the costume bodies, weapons and wings. docs/art.md lists their parts and slots."""
from figures import clothes, heads, weapons
from figures.hats import HATS
from figures.kit import GOLD, WHITE, Rig, feathered_wing, leathery_wing, oval, sheet
from shapes import Model, darker, gem, torus
from wardrobe import COSTUMES, FEMALE, LINES

GENDERS = (0, 1)
ANIMATOR = "hero_warrior"


def _add_head(rig, genders, cover, shown):
    rig.model.slot("hair", "#a8683c")
    rig.add("head", heads.bare_head())
    for gender in genders:
        for code in range(heads.STYLES):
            rig.add("head", heads.hair(gender, code, cover), part=f"hair/{gender}_{code}")
            rig.add("head", heads.features(gender, code), part=f"head/{gender}_{code}")
    rig.model.show(f"hair/{shown}_0", f"head/{shown}_0")


def body(gender):
    rig = clothes.person(f"Hero_{gender}", ANIMATOR)
    _add_head(rig, [gender], "none", gender)
    for look in range(clothes.ARMOUR_LOOKS):
        worn = {
            "top": clothes.armour_top(gender, look),
            "pants": clothes.armour_pants(look),
            "gloves": clothes.armour_gloves(look),
            "shoes": clothes.armour_shoes(look),
        }
        for group, garment in worn.items():
            rig.wear(garment, f"{group}/{look}")
    for group in worn:
        rig.model.slot(group, "#3f8fd8")
        rig.model.show(f"{group}/0")
    return rig.model


def costume(row):
    main, second, trim = row.colors
    gender = int(row.gender == FEMALE)
    make_hat, cover = HATS[row.headwear]
    rig = clothes.person(f"Costume_{row.id}", ANIMATOR)
    rig.model.portrait = None
    _add_head(rig, GENDERS, cover, gender)
    rig.add("head", make_hat(*row.colors))
    rig.wear(clothes.outfit(row.outfit, gender, *row.colors))
    cape = main if row.headwear == "hood" else second if row.outfit == "robe" else darker(trim, 0.15)
    colour = {"cape": cape, "scarf": trim, "tail": main}.get(row.accessory, second)
    rig.wear(clothes.accessory(row.accessory, colour, trim))
    return rig.model


def weapon(name, shape):
    model = Model(name, shadow=0)
    model.slot("line", LINES[0][2])
    model.add(weapons.gripped(shape))
    return model


def _fairy_wing():
    def lobe(length, width, angle):
        outer = sheet(oval(0, length, width, length), WHITE).gradient("#e8fff8", "#40d8d0")
        return (outer + gem(width * 0.45, length * 0.6, "#fff8b0").scale(1, 1, 0.3).at(y=length * 1.4)).turn(z=angle)

    return (lobe(0.5, 0.23, -52) + lobe(0.33, 0.17, -118).at(z=-0.02)).glow(0.7)


def _tiered_wing(span, colour, tips, tiers):
    return sum(
        feathered_wing(span * (1 - 0.24 * tier), colour, tips).turn(z=-42 * tier + 6).at(z=-0.05 * tier)
        for tier in range(tiers)
    ).glow(0.55)


def wings():
    shapes = [
        feathered_wing(1.0, WHITE, "#cfe4f8").glow(0.35),
        _fairy_wing(),
        leathery_wing(1.15, "#8848c8", "#3c2858").turn(z=16),
        _tiered_wing(1.25, "#ffd848", "#f03820", 1),
        _tiered_wing(1.3, WHITE, "#58b8ff", 2),
        _tiered_wing(1.35, WHITE, GOLD, 3),
    ]
    for code, shape in enumerate(shapes, 1):
        rig = Rig(f"Wing_{code}", animator="wing", shadow=0)
        rig.joints("wing", (0.06, 0, 0), shape.turn(z=-14).turn(x=-12, y=4).at(0.14, -0.04, -0.06), on="root")
        if code == len(shapes):
            rig.add("root", torus(0.56, 0.03, GOLD, 14).turn(x=80).at(0, 0.56, -0.36).glow())
        yield rig.model


def models():
    yield from map(body, GENDERS)
    yield from map(costume, COSTUMES)
    yield from wings()
    for name, make in (
        ("Katana", weapons.katana),
        ("Dagger", weapons.dagger),
        ("Staff", weapons.staff),
        ("Bow", weapons.bow),
    ):
        yield from (weapon(f"{name}_{rank}", make(rank)) for rank in range(weapons.RANKS))

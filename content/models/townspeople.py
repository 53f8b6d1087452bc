"""The NPCs: the heroes' body, dressed and equipped for a trade."""
from typing import NamedTuple

from bestiary import MALE, NPCS
from figures import clothes, heads, weapons
from figures.hats import HATS
from figures.kit import GOLD, IRON, IVORY, LEATHER, STEEL, WOOD, bead, blob, horn
from shapes import ball, box, cone, darker, gem, limb, torus

SKINS = ["#ffd9b8", "#f8d0a8", "#f0bc90", "#d89c6c", "#f0d8c0", "#ffe4d0", "#f8ccb0", "#e8ac80", "#ffe0c4", "#f0dcd8"]


def _shaft(top, bottom=-0.2):
    return limb((0, bottom, 0), (0, top, 0), 0.03, 0.036, WOOD, 5)


def _lantern():
    cage = cone(0.13, 0.1, GOLD).at(y=0.1) + ball((0.09, 0.12, 0.09), "#fff0a0", 6, 3).glow()
    return _shaft(0.85, -0.6) + torus(0.17, 0.025, GOLD, 8).turn(x=90).at(y=1.02) + cage.at(y=1)


# Upright, with the grip at the origin.
TOOLS = {
    "cane": lambda: _shaft(0.6, -0.6) + blob(0.09, (0, 0.64, 0), darker(WOOD), 6, 4),
    "hammer": lambda: _shaft(0.5) + box(0.34, 0.2, 0.2, IRON).at(y=0.5),
    "purse": lambda: blob(0.14, (0, -0.16, 0.04), "#d8b068", 6, 4) + gem(0.06, 0.1, GOLD).at(0, -0.14, 0.18),
    "crook": lambda: weapons.staff(0).slot(None),
    "pick": lambda: _shaft(0.62) + horn([(0, 0.6, 0), (0.2, 0.58, 0), (0.36, 0.46, 0)], 0.07, STEEL, 4).pair(),
    "flask": lambda: ball(0.12, "#80f0a0", 6, 4).at(0, 0.14, 0.04).glow(0.8)
    + limb((0, 0.22, 0.04), (0, 0.36, 0.04), 0.04, None, IVORY, 5),
    "bow": lambda: weapons.bow(1).slot(None),
    "spyglass": lambda: limb((0, -0.1, 0), (0, 0.2, 0), 0.04, None, LEATHER)
    + limb((0, 0.2, 0), (0, 0.42, 0), 0.055, 0.07, GOLD),
    "book": lambda: (box(0.09, 0.34, 0.27, "#a83848", 0) + box(0.06, 0.31, 0.27, IVORY, 0).at(0, 0.02, 0.012))
    .turn(y=50)
    .at(0, 0.14, 0.06),
    "sceptre": lambda: limb((0, -0.15, 0), (0, 0.45, 0), 0.03, None, GOLD, 5)
    + bead(0.09, (0, 0.5, 0), "#e84868").glow(0.6),
    "spear": lambda: _shaft(1.15, -0.6) + gem(0.09, 0.42, STEEL, 4, 0.3).at(y=1.3),
    "lantern": _lantern,
}


class Trade(NamedTuple):
    outfits: tuple  # Of a man and of a woman, and so are the hats.
    hats: tuple
    tool: str
    extra: str = "none"
    whiskers: float = -1  # A man's beard length; 0 is a moustache alone.


TRADES = {
    "elder": Trade(("robe", "robe"), ("none", "none"), "cane", whiskers=0.42),
    "smith": Trade(("tunic", "tunic"), ("goggles", "goggles"), "hammer", "apron", 0.16),
    "merchant": Trade(("robe", "dress"), ("turban", "bandana"), "purse", "backpack", 0),
    "farmer": Trade(("tunic", "dress"), ("straw_hat", "straw_hat"), "crook", "scarf"),
    "priest": Trade(("robe", "robe"), ("halo", "halo"), "lantern", "cape"),
    "worker": Trade(("tunic", "tunic"), ("bandana", "miners_helmet"), "pick", whiskers=0.1),
    "witch": Trade(("robe", "robe"), ("witch_hat", "witch_hat"), "flask"),
    "ranger": Trade(("tunic", "tunic"), ("hood", "feathered_cap"), "bow", "cape"),
    "captain": Trade(("coat", "coat"), ("tricorn", "tricorn"), "spyglass", whiskers=0),
    "noble": Trade(("coat", "dress"), ("crown", "crown"), "sceptre", "cape", 0),
    "scholar": Trade(("coat", "robe"), ("scholars_cap", "scholars_cap"), "book"),
    "guard": Trade(("plate", "plate"), ("helmet", "none"), "spear", "cape"),
}
# The friendlier of each gender's faces.
FACES = ((0, 2, 4), (0, 2, 4, 5))


def townsperson(npc):
    trade, skin = TRADES[npc.role], SKINS[npc.theme]
    cloth, second, hair = npc.look.colours
    make_hat, cover = HATS[trade.hats[npc.gender]]
    rig = clothes.person(npc.model, "npc")
    rig.model.slot("hair", hair)

    faces, variety = FACES[npc.gender], npc.id + npc.theme
    elderly = npc.role == "elder"
    features = heads.kindly_features() if elderly else heads.features(npc.gender, faces[variety % len(faces)])
    rig.add(
        "head", heads.bare_head(skin), features, heads.hair(npc.gender, 4 if elderly else variety % heads.STYLES, cover)
    )
    rig.add("head", make_hat(cloth, darker(cloth, 0.4) if npc.role == "captain" else second, second))
    if npc.gender == MALE and trade.whiskers >= 0:
        rig.add("head", heads.beard(trade.whiskers) if trade.whiskers else heads.moustache())

    rig.wear(
        clothes.outfit(
            trade.outfits[npc.gender],
            npc.gender,
            cloth,
            second,
            GOLD if npc.role == "noble" else darker(second, 0.15),
            skin,
        )
    )
    rig.wear(
        clothes.accessory(trade.extra, LEATHER if trade.extra in ("apron", "backpack") else darker(cloth, 0.2), second)
    )
    rig.add("hand_r", TOOLS[trade.tool]().turn(z=-14).at(clothes.HAND[0] + 0.04, clothes.HAND[1], 0.06))
    return rig.model


def models():
    return map(townsperson, NPCS)

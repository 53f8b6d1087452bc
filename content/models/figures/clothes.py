"""The body that heroes and townspeople share, and its garments. A garment maps joints to shapes."""
from figures.heads import SKIN
from figures.kit import GOLD, IRON, IVORY, LEATHER, STEEL, WHITE, Rig, bead, blob, horn, spike
from shapes import Shape, box, darker, dome, face, gem, lathe, lighter, limb, slab, torus, tube

SHOULDER, ELBOW, HAND = (0.25, 0.94, 0), (0.32, 0.75, 0), (0.38, 0.57, 0)
HIP, ANKLE = (0.125, 0.52, 0), (0.135, 0.1, 0)
DEPTH = 0.8  # of the trunk, against its width
ARMOUR_LOOKS = 5


def person(name, animator, **options):
    rig = Rig(name, animator=animator, shadow=0.5, portrait=((0, 1.33, 0), 0.62), **options)
    rig.joint("hips", (0, 0.52, 0), on="root")
    rig.joint("body", (0, 0.55, 0), on="hips")
    rig.joint("head", (0, 1.03, 0))
    rig.joint("back", (0, 0.88, -0.22))
    rig.joint("cape", (0, 1, -0.18))
    rig.joints("arm", SHOULDER)
    rig.joints("hand", HAND, on="arm")
    rig.joints("leg", HIP, on="hips")
    return rig


def wrap(profile, colour):
    """Turned about the trunk."""
    return lathe(profile, colour).scale(1, 1, DEPTH)


def trunk(gender, colour, bulk=0.0):
    waist, chest = (0.205, 0.25) if gender else (0.245, 0.275)
    return wrap([(0.25 + bulk, 0.5), (waist + bulk, 0.66), (chest + bulk, 0.88), (0.15 + bulk, 1.05)], colour)


def skirt(hem, radius, colour, border):
    edge = radius - (radius - 0.25) * 0.06 / (0.62 - hem)
    return wrap([(radius, hem), (edge, hem + 0.06)], border) + wrap([(edge, hem + 0.06), (0.25, 0.62)], colour)


def belt(colour=LEATHER, buckle=GOLD):
    return wrap([(0.28, 0.57), (0.27, 0.66)], colour) + box(0.12, 0.11, 0.04, buckle, 0).at(0, 0.615, 0.21)


def collar(colour, thickness=0.06):
    return torus(0.2, thickness, colour, 8).scale(1, 1, 0.9).at(y=1)


def sleeve(colour, cuff=None, width=0.085):
    """Short unless it has a cuff."""
    if cuff is None:
        return limb(SHOULDER, ELBOW, 0.09, 0.1, colour) + limb(ELBOW, HAND, 0.065, 0.06, SKIN)
    wrist = (0.355, 0.66, 0)
    return limb(SHOULDER, wrist, 0.09, width, colour) + limb(wrist, (0.368, 0.62, 0), width + 0.012, None, cuff)


def placket(colour, width=0.09):
    """A stripe down the chest."""
    return tube([(0, 0.64, 0.185), (0, 0.88, 0.205), (0, 1.02, 0.125)], (0.02, 0.02), colour, 4).scale(
        width / 0.028, 1, 1
    )


def pauldron(size, colour, rim):
    plate = dome(size, size * 0.85, colour, 6, 2) + lathe([(size * 1.1, -0.035), (size * 1.04, 0.015)], rim, 6)
    return plate.turn(z=-28).at(0.31, 0.92)


def cape(colour, lining, hem=0.22):
    top, bottom = [(0, 1.02, -0.2), (0.12, 1.02, -0.18), (0.25, 1, -0.1)], [
        (0, hem - 0.04, -0.4),
        (0.2, hem, -0.44),
        (0.42, hem + 0.04, -0.28),
    ]
    panels = [[top[i], top[i + 1], bottom[i + 1], bottom[i]] for i in range(2)]
    return sum(face(p, colour, (0, 0, -1)) + face(p, lining, (0, 0, 1)) for p in panels).pair()


def scarf(colour):
    tail = slab([(0, 1), (0.14, 1), (0.24, 0.56), (0.14, 0.62), (0.06, 0.54)], 0.03, colour)
    return {"body": collar(colour, 0.085), "cape": tail.bend(lambda p: (p[0], p[1], p[2] - 0.22 - (1 - p[1]) * 0.35))}


def apron(colour):
    bib = slab([(-0.11, 0.92), (0.11, 0.92), (0.13, 0.62), (-0.13, 0.62)], 0.03, colour).at(z=0.215)
    lap = (
        slab([(-0.15, 0), (0.15, 0), (0.2, -0.3), (0, -0.34), (-0.2, -0.3)], 0.03, colour).turn(x=-20).at(0, 0.63, 0.23)
    )
    return {"body": bib + lap}


def backpack(colour, roll):
    return {
        "body": box(0.46, 0.46, 0.28, colour).at(0, 0.76, -0.33)
        + limb((-0.3, 1.04, -0.42), (0.3, 1.04, -0.42), 0.1, None, roll)
    }


def tail(colour, tip):
    path = [(0, 0.55, -0.15), (0, 0.42, -0.42), (0.08, 0.55, -0.66), (0.12, 0.84, -0.7)]
    return {"hips": tube(path, [0.08, 0.08, 0.07, 0.05], colour, 5) + bead(0.08, path[-1], tip)}


def trousers(colour, width=0.1):
    return {"leg": limb(HIP, ANKLE, 0.118, width - 0.03, colour), "hips": wrap([(0.2, 0.42), (0.25, 0.54)], colour)}


def boots(colour, cuff=None, height=0.24):
    boot = blob((0.105, 0.08, 0.16), (0.135, 0.075, 0.045), colour, 6, 4)
    if cuff:
        boot += limb(ANKLE, (0.132, height, 0), 0.1, 0.115, colour) + limb(
            (0.132, height - 0.04, 0), (0.131, height + 0.025, 0), 0.125, 0.135, cuff
        )
    return {"leg": boot}


def hands(colour=SKIN, cuff=None, size=0.085):
    pieces = {"hand": blob(size, HAND, colour, 6, 4)}
    if cuff:
        pieces["arm"] = limb((0.368, 0.61, 0), (0.33, 0.73, 0), size, size + 0.035, cuff)
    return pieces


def together(*garments):
    merged = {}
    for garment in garments:
        for joint, shape in garment.items():
            merged[joint] = merged.get(joint, Shape()) + shape
    return merged


def armour_top(gender, look):
    """What is painted white or grey here takes the colour of the slot "top"."""
    hem, width = (0.34, 0.38) if gender else (0.42, 0.32)
    dyed_trunk = trunk(gender, WHITE).slot("top")
    dyed_skirt = wrap([(width, hem), (0.25, 0.62)], "#e0e0e0").slot("top")
    if look == 0:
        return {
            "body": trunk(gender, "#eadfc6") + wrap([(0.28, 0.47), (0.25, 0.6)], "#eadfc6") + placket("#c4b08c", 0.04),
            "arm": sleeve("#eadfc6"),
        }
    border = wrap(
        [(width + 0.02, hem - 0.03), (width - 0.005, hem + 0.03)],
        IVORY if look == 1 else GOLD if look == 4 else LEATHER,
    )
    if look == 1:
        sleeves = limb(SHOULDER, HAND, 0.1, 0.065, WHITE).slot("top")
        return {
            "body": dyed_trunk + dyed_skirt + border + belt() + collar(IVORY) + placket(IVORY, 0.06),
            "arm": sleeves,
        }
    sleeves = limb(SHOULDER, HAND, 0.09, 0.07, "#c8c8c8").slot("top")
    lower = dyed_skirt + border
    if look == 2:
        strap = limb((-0.2, 0.66, 0.17), (0.17, 0.97, 0.2), 0.04, None, darker(LEATHER), 4)
        jerkin = {
            "body": trunk(gender, "#a46a3c", 0.01)
            + lower
            + belt(darker(LEATHER), STEEL)
            + strap
            + pauldron(0.135, "#a46a3c", darker(LEATHER)).pair(),
            "arm": sleeves,
        }
        return together(jerkin, {joint: shape.slot("top") for joint, shape in scarf(WHITE).items()})
    if look == 3:
        body = trunk(gender, STEEL, 0.025) + lower + belt() + collar(IRON) + placket(WHITE, 0.16).at(z=0.02).slot("top")
        return {
            "body": body + pauldron(0.18, STEEL, IRON).pair(),
            "arm": sleeves,
            "cape": cape(WHITE, "#909090", 0.55).slot("top"),
        }
    jewel = gem(0.1, 0.24, GOLD).at(0, 0.83, 0.19) + gem(0.06, 0.14, "#70f0ff").at(0, 0.83, 0.25).glow()
    crest = horn([(0.36, 0.98, 0), (0.56, 1.02, 0), (0.68, 1.2, -0.03)], 0.07, GOLD, 4)
    plates = pauldron(0.19, WHITE, WHITE).slot("top") + torus(0.2, 0.035, GOLD, 6).turn(z=-28).at(0.31, 0.92)
    return {
        "body": trunk(gender, IVORY, 0.03).glow(0.2)
        + lower
        + belt(GOLD, WHITE)
        + collar(GOLD, 0.07)
        + jewel
        + (plates + crest).pair(),
        "arm": limb(SHOULDER, HAND, 0.09, 0.07, STEEL),
        "cape": cape("#d0d0d0", "#707070").slot("top"),
    }


def armour_pants(look):
    if look == 0:
        return {
            "leg": limb(HIP, ANKLE, 0.1, 0.07, SKIN) + limb(HIP, (0.13, 0.32, 0), 0.125, 0.125, "#8c7a68"),
            "hips": trousers("#8c7a68")["hips"],
        }
    cloth = {joint: shape.slot("pants") for joint, shape in trousers("#787484").items()}
    knee = (0.13, 0.33, 0.08)
    guards = [
        Shape(),
        bead((0.08, 0.07, 0.05), knee, LEATHER),
        bead((0.1, 0.09, 0.07), knee, STEEL),
        bead((0.1, 0.09, 0.07), knee, GOLD) + spike(knee, (0.14, 0.44, 0.22), 0.05, GOLD),
    ]
    return together(cloth, {"leg": guards[look - 1]})


_MATERIALS = [None, "#a87848", LEATHER, STEEL, GOLD]


def armour_gloves(look):
    if look == 0:
        return hands()
    glove = hands(_MATERIALS[look], WHITE, 0.08 + 0.008 * look)
    glove["arm"] = glove["arm"].slot("gloves")
    if look == 4:
        glove["arm"] += spike((0.42, 0.68, 0), (0.53, 0.84, -0.04), 0.05, GOLD)
    return glove


def armour_shoes(look):
    if look == 0:
        return boots("#a8845c")
    height = 0.16 + 0.025 * look
    boot = boots(_MATERIALS[look])["leg"] + limb(ANKLE, (0.132, height, 0), 0.1, 0.115, _MATERIALS[look])
    boot += limb((0.132, height - 0.04, 0), (0.131, height + 0.025, 0), 0.125, 0.135, WHITE).slot("shoes")
    if look == 4:
        boot += spike((0.22, 0.16, -0.02), (0.33, 0.34, -0.14), 0.06, WHITE, 3)
    return {"leg": boot}


def outfit(kind, gender, main, second, trim, skin=SKIN):
    """A whole suit of clothes, with hands and feet."""
    chest = trunk(gender, main)
    buttons = sum(gem(0.028, 0.056, trim).at(0.085, y, 0.215).pair() for y in (0.74, 0.86))
    if kind == "tunic":
        top = {"body": chest + skirt(0.42, 0.32, main, trim) + belt(darker(second), trim), "arm": sleeve(main, second)}
        return together(top, trousers(second), boots(LEATHER, darker(LEATHER)), hands(skin))
    if kind == "dress":
        top = {
            "body": chest
            + skirt(0.24, 0.5, main, second)
            + belt(trim, second)
            + collar(second)
            + placket(second, 0.13),
            "arm": sleeve(main) + blob(0.125, (0.28, 0.9, 0), second, 6, 4),
        }
        return together(top, trousers(second), boots(darker(trim)), hands(skin))
    if kind == "robe":
        mantle = wrap([(0.37, 0.84), (0.2, 1.05)], second)
        top = {
            "body": chest
            + skirt(0.12, 0.42, main, trim)
            + belt(second, trim)
            + mantle
            + gem(0.06, 0.13, trim).at(0, 0.9, 0.26),
            "arm": sleeve(main, trim, 0.135),
        }
        return together(top, boots(darker(second)), hands(skin))
    if kind == "suit":
        tie = spike((0.1, 0.96, 0.21), (-0.01, 0.96, 0.21), 0.06, trim).pair()
        top = {"body": chest + skirt(0.44, 0.3, main, main) + placket(second, 0.15) + tie, "arm": sleeve(main, second)}
        return together(top, trousers(main), boots(darker(main)), hands(second))
    if kind == "coat":
        top = {
            "body": chest
            + skirt(0.3, 0.38, main, trim)
            + belt(second, trim)
            + collar(second)
            + placket(second)
            + buttons,
            "arm": sleeve(main, trim, 0.1) + pauldron(0.11, trim, trim),
        }
        return together(top, trousers(second), boots(darker(second), second), hands(skin))
    if kind == "plate":
        jewel = gem(0.08, 0.2, trim).at(0, 0.83, 0.22).glow(0.7)
        shoulder = pauldron(0.19, main, trim) + spike((0.4, 0.98, 0), (0.66, 1.16, 0), 0.07, trim)
        top = {
            "body": trunk(gender, main, 0.03)
            + skirt(0.38, 0.36, second, trim)
            + belt(second, trim)
            + collar(second)
            + jewel
            + shoulder.pair(),
            "arm": limb(SHOULDER, HAND, 0.09, 0.07, second),
        }
        return together(top, trousers(second), boots(main, trim), hands(main, main, 0.1))
    if kind == "hanbok":
        ribbon = spike((0.05, 0.56, 0.32), (0.03, 0.86, 0.22), 0.05, trim) + bead(
            (0.08, 0.04, 0.04), (0.04, 0.85, 0.22), trim
        )
        gown = wrap([(0.42, 0.1), (0.44, 0.3), (0.27, 0.76)], second)
        return together(
            {
                "body": trunk(gender, main, 0.02) + gown + collar(WHITE, 0.045) + ribbon,
                "arm": sleeve(main, trim, 0.125),
            },
            boots(WHITE),
            hands(skin),
        )
    if kind == "onesie":
        top = {
            "body": blob((0.33, 0.35, 0.28), (0, 0.7, 0), main) + blob((0.2, 0.22, 0.1), (0, 0.68, 0.21), second, 6, 4),
            "arm": sleeve(main, main, 0.1),
        }
        return together(top, trousers(main, 0.14), boots(lighter(second)), hands(second, size=0.105))
    raise ValueError(f"no outfit is called {kind}")


def accessory(kind, colour, second):
    """`kind` is cape, scarf, apron, backpack, tail or none."""
    makers = {
        "none": dict,
        "cape": lambda: {"cape": cape(colour, darker(colour, 0.4))},
        "scarf": lambda: scarf(colour),
        "apron": lambda: apron(colour),
        "backpack": lambda: backpack(colour, second),
        "tail": lambda: tail(colour, second),
    }
    return makers[kind]()

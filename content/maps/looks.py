"""How each theme looks: its ground, its edge, its light and what grows there."""

from dataclasses import dataclass
from functools import cache

import buildings as built
import nature
from nature import SNOW

NIGHT = True


@dataclass
class Air:
    light: str
    intensity: float
    ambient: str
    sky: str
    fog: str
    night: bool = False
    fog_start: float = 20
    fog_end: float = 62
    fogged: bool = True
    # 4 clears the camera to black; any other value to the sky.
    flags: int = 1


@dataclass
class Look:
    air: Air
    ground: tuple  # The shaded, the common and the bright colour.
    road: str
    stone: str  # Of rocks and cliffs.
    masonry: str
    liquid: str
    accent: str  # Of runes, flames and crystals.
    edge: str  # A key of terrain.EDGES.
    tall: list
    bushes: list
    litter: list  # Low enough to walk through.
    house: object
    wall: str
    roofs: tuple
    cap: str = None  # Moss or snow on top of stones.
    paved: bool = False
    liquid_glow: float = 0.15
    sea: str = None  # What surrounds the land, where that is not `liquid`.
    scraps: int = 1  # How many of the first entries of `litter` also lie about singly.


def _meadow():
    grass = "#69b043"
    return Look(
        Air("#fff1d2", 0.97, "#a8aec0", "#5aa9f0", "#cfe8f2"), ("#55983f", "#74b048", "#98c256"), "#d9b77c",
        "#9c9a94", "#bdb7a8", "#4cb4e0", "#7fd8ff", "hills",
        [nature.leafy_tree("#58b03e"), nature.leafy_tree("#7cc242", fruit="#e8483a", seed=2), nature.leafy_tree("#3f9a48", seed=4)],
        [nature.bush("#4fa63e"), nature.bush("#68b843", "#fff2f2"), nature.rock("#a3a19b")],
        [nature.tuft(grass), nature.tuft("#8cc850"), nature.flowers("#ffffff"), nature.flowers("#ffe14a"), nature.flowers("#ff9cc2")],
        built.cottage, "#f3e4c2", ("#cf5540", "#4a7fb8", "#dd9440"), scraps=2)


def _forest():
    moss = "#5d9a45"
    return Look(
        Air("#fff0cc", 1.05, "#a0acb0", "#4f9c9a", "#6fa58c", fog_start=16, fog_end=52), ("#38704a", "#52884e", "#80a056"), "#ab8858",
        "#7b8580", "#98a094", "#3aa6a8", "#c6ff7a", "hills",
        [nature.pine("#2a7a4c"), nature.pine("#3c8f4a"), nature.leafy_tree("#2f8a4a", seed=1), nature.leafy_tree("#e09a35", seed=3)],
        [nature.bush("#2f8546", "#e8483a"), nature.rock("#87908a", moss), nature.stump(), nature.bush("#4c9c44")],
        [nature.tuft("#4f9a4a"), nature.fern("#5cb552"), nature.toadstools("#e2483d"), nature.flowers("#9db8ff"), nature.fern("#8abf48")],
        built.round_hut, "#d9bd8c", ("#a8582e", "#5f9440", "#c2782f"), cap=moss, scraps=2)


def _coast():
    return Look(
        Air("#fff6e0", 0.96, "#a8b2c4", "#38a8f5", "#bfeaf5"), ("#d4b57c", "#e4cb94", "#efdcae"), "#bf9a66",
        "#9aa3a8", "#d5cdbb", "#2cc0d4", "#62f0e0", "shore",
        [nature.palm(), nature.palm("#6cc244")],
        [nature.rock("#98a3aa"), nature.coral("#ff7d86"), nature.bush("#49b35a", "#ff6a7a"), nature.fern("#43b04e").scale(1.7)],
        [nature.tuft("#9cc25a"), nature.shell("#ffd2d0"), nature.starfish("#ff7f50"), nature.pebbles("#b9bcb8"), nature.shell("#ffffff")],
        built.cottage, "#fbf6ea", ("#2f86c8", "#28a8a4", "#e2704a"), scraps=3)


def _desert():
    return Look(
        Air("#fff0d4", 0.97, "#aaa6b8", "#58a6dc", "#f5cf98"), ("#cc9656", "#deb068", "#ecc984"), "#b8845a",
        "#c06a42", "#e6c890", "#35b8c4", "#ffd24a", "cliffs",
        [nature.cactus(), nature.crag("#c46c44"), nature.cactus("#6aa84e"), nature.crag("#cf8450", seed=2)],
        [nature.rock("#c4744a"), nature.barrel_cactus(), nature.rock("#d69660", seed=3)],
        [nature.tuft("#a8923e"), nature.pebbles("#b8703f"), nature.barrel_cactus().scale(0.4), nature.old_bone(), nature.flowers("#ff7a5c", "#8a9440")],
        built.adobe, "#f0d6a4", ("#2aa6a8", "#d2553c", "#3d74c0"), scraps=2)


def _swamp():
    moss = "#6f8a3c"
    return Look(
        Air("#f4f8dc", 1.0, "#a4acb8", "#4b6660", "#6f8872", fog_start=13, fog_end=44), ("#3f5a4c", "#5c704c", "#84894e"), "#86704e",
        "#66706a", "#8a9488", "#3f7a66", "#a6f05a", "marsh",
        [nature.dead_tree("#4e4034", "#5f8040"), nature.dead_tree("#463a34"), nature.dead_tree("#4e4034", "#47705a")],
        [nature.bush("#4c6e3c"), nature.rock("#6c7670", moss), nature.mushroom("#9a55c8", 0.2)],
        [nature.tuft("#7f9444", 0.38), nature.stalks("#7f9444", "#6b4423", 0.6), nature.toadstools("#b868e8", 0.5), nature.fern("#5f8c48")],
        built.round_hut, "#94805c", ("#6a4c8c", "#87843e", "#3f7068"), cap=moss)


def _snow():
    return Look(
        Air("#fff6ec", 0.92, "#a6aec4", "#7fb0e8", "#d8e6f8", fog_start=17, fog_end=55), ("#b4c8e4", "#d4e0f0", "#eaf0f8"), "#a9b6d0",
        "#7686a4", "#9fb0cc", "#8ad4f2", "#7fdcff", "cliffs",
        [nature.pine("#2c6e62", SNOW), nature.pine("#3a7f78", SNOW), nature.pine("#27605e", SNOW).scale(0.85, 1.1, 0.85)],
        [nature.rock("#8190ac", SNOW), nature.bush("#3a7a68", "#e8483a", SNOW), nature.crystals("#8fdcff", 0.3)],
        [nature.tuft("#8a9c8c"), nature.pebbles("#8b9ab6"), nature.drift("#e2ecf8"), nature.flowers("#ff6a7a", "#4a7a68"), nature.crystals("#a8e4ff", 0.3).scale(0.3)],
        built.cottage, "#b07a4c", ("#eaf2fc", "#dce8f8", "#f4f8ff"), cap=SNOW, scraps=2)


def _cavern():
    cyan, violet = "#4fe0f0", "#c070ff"
    return Look(
        Air("#f0f0ff", 1.0, "#a8a8c8", "#120f2c", "#221c4c", NIGHT, 15, 46), ("#2a3450", "#38465f", "#3f6478"), "#6e7490",
        "#504c84", "#8884b8", "#35c8e8", cyan, "cliffs",
        [nature.spire("#5c5894"), nature.crystals(cyan).scale(2.7), nature.spire("#4c4c88"), nature.crystals(violet).scale(2.4)],
        [nature.rock("#625e9a"), nature.crystals(violet), nature.crystals(cyan), nature.rock("#54528c", seed=4)],
        [nature.pebbles("#7070a8"), nature.crystals(cyan, 0.8).scale(0.3), nature.toadstools("#62f0d0", 0.9), nature.crystals("#ff8ad8", 0.8).scale(0.28)],
        built.adobe, "#8f88b8", ("#c07838", "#3fb0c8", "#9860d8"), liquid_glow=0.6)


def _volcano():
    lava = "#ff6a1c"
    return Look(
        Air("#ffe8d0", 1.05, "#aca0ac", "#3a1518", "#6a2a20", NIGHT, 17, 52), ("#332e36", "#494248", "#665650"), "#87705e",
        "#453840", "#7c6c68", lava, "#ff9a30", "marsh",
        [nature.spire("#3c3038", "#b8482c"), nature.dead_tree("#2a2226"), nature.crag("#4c3e44")],
        [nature.rock("#54464c"), nature.crystals("#ff7a2a"), nature.rock("#40343c", seed=5), nature.vent("#4a3c3e", lava).scale(0.7)],
        [nature.pebbles("#74605a"), nature.crack(lava, 1), nature.crystals("#ffa040", 0.9).scale(0.24), nature.tuft("#8a5a3c"), nature.old_bone()],
        built.cottage, "#8c7c78", ("#a8382c", "#4c4858", "#b86a2c"), paved=True, liquid_glow=1.0)


def _sky():
    return Look(
        Air("#fff4e0", 0.95, "#aeb2cc", "#6cb4ff", "#e4ecff", fog_start=22, fog_end=70), ("#52ac98", "#74c29c", "#a4d6a0"), "#d4c8b4",
        "#b4a8c0", "#e8e2d8", "#7fd8ff", "#ffd866", "void",
        [nature.leafy_tree("#ffaed0", "#a88878"), nature.leafy_tree("#ffd980", "#a88878", seed=2), nature.leafy_tree("#ffc8e0", "#a88878", seed=5)],
        [nature.bush("#5cc49a", "#ffffff"), built.column("#f4f0e8", 0.8), nature.bush("#f8b0d0"), nature.rock("#d4d0e0")],
        [nature.tuft("#7cd4a8"), nature.flowers("#ffffff", "#4fb08a"), nature.flowers("#9cc4ff", "#4fb08a"), nature.flowers("#ffb4dc", "#4fb08a")],
        built.adobe, "#fbf8f0", ("#f0c24a", "#6aa8f0", "#f09ac0"), paved=True, sea="#9ccaff")


def _abyss():
    glow = "#f04ac8"
    return Look(
        Air("#fce8ff", 1.05, "#b0a4c0", "#0a0514", "#240f34", NIGHT, 15, 46), ("#24202e", "#37303f", "#533848"), "#686074",
        "#33264a", "#6c5c88", "#9a2ce0", glow, "void",
        [nature.spire("#2c2040", "#a83cc0"), nature.dead_tree("#1e1628", "#8c2868"), nature.crystals("#e0386c").scale(2.4)],
        [nature.rock("#4a3a64"), nature.crystals("#d83ca0"), built.column("#6c5c88", 0.9), nature.skull().scale(0.7)],
        [nature.tuft("#7c3c84"), nature.pebbles("#5c4a78"), nature.crack("#b040f0", 2), nature.flowers("#ff4a7c", "#4a2c5c"), nature.old_bone()],
        built.round_hut, "#7c6c94", ("#8c2850", "#40306c", "#6c2c8c"), paved=True, liquid_glow=0.9, sea="#1a0a2c", scraps=2)


_MAKERS = {"meadow": _meadow, "forest": _forest, "coast": _coast, "desert": _desert, "swamp": _swamp,
           "snow": _snow, "cavern": _cavern, "volcano": _volcano, "sky": _sky, "abyss": _abyss}


@cache
def look_of(theme):
    return _MAKERS[theme]()

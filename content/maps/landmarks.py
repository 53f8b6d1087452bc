"""What each field is named after: the props that stand on its knolls and lie on its ground."""

from dataclasses import dataclass, field

import buildings as built
import nature
from shapes import darker, lighter


@dataclass
class Landmark:
    centres: list = field(default_factory=list)  # One stands on each knoll, facing the camera.
    around: list = field(default_factory=list)  # These ring it.
    litter: list = field(default_factory=list)
    pond_share: float = 0.15


def landmark_of(name, look):
    stone, cap, accent = look.masonry, look.cap, look.accent
    match name:
        case "flowers":
            beds = [nature.flowers(colour) for colour in ("#ffe14a", "#ffffff", "#ff7a9c", "#b48cff")]
            return Landmark(look.tall, [nature.bush(look.ground[0], colour) for colour in ("#ffe14a", "#ff9cc2")], beds * 2)
        case "windmills":
            return Landmark([built.windmill(look.wall, roof) for roof in look.roofs], [built.haystack().scale(0.8), built.barrel()] + look.bushes)
        case "wheat":
            wheat = nature.stalks("#d9b548", "#f5d566", 0.62)
            return Landmark([built.haystack().scale(1.6), built.windmill(look.wall, look.roofs[0])], [built.haystack(), wheat.scale(1.5)], [wheat] * 12)
        case "pond":
            return Landmark(look.tall, look.bushes, pond_share=0.7)
        case "grove":
            return Landmark(look.tall, look.bushes + [look.tall[0].scale(0.55)])
        case "boulders":
            return Landmark([nature.crag(look.stone, cap, seed) for seed in (1, 2)], [nature.rock(look.stone, cap, seed) for seed in (1, 2)], [nature.pebbles(lighter(look.stone, 0.1))] * 2)
        case "mushrooms":
            glow = look.liquid_glow
            colours = ("#e2483d", "#f0a038") if glow < 0.5 and look.edge == "hills" else ("#b058e0", accent)
            return Landmark([nature.mushroom(c, glow).scale(2.9) for c in colours], [nature.mushroom(c, glow) for c in colours], [nature.toadstools(c, glow) for c in colours] * 2)
        case "logs":
            return Landmark([built.tent(look.roofs[1]), look.tall[0]], [nature.log_pile().scale(0.8), nature.stump()], [nature.stump().scale(0.45)])
        case "ruins":
            return Landmark([built.arch(stone, cap), built.column(stone, cap=cap)], [built.broken_wall(stone, cap).scale(0.8), built.column(stone, 0.9, cap)], [built.flagstone(stone).at(y=0.008).scale(1.5, 1, 1.5), nature.pebbles(stone)])
        case "stone_circle":
            return Landmark([built.altar(stone, accent)], [built.rune_stone(stone, accent)], [nature.crystals(accent, 0.8).scale(0.3)], 0)
        case "obelisks":
            return Landmark([built.obelisk(stone, accent)], [built.column(stone, 0.9), built.brazier(stone, accent), built.broken_wall(stone).scale(0.8)], [built.flagstone(stone).at(y=0.008).scale(1.5, 1, 1.5)])
        case "shells":
            shells = [nature.shell("#ffb8c0"), nature.shell("#fff2dc"), nature.starfish("#ff6a50")]
            return Landmark(look.tall, [shells[0].scale(2.8).turn(x=-35), look.bushes[0]], shells * 2, 0.3)
        case "wrecks":
            return Landmark([built.wreck().turn(y=70), look.tall[0]], [built.barrel(), built.crates()], [built.block(0.22, 0.05, 1.3, built.WOOD)])
        case "corals":
            corals = [nature.coral(colour) for colour in ("#ff7d86", "#b888f0", "#ffb04a")]
            return Landmark([coral.scale(2.4) for coral in corals], corals, [coral.scale(0.4) for coral in corals], 0.5)
        case "barricades":
            return Landmark([built.tent("#b83838"), built.banner("#2a2830")], [built.barricade(), built.barrel(), built.crates()])
        case "tents":
            return Landmark([built.tent(roof) for roof in look.roofs] + [nature.palm()], [built.crates(), built.barrel(), built.campfire()], pond_share=0.25)
        case "bones":
            return Landmark([nature.skeleton().scale(1.3).turn(y=60), nature.skull().scale(2)], [nature.skull().scale(0.55), look.bushes[0]], [nature.old_bone()] * 3, 0)
        case "reeds":
            reeds = nature.stalks("#8fa04a", "#6b4423", 0.7)
            return Landmark(look.tall, [reeds.scale(1.6)], [reeds] * 4, 0.55)
        case "totems":
            return Landmark([built.totem(accent).scale(1.7), look.tall[1]], [built.totem(accent), built.brazier(stone, accent), look.bushes[0]])
        case "graves":
            return Landmark([built.arch(darker(stone, 0.1), cap), look.tall[1]], [built.grave(stone), built.grave(darker(stone)), built.lamp(accent).scale(0.7)], [nature.old_bone()])
        case "snowmen":
            return Landmark([nature.snowman().scale(1.8), look.tall[0]], [nature.snowman(), look.bushes[1]], pond_share=0)
        case "crystals":
            colour, glow = ("#3a2c50", 0.1) if look.liquid_glow == 1 else ("#b868ff" if look.liquid_glow > 0.5 else accent, 0.5)
            shards = nature.crystals(colour, glow)
            return Landmark([shards.scale(2.9)], [shards, shards.scale(1.3)], [shards.scale(0.35)] * 3)
        case "mine":
            return Landmark([built.mine_cart(nature.crystals(accent)).turn(y=90), built.arch(built.WOOD)], [built.crates(), built.barrel(), built.lamp()], pond_share=0)
        case "vents":
            vent = nature.vent(look.stone, look.liquid)
            return Landmark([vent.scale(1.9)], [vent.scale(0.7), look.bushes[0]], [nature.pebbles("#e8c84a")] * 3)
    raise ValueError(f"there is no landmark {name}")

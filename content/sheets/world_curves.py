"""The curves of the world: how fast a hero grows, and how strong and rewarding its enemies are.

Enemies are not tuned by hand. `modest_hero` estimates a player who wears what the fields drop and upgrades it a
little, from the item curves; an enemy then takes so many of that hero's swings and so much of its health.
"""
import bisect
import itertools
from typing import NamedTuple

import curves

# --- Levels ---

LEVEL_CAP = 300
# The level at which each theme is entered, and the one at which the story ends.
THEME_LEVELS = [1, 15, 30, 50, 70, 90, 115, 140, 170, 200, 230]
LEVELS_PER_THEME_AFTERWARDS = 15  # Beyond the story, opponents go on as if there were more themes.
THEMES_PER_GRADE = 2  # Of dropped equipment.


def kill_exp(level):
    return round(10 * level ** 1.5)


def kills_per_level(level):
    return 4 + 0.9 * level + 0.012 * level ** 2


# Entry L is the total experience at which level L is passed.
TOTAL_EXP = [0, *itertools.accumulate(round(kill_exp(level) * kills_per_level(level))
                                      for level in range(1, LEVEL_CAP + 1))]


def exp_at(level):
    """The total experience of a hero at a level, which may be fractional."""
    whole = int(level)
    return round(TOTAL_EXP[whole - 1] + (level - whole) * (TOTAL_EXP[whole] - TOTAL_EXP[whole - 1]))


def level_with(total_exp):
    return bisect.bisect_right(TOTAL_EXP, total_exp)


def skill_points(level):
    return 3 + level // 25 if level > 1 else 0


def level_at(progress):
    """The level at a point of the story: 2.5 is halfway through theme 2."""
    theme = min(int(progress), len(THEME_LEVELS) - 2)
    return THEME_LEVELS[theme] + (progress - theme) * (THEME_LEVELS[theme + 1] - THEME_LEVELS[theme])


def progress_at(level):
    if level >= THEME_LEVELS[-1]:
        return len(THEME_LEVELS) - 1 + (level - THEME_LEVELS[-1]) / LEVELS_PER_THEME_AFTERWARDS
    theme = bisect.bisect_right(THEME_LEVELS, level) - 1
    return theme + (level - THEME_LEVELS[theme]) / (THEME_LEVELS[theme + 1] - THEME_LEVELS[theme])


# --- Stat points: (ability, added to its base, added to its rate in per mille) for each point ---

STATS = {
    "힘": [("공격력", 3, 4), ("방어력", 4, 0)],
    "민첩": [("공격력", 2, 1), ("치명확률", 0, 1), ("회피율", 0, 1)],
    "지혜": [("공격력", 1, 0), ("스킬데미지", 0, 6), ("마나회복", 0, 5)],
    "행운": [("치명공격력", 0, 8), ("드랍율증가", 0, 4), ("경험치증가", 0, 1)],
    "체력": [("체력", 60, 5), ("방어력", 10, 3), ("체력회복", 0, 5)],
    "마나": [("마나", 30, 5), ("마나소모", 0, 1), ("스킬데미지", 0, 2)],
}

# --- Enemies ---

BARE_HERO = {"공격력": 100, "방어력": 0, "체력": 3000}
GAIN_PER_LEVEL = {"공격력": 1.5, "방어력": 3, "체력": 15}  # From stat points.
WORN = ["검", "상의", "하의", "장갑", "신발", "목걸이", "반지", "반지"]
HALVING_DEFENCE = 30000  # The game's damage rule halves a hit at this defence.


class Strength(NamedTuple):
    attack: float
    defence: float
    health: float


def gear_power(level):
    """How much stronger than grade C the worn pieces are. Gear trails the drops a little."""
    top = len(curves.GRADE_POWER) - 1
    grade = min(max(progress_at(level) / THEMES_PER_GRADE - 0.25, 0), top)
    below = min(int(grade), top - 1)
    lower, upper = curves.GRADE_POWER[below:below + 2]
    return lower * (upper / lower) ** (grade - below)


def modest_hero(level):
    slots_filled = min(1, 0.4 + level / 25)
    upgrades = 1 + level / 150  # Reinforcement and item levels.
    rates = 1 + level / 150  # Pets, talents, achievements and the like.

    def total(ability):
        worn = sum(curves.MAIN_ABILITIES[family].get(ability, 0) for family in WORN)
        gear = worn * slots_filled * gear_power(level) * upgrades
        return (BARE_HERO[ability] + GAIN_PER_LEVEL[ability] * level + gear) * rates

    return Strength(total("공격력"), total("방어력"), total("체력"))


def share_let_through(defence):
    return HALVING_DEFENCE / (HALVING_DEFENCE + defence)


def enemy_strength(level):
    hero = modest_hero(level)
    swings_to_kill = 2.2 + level / 25  # It rises because skills do more and more of the work.
    health_per_hit = 0.008 + level / 25000
    defence = 10 * level + 0.4 * level ** 2
    return Strength(attack=hero.health * health_per_hit / share_let_through(hero.defence), defence=defence,
                    health=hero.attack * share_let_through(defence) * swings_to_kill)


def enemy_rates(level):
    """Per mille: (critical chance, penetration)."""
    return 30 + round(level / 3), round(level / 2)


def kill_gold(level):
    return round(10 + 3 * level)


def research_bonus(theme):
    return 10 + 2 * theme


# --- Modes. A factor is a Strength by which an enemy's is multiplied ---

RAID_LEVELS = [20, 40, 60, 105, 160, 190, 215, 240]
RAID_BOSS = Strength(attack=4, defence=1.5, health=60)
RAID_STEP = Strength(attack=1, defence=1, health=3)  # Each difficulty adds the base this many times.
FLOOR_BOSS = Strength(attack=3, defence=1, health=15)
SKY_TOWER_FLOORS = 300
TRIAL_FLOORS = 200
WEEKLY_STAGES = 120
WEEKLY_ENEMY = Strength(attack=1, defence=1, health=2)
WEEKLY_EXP_IN_KILLS = 40
EXP_DUNGEON_LEVELS = [1, *range(20, LEVEL_CAP, 10)]
DUMMY_EXP_IN_KILLS = 3


def sky_tower_level(floor):
    return 10 + floor


def trial_level(floor):
    return 30 + 1.5 * floor


def floor_gold(level):
    return tidy(100 * kill_gold(level))


# --- Quests ---

QUEST_SHARE_OF_KILLS = 0.6  # Of the experience that a main quest has to bring; its reward pays the rest.
LEAST_QUEST_KILLS = 8
ERRAND_EXP_IN_KILLS = 3
GATHER_CHANCE = 0.8


def errand_exp(level):
    """The least that a main quest pays. The very first one brings the first level."""
    return max(ERRAND_EXP_IN_KILLS * kill_exp(level), TOTAL_EXP[1])


def quest_gold(level):
    return tidy(60 * kill_gold(level))


def side_quest_kills(level):
    return tidy(10 + kills_per_level(level))


# --- Theme growth ---

GROWTH_LEVELS = 200


def growth_exp(theme, level):
    return round(50 * (theme + 1) * max(level - 1, 0) ** 2.2)


def growth_bonus(ability, theme, level):
    if ability in BARE_HERO or ability == "마나":
        return round(curves.OPTION_STEP[ability] / 5 * (theme + 1) * level)
    return round(curves.OPTION_STEP[ability] / 10 * level)


def tidy(number):
    """Rounded to two significant digits, as a person would have written it."""
    whole = round(number)
    return round(whole, min(0, 2 - len(str(whole))))

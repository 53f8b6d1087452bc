"""The curves that decide how strong a character's belongings are, and what they cost. Tune the balance here."""

# --- Equipment, by grade from C (0) to SSS (8) ---

GRADE_POWER = [1, 2.2, 5, 11, 25, 60, 150, 400, 1100]
LINE_BONUS = 0.04  # Each of a grade's four lines is this much stronger than the one before.

# The main abilities of a grade-C piece of the first line. The first of them is the one a magic grant raises.
WEAPON_ABILITIES = {"공격력": 60}
MAIN_ABILITIES = {
    "검": WEAPON_ABILITIES,
    "단검": WEAPON_ABILITIES,
    "스태프": WEAPON_ABILITIES,
    "활": WEAPON_ABILITIES,
    "상의": {"방어력": 120, "체력": 400},
    "하의": {"방어력": 100, "체력": 350},
    "장갑": {"방어력": 60, "공격력": 8},
    "신발": {"방어력": 80, "체력": 250},
    "목걸이": {"공격력": 16, "마나": 120},
    "반지": {"공격력": 12, "체력": 150},
    "보조무기": {"공격력": 20, "방어력": 100},
    "날개": {"공격력": 25, "체력": 400},
    "포스스크롤": {"공격력": 10, "마나": 60},
    "레벨업": {},
}


def main_abilities(family, grade, line=0):
    """{ability: base value} of a piece. Skills cost a flat amount of mana, so mana grows more slowly."""
    power = GRADE_POWER[grade]
    return {ability: round(base * (power ** 0.5 if ability == "마나" else power) * (1 + LINE_BONUS * line))
            for ability, base in MAIN_ABILITIES[family].items()}


def decomposition_gold(grade):
    return round(600 * 2 ** grade)


def crafting_gold(grade):
    return round(2000 * 3 ** grade)


def misc_crafting_gold(grade):
    return [100, 300, 800, 2500, 6000, 15000, 50000, 150000][grade]


# --- Options: potential lines, pet options, runes and sets, all per mille ---

# One step of each ability kind: steps of different kinds are worth about the same. In the kinds' own order.
OPTION_STEP = {
    "없음": 0, "공격력": 10, "방어력": 15, "체력": 15, "마나": 20, "마나소모": 4, "치명확률": 3, "치명공격력": 15,
    "체력회복": 30, "마나회복": 30, "방어관통력": 3, "보스데미지": 12, "피해감소": 2, "회피율": 2, "경험치증가": 6,
    "드랍율증가": 8, "흡혈": 1, "슬로우": 2, "스킬데미지": 12, "스킬쿨타임": 2, "물약회복량": 10, "일반마물데미지": 10,
}
TIER_STEPS = [1, 1.5, 2, 3, 4, 6, 9]
PET_SUMMONED_SHARE = 1.5
PET_OWNED_SHARE = 0.25  # Every owned kind counts, and there are seventy.


def tier_values(ability, share=1.0):
    """The seven values of an option, each above the one before."""
    values = []
    for steps in TIER_STEPS:
        least = values[-1] + 1 if values else 1
        values.append(max(least, round(OPTION_STEP[ability] * steps * share)) if OPTION_STEP[ability] else 0)
    return values


def rune_value(ability, grade):
    return round(OPTION_STEP[ability] * 0.6 * 1.75 ** grade)


def set_bonus(ability, grade, pieces):
    return round(OPTION_STEP[ability] * (pieces + 1) * (1 + 0.6 * grade))


def costume_bonus(ability, grade):
    return round(OPTION_STEP[ability] * [2, 3, 5, 8, 12, 18, 30][grade])


def costume_price(grade):
    return [300, 800, 1500, 3000, 6000, 12000, 25000][grade]


def rune_crafting_gold(grade):
    return 5000 * 2 ** grade


# --- Combat power ---

FLAT_WEIGHTS = {"없음": 0, "공격력": 5, "방어력": 1, "체력": 0.3, "마나": 0.2}


def combat_power_weight(ability):
    """A step of any per-mille kind weighs the same; critical damage only counts on a share of the hits."""
    if ability in FLAT_WEIGHTS:
        return FLAT_WEIGHTS[ability]
    return round((0.75 if ability == "치명공격력" else 1.5) / OPTION_STEP[ability], 4)


# --- Skills, by class grade from 0 to 5 ---

SKILL_POINTS_PER_LEVEL = [0, 1, 2, 3, 5, 8]
SKILL_MANA = [0, 40, 70, 110, 160, 240]
SKILL_MANA_GROWTH = 0.03  # Of the first level's cost, per level.
SKILL_DAMAGE = [0, 300, 520, 850, 1400, 2400]  # Percent of one cast with a ten-second cool-down, all hits together.
SKILL_DAMAGE_GROWTH = 0.05


def skill_hit_percent(grade, cooldown, hits):
    return SKILL_DAMAGE[grade] * (cooldown / 10) ** 0.7 / hits


def passive_factor(grade):
    return 1 + 0.25 * (grade - 1)


def passive_attack_factor(grade):
    """Flat attack has to keep up with the equipment worn at that class grade."""
    return GRADE_POWER[grade - 1]

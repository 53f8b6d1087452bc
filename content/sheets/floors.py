"""The floors of the two towers, the weekly dungeon and the EXP dungeon.

The game gives floor i a copy of enemy i (at most the second-to-last), so a row's factors are whatever turns that
enemy into one of the floor's level.
"""
import enemies
import world_curves
from bestiary import ENEMIES

LAST_ENEMY_USED = len(ENEMIES) - 2
DUMMY = "TrainingDummy"
DUMMY_LEVEL_SHARE = 0.7  # Dummies are softer than the enemies of their level.
SKY_TOWER_SUPPLIES = ["무기강화주문서/5", "방어구강화주문서/8", "장신구강화주문서/5", "재설정주문서/3"]
WEEKLY_SUPPLIES = ["무기승급석", "방어구승급석", "장신구승급석", "룬조각"]


def _factors_to(level, floor):
    pairs = zip(world_curves.enemy_strength(level), enemies.strength_of(min(floor, LAST_ENEMY_USED)))
    return world_curves.Strength(*(round(wanted / own, 3) for wanted, own in pairs))


def _factor_cells(factors):
    boss = world_curves.FLOOR_BOSS
    return {"체력 배 수": factors.health, "공격력 배 수": factors.attack, "방어력 배 수": factors.defence,
            "보스 체력 배 수": boss.health, "보스 공격력 배 수": boss.attack, "보스 방어력 배 수": boss.defence}


def _sky_tower_row(floor):
    level = world_curves.sky_tower_level(floor)
    supplies = "다이아/100" if floor % 5 == 0 else SKY_TOWER_SUPPLIES[floor % 5 - 1]
    # The talent tree counts one sky stone for each floor climbed, and resets itself when that does not add up.
    return {**_factor_cells(_factors_to(level, floor)), "보상_1": "비상의돌/1", "보상_2": supplies,
            "골드": world_curves.floor_gold(level), "스킬포인트": 1 + floor // 50}


def _trial_row(floor):
    fragments = (1 + floor // 10) * (3 if floor % 5 == 0 else 1)
    return {**_factor_cells(_factors_to(world_curves.trial_level(floor), floor)),
            "보상_1": f"리미트리스큐브조각/{fragments}"}


def _weekly_row(stage):
    level = enemies.level_of(stage)
    # This sheet takes whole factors only.
    pairs = zip(_factors_to(level, stage), world_curves.WEEKLY_ENEMY)
    factors = world_curves.Strength(*(max(1, round(needed * extra)) for needed, extra in pairs))
    return {**_factor_cells(factors), "보상_1": f"블랙큐브조각/{1 + stage // 10}",
            "보상_2": f"{WEEKLY_SUPPLIES[stage % len(WEEKLY_SUPPLIES)]}/{2 + stage // 15}",
            "골드": world_curves.floor_gold(level),
            "경험치": world_curves.tidy(world_curves.WEEKLY_EXP_IN_KILLS * world_curves.kill_exp(level))}


def _exp_dungeon_row(level):
    softer = max(1, level * DUMMY_LEVEL_SHARE)
    enemy = max(enemy.id for enemy in ENEMIES if enemies.level_of(enemy.id) <= softer)
    exp = world_curves.DUMMY_EXP_IN_KILLS * world_curves.kill_exp(max(level, 10))
    return {"적 코드": enemy, "이미지 경로": f"portrait/{DUMMY}", "프리팹 경로": DUMMY,
            "마리 당 획득 경험치": world_curves.tidy(exp), "레벨 제한": level}


def sheets():
    return {
        "LimitTower_DB": [_sky_tower_row(floor) for floor in range(world_curves.SKY_TOWER_FLOORS + 1)],
        "ChoiceTower_DB": [_trial_row(floor) for floor in range(world_curves.TRIAL_FLOORS + 1)],
        "Dungeon_DB": [_weekly_row(stage) for stage in range(world_curves.WEEKLY_STAGES + 1)],
        "ExpDungeon_DB": [_exp_dungeon_row(level) for level in world_curves.EXP_DUNGEON_LEVELS],
    }

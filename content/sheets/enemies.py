"""The sheets of the field enemies and of the raid bosses."""
import atlas
import world_curves
from bestiary import BOSSES, ENEMIES, ENEMIES_PER_THEME
from sheetkit import text

GRADES = ["C", "B", "A", "R", "S", "SR", "SS", "SSR", "SSS"]
ENEMIES_PER_FIELD = 2
ATTACK_RANGE = 2.5
CRITICAL_DAMAGE = 500

# (title, description, the rewards after the certain one), each text as (Korean, Chinese).
BOSS_STORIES = [
    (("숲의 가장 오랜 뿌리", "森林最古老的根"),
     ("추위에 뿌리가 얼어 끝없는 악몽을 꾸는 숲의 왕입니다.", "根须被冻住、陷入无尽噩梦的森林之王。"),
     ["무기승급석/3", "방어구승급석/5", "장신구승급석/3", "고급장비상자/1"]),
    (("뱃길을 삼키는 자", "吞噬航路者"),
     ("등대가 꺼진 틈에 깊은 바다에서 올라와 배를 장난감처럼 모읍니다.", "趁灯塔熄灭从深海浮起，把船只当玩具收藏。"),
     ["무기승급석/6", "방어구승급석/10", "장신구승급석/6", "희귀장비상자/1"]),
    (("잠들지 않는 폭군", "不眠的暴君"),
     ("삼천 년 만에 깨어나 아직도 사막이 제 것이라 믿는 황제입니다.", "沉睡三千年后醒来，仍以为沙漠归自己所有的帝王。"),
     ["보조무기승급석/5", "안전강화주문서/1", "룬조각/10", "고대장비상자/1"]),
    (("봄을 가둔 여왕", "囚禁春天的女王"),
     ("아름다운 것은 얼려 두어야 영원하다고 믿는 설원의 주인입니다.", "雪原的主人，深信美好之物唯有冰封才能永恒。"),
     ["제라스의무기승급석/2", "제라스의방어구승급석/4", "제라스의장신구승급석/2", "영웅장비상자/1"]),
    (("화산의 폭룡", "火山的暴龙"),
     ("빈 둥지를 차지한 사나운 용입니다. 그 숨결은 바위도 녹입니다.", "霸占空巢的凶暴巨龙，吐息足以熔化岩石。"),
     ["천상큐브조각/2", "제라스스톤/3", "속성부여스크롤/1", "영웅레벨업상자/2"]),
    (("빛을 잃은 검", "失去光芒的剑"),
     ("하늘 기사단을 이끌던 영웅이었으나 심연을 너무 오래 들여다보았습니다.", "曾统领天空骑士团的英雄，却凝视深渊太久。"),
     ["천상큐브조각/4", "천상의무기승급석/1", "천상의방어구승급석/2", "전설장비상자/1"]),
    (("공허의 수확자", "虚空的收割者"),
     ("세상의 틈에서 기어 나와 남은 온기를 거두어 갑니다.", "从世界的裂隙中爬出，收割残存的温暖。"),
     ["천상큐브조각/6", "천상의장신구승급석/2", "천신의방어구승급석/1", "전설레벨업상자/2"]),
    (("떨어진 샛별", "坠落的晨星"),
     ("가장 밝은 별이었기에 자신이 아닌 모든 불빛을 미워합니다.", "曾是最亮的星，因此憎恨除自己以外的一切光芒。"),
     ["천상큐브조각/10", "천신의무기승급석/1", "천신의장신구승급석/1", "신화장비상자/1"]),
]


def level_of(enemy_id):
    return world_curves.level_at(enemy_id / ENEMIES_PER_THEME)


def field_of(enemy_id):
    theme, place = divmod(enemy_id, ENEMIES_PER_THEME)
    return theme * atlas.MAPS_PER_THEME + 1 + place // ENEMIES_PER_FIELD


def strength_of(enemy_id):
    return world_curves.Strength(*map(round, world_curves.enemy_strength(level_of(enemy_id))))


def _combat_cells(strength, level):
    critical, penetration = world_curves.enemy_rates(level)
    # The last three are shown to the player but take no part in a fight, so they stay at 0.
    return {"최대 체력": round(strength.health), "공격력": round(strength.attack), "방어력": round(strength.defence),
            "치명타 확률": critical, "치명타 데미지": CRITICAL_DAMAGE, "방어 관통력": penetration,
            "피해 감소": 0, "회피율": 0, "흡혈": 0}


def _enemy_row(enemy):
    level = level_of(enemy.id)
    return {
        "이름": text(f"EnemyName_{enemy.id}", enemy.kr, enemy.zh), "타입": "일반",
        "드랍 장비 등급": GRADES[enemy.theme // world_curves.THEMES_PER_GRADE], "자동이동 맵 코드": field_of(enemy.id),
        "이미지 경로": enemy.model, "프리팹 경로": enemy.model,
        "골드": world_curves.kill_gold(level), "경험치": world_curves.kill_exp(level), "사거리": ATTACK_RANGE,
        **_combat_cells(strength_of(enemy.id), level),
        "테마": enemy.theme, "조사 완료 능력치": world_curves.research_bonus(enemy.theme),
    }


def _boss_row(boss, level, title, description, chance_rewards):
    pairs = zip(world_curves.enemy_strength(level), world_curves.RAID_BOSS)
    strength = world_curves.Strength(*(world_curves.tidy(value * factor) for value, factor in pairs))
    rewards = [f"전쟁기여도/{10 * (boss.id + 1)}", *chance_rewards]
    step = world_curves.RAID_STEP
    return {
        # The raid knows the bosses with a daily limit by this key, which is their Korean name.
        "보스 이름": text(boss.kr, boss.kr, boss.zh), "보스 별명": text(f"BossTitle_{boss.id}", *title),
        "설명": text(f"BossAbout_{boss.id}", *description), "레벨 제한": level,
        "이미지 경로": boss.model, "프리팹 경로": boss.model, **_combat_cells(strength, level),
        "단계 별 체력 배 수": step.health, "단계 별 공격력 배 수": step.attack, "단계 별 방어력 배 수": step.defence,
        **{f"보상_{number}": reward for number, reward in enumerate(rewards, 1)},
        "카메라 연출 y값": round(1.0 + boss.look.size * 0.6, 1), "저장 키": f"BossClear_{boss.id}",
    }


def sheets():
    bosses = zip(BOSSES, world_curves.RAID_LEVELS, BOSS_STORIES, strict=True)
    return {"Enemy_DB": [_enemy_row(enemy) for enemy in ENEMIES],
            "Boss_DB": [_boss_row(boss, level, *story) for boss, level, story in bosses]}

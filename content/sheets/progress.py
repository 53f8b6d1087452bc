"""The sheets of levels, stats, guild levels, daily missions and achievements."""
import json

import atlas
import world_curves
from bestiary import BOSSES, ENEMIES_PER_THEME
from sheetkit import CONTENT, NONE, text

STAT_COLUMNS = 5
TIER_COLUMNS = 10
# The other two stats are named like abilities, which have their texts already.
STAT_NAMES = {"힘": "力量", "민첩": "敏捷", "지혜": "智慧", "행운": "幸运"}

# (type, Korean, Chinese, from level, goal, reward), in the order of the types.
DAILY_MISSIONS = [
    ("일일접속", "오늘도 화롯가에 들르기", "今日登录", 1, 1, "다이아_50"),
    # Also the way to another box for a player who opened the tutorial's too early.
    ("아이템사용", "아이템 사용하기", "使用道具", 1, 3, "일반장비상자_3"),
    ("장비소환", "장비 소환하기", "召唤装备", 10, 1, "골드상자_10"),
    ("장비강화", "장비 강화하기", "强化装备", 15, 3, "안전강화주문서_1"),
    ("장비마력부여", "장비에 마력 부여하기", "为装备附魔", 30, 1, "다이아_30"),
    ("그림자전장입장", "그림자 전장 입장하기", "进入暗影战场", 40, 1, "던전초대장_3"),
    ("수확의신전입장", "수확의 신전 입장하기", "进入丰收神殿", 30, 1, "비상의탑초대장_3"),
    ("PVP도전", "아레나 도전하기", "挑战竞技场", 50, 1, "다이아_50"),
    ("보스토벌", "보스 토벌하기", "讨伐首领", 20, 1, "보스초대장_1"),
    ("무료상점이용", "무료 상품 받기", "领取免费商品", 5, 1, "부화기_1"),
]

GENERAL, GROWTH, EQUIPMENT, COMBAT = "일반", "육성", "장비", "전투"
FEW = [1, 3, 5, 10, 20, 30, 50, 100, 200, 300]
SOME = [1, 10, 30, 50, 100, 300, 500, 1000, 3000, 5000]
MANY = [10, 100, 300, 1000, 3000, 5000, 10000, 30000, 50000, 100000]
LEVEL_MILESTONES = [10, 30, 50, 80, *range(100, 200, 20), *range(200, 301, 10)]
CLASS_GRADE_TITLES = {2: ("숲의 축복", "森林的祝福"), 3: ("태양의 칭호", "太阳的称号"), 4: ("설원의 비전", "雪原的秘传")}
# Each claimed tier also gives achievement points by its diamonds, and those raise all four main abilities.
DIAMONDS_PER_TIER = 10
DIAMONDS_FOR_MILESTONE = 50


def _tenths(top):
    return [top * tier // TIER_COLUMNS for tier in range(1, TIER_COLUMNS + 1)]


def _raid(boss):
    return (COMBAT, f"{boss.kr} 토벌", f"讨伐{boss.zh}", f"{boss.kr} {{0}}회 토벌", f"讨伐{boss.zh}{{0}}次", SOME)


def _potential(kr, zh):
    return (EQUIPMENT, f"{kr} 잠재력", f"{zh}潜能", f"{kr} 잠재력 {{0}}회 돌파", f"突破至{zh}潜能{{0}}次", FEW[:5])


def _level(level):
    return (GROWTH, f"레벨 {level}의 발자국", f"{level}级的足迹", "레벨 {0} 달성", "达到{0}级", [level], "Level")


# (tab, Korean and Chinese title, Korean and Chinese description, goals[, value key]), in the counters' order.
ACHIEVEMENTS = [
    (GENERAL, "알뜰한 살림꾼", "精打细算", "아이템 {0}개 판매", "出售{0}件道具", MANY),
    (GENERAL, "건강이 최고", "健康第一", "체력 포션 {0}개 사용", "使用{0}瓶生命药水", MANY),
    (GENERAL, "마르지 않는 샘", "不竭之泉", "마나 포션 {0}개 사용", "使用{0}瓶法力药水", MANY),
    (COMBAT, "칠전팔기", "百折不挠", "{0}번 쓰러지기", "倒下{0}次", FEW),
    (GROWTH, "알을 품는 마음", "孵蛋的心意", "소환수 {0}마리 부화", "孵化{0}只召唤兽", SOME),
    (GENERAL, "티끌 모아 태산", "积少成多", "골드 {0} 획득", "累计获得{0}金币", [goal * 10000 for goal in MANY]),
    (GENERAL, "잠깐의 휴식", "片刻休息", "광고 {0}회 시청", "观看{0}次广告", SOME[:8]),
    (COMBAT, "전장의 공로자", "战场功臣", "전쟁 기여도 {0} 획득", "累计获得{0}战争贡献", [goal * 10 for goal in MANY]),
    (EQUIPMENT, "두근두근 상자", "开箱的心跳", "장비 상자 {0}개 열기", "打开{0}个装备箱", MANY),
    *((COMBAT, f"{theme.kr}의 해결사", f"{theme.zh}的好帮手", f"{theme.kr} 반복 임무 {{0}}회 완료",
       f"完成{theme.zh}的重复任务{{0}}次", FEW) for theme in atlas.THEMES),
    *((COMBAT, f"{theme.kr}의 박물학자", f"{theme.zh}的博物学家", f"{theme.kr} 마물 {{0}}종 조사 완료",
       f"完成{{0}}种{theme.zh}魔物的调查", _tenths(ENEMIES_PER_THEME)) for theme in atlas.THEMES),
    (GROWTH, "배움에는 끝이 없다", "学无止境", "스킬 포인트 {0} 획득", "累计获得{0}技能点", _tenths(3000)),
    (GROWTH, "하늘을 모으는 자", "收集天空的人", "비상의 돌 {0}개 획득", "累计获得{0}块飞翔之石",
     _tenths(world_curves.SKY_TOWER_FLOORS)),
    *((GROWTH, *title, f"{grade}차 전직 {{0}}회 완료", f"完成{grade}转{{0}}次", [1])
      for grade, title in CLASS_GRADE_TITLES.items()),
    *map(_level, LEVEL_MILESTONES),
    (EQUIPMENT, "아낌없이 분해", "物尽其用", "장비 {0}개 분해", "分解{0}件装备", MANY),
    (EQUIPMENT, "정성 들인 장비", "精心养护", "장비 레벨 업 재료 {0}개 사용", "使用{0}件装备升级材料", MANY),
    (GROWTH, "대지의 힘", "大地之力", "지역 성장 재료 {0}개 사용", "使用{0}件地区成长材料", MANY),
    (EQUIPMENT, "경쾌한 망치 소리", "清脆的锤声", "강화 {0}회 성공", "强化成功{0}次", SOME),
    (EQUIPMENT, "실패는 성공의 어머니", "失败乃成功之母", "강화 {0}회 실패", "强化失败{0}次", SOME),
    _potential("레어", "稀有"),
    _potential("에픽", "史诗"),
    _potential("유니크", "独特"),
    _potential("레전드리", "传说"),
    (EQUIPMENT, "마력의 손길", "魔力之手", "마력 부여 {0}회 시도", "尝试附魔{0}次", SOME),
    (COMBAT, "하늘 끝까지", "直上云霄", "천공의 탑 {0}층 돌파", "通过天空之塔第{0}层", _tenths(world_curves.SKY_TOWER_FLOORS)),
    *map(_raid, BOSSES[:7]),
    (COMBAT, "빗자루질의 달인", "扫荡达人", "보스 {0}회 소탕", "扫荡首领{0}次", SOME),
    (COMBAT, "던전 탐험가", "地下城探险家", "주간 던전 {0}단계 도달", "到达每周副本第{0}阶段", _tenths(world_curves.WEEKLY_STAGES)),
    (COMBAT, "아레나의 승자", "竞技场的胜者", "아레나 {0}승", "竞技场获胜{0}场", SOME),
    (COMBAT, "패배에서 배운다", "从失败中学习", "아레나 {0}패", "竞技场落败{0}场", SOME),
    (COMBAT, "파죽지세", "势如破竹", "아레나 {0}연승", "竞技场{0}连胜", FEW[1:6]),
    _potential("신", "神级"),
    _raid(BOSSES[7]),
    (COMBAT, "허수아비의 천적", "木桩克星", "경험치 던전 {0}회 완료", "完成经验副本{0}次", FEW),
]


def _stat_row(name, abilities):
    if name in STAT_NAMES:
        text(name, name, STAT_NAMES[name])
    cells = ["_".join(map(str, ability)) for ability in abilities] + [NONE] * STAT_COLUMNS
    return {"스테이터스": name, **{f"능력치_{number + 1}": cells[number] for number in range(STAT_COLUMNS)}}


def _daily_row(index, kind, kr, zh, level, goal, reward):
    return {"ID": index, "이름": text(f"DailyMissionName_{index}", kr, zh), "레벨 제한": level, "미션 타입": kind,
            "조건": goal, "보상": reward, "값 저장 키": f"DailyMissionValue_{index}",
            "상태 저장 키": f"DailyMissionReward_{index}"}


def _achievement_row(index, tab, title_kr, title_zh, about_kr, about_zh, goals, value_key=None):
    milestone = len(goals) == 1
    tiers = goals + [0] * TIER_COLUMNS
    return {
        "업적 이름": text(f"AchievementName_{index}", title_kr, title_zh),
        "업적 설명": text(f"AchievementAbout_{index}", about_kr, about_zh), "타입": tab,
        "보상 아이템": f"블랙큐브조각/{5 if milestone else 1}",
        "보상 다이아": DIAMONDS_FOR_MILESTONE if milestone else DIAMONDS_PER_TIER,
        **{f"조건_{tier + 1}": tiers[tier] for tier in range(TIER_COLUMNS)},
        "값 세이브 키": value_key or f"AchivementValue_{index}", "레벨 세이브 키": f"AchivementLevel_{index}",
    }


def sheets():
    # The guild service's own table, so that both count a guild's level and room alike.
    fame = json.loads((CONTENT / "settings" / "guild.json").read_text(encoding="utf-8"))["guildExpList"]
    return {
        "Exp_DB": [{"필요 경험치": total, "지급 스킬포인트": world_curves.skill_points(level)}
                   for level, total in enumerate(world_curves.TOTAL_EXP)],
        "Status_DB": [_stat_row(*stat) for stat in world_curves.STATS.items()],
        "GuildExp_DB": [{"필요 경험치": entry} for entry in fame],
        "DailyMission_DB": [_daily_row(index, *mission) for index, mission in enumerate(DAILY_MISSIONS)],
        "Achivement_DB": [_achievement_row(index, *row) for index, row in enumerate(ACHIEVEMENTS)],
    }

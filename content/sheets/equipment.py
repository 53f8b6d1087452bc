"""The equipment sheet, and the sets that its pieces belong to."""
from typing import NamedTuple

import curves
from sheetkit import NONE, entries, text
from wardrobe import ARMOUR_LOOKS, LINES, WINGS

GRADES = ["C", "B", "A", "R", "S", "SR", "SS", "SSR", "SSS"]
GRADE_WORDS = [("일반", "普通"), ("고급", "高级"), ("희귀", "稀有"), ("고대", "远古"), ("영웅", "英雄"), ("전설", "传说"),
               ("신화", "神话")]
LINE_PALETTES = ["gold", "blue", "red", "white"]
GRADE_PALETTES = ["wood", "steel", "green", "blue", "purple", "gold", "fire", "ice", "holy"]
FIRST_WING_GRADE = 3
FIRST_PROMOTED_WING_GRADE = 5
FIRST_JERATH_GRADE = 4


class Family(NamedTuple):
    """The pieces of one detail type. `names` holds "Korean|Chinese|icon shape" for each grade that it comes in."""
    type: str
    part: str
    job: str
    materials: tuple  # What crafting takes from the low, middle, advanced and top materials.
    names: list


BLADE = ("최하급철", "불의에센스", "마법이깃든불꽃", "영원의불꽃")
FOCUS = ("단단한삼나무", "에테르의정수", "퀸의마법석", "대군주의체스판")
HIDE = ("거친가죽", "질좋은체스판", "다차원큐브핵", "다차원큐브")
CLOTH = ("낡은천", "천둥깃털", "큐브설계도", "대군주의심장")
JEWEL = ("유리조각", "프리즘", "시간의큐브핵", "시간의큐브")

FAMILIES = {
    "검": Family("무기", "무기", "전사", BLADE, [
        "수련용 검|练习剑|gladius", "강철 장검|精钢长剑|broadsword", "기사의 검|骑士之剑|pointy-sword",
        "고대의 대검|远古巨剑|ancient-sword", "용사의 검|勇者之剑|shining-sword", "룬 블레이드|符文之刃|rune-sword",
        "별을 가르는 검|斩星剑|relic-blade", "천상의 성검|天界圣剑|winged-sword", "여명의 심판|黎明审判|energy-sword"]),
    "단검": Family("무기", "무기", "암살자", BLADE, [
        "수련용 단검|练习匕首|bowie-knife", "강철 단검|精钢匕首|plain-dagger", "밀정의 비수|密探短刃|stiletto",
        "고대의 곡도|远古弯刀|curvy-knife", "밤의 송곳니|夜之獠牙|broad-dagger", "룬 대거|符文匕首|sacrificial-dagger",
        "별을 삼킨 비수|吞星刃|daggers", "천상의 쌍검|天界双刃|sai", "황혼의 속삭임|黄昏低语|dagger-rose"]),
    "스태프": Family("무기", "무기", "마법사", FOCUS, [
        "수련용 지팡이|练习法杖|bo", "참나무 지팡이|橡木法杖|wood-stick", "현자의 지팡이|贤者法杖|wizard-staff",
        "고대의 수정 지팡이|远古水晶杖|crystal-wand", "대마법사의 지팡이|大法师之杖|orb-wand", "룬 스태프|符文法杖|crescent-staff",
        "별을 부르는 지팡이|唤星杖|lunar-wand", "천상의 홀|天界权杖|winged-scepter", "창세의 불씨|创世火种|bird-scepter"]),
    "활": Family("무기", "무기", "헌터", FOCUS, [
        "수련용 활|练习弓|pocket-bow", "사냥꾼의 활|猎人之弓|bow-string", "순찰자의 장궁|巡林长弓|bow-arrow",
        "고대의 각궁|远古角弓|crossbow", "명사수의 활|神射手之弓|high-shot", "룬 보우|符文之弓|double-shot",
        "별을 쏘는 활|射星弓|charged-arrow", "천상의 신궁|天界神弓|arrow-wings", "폭풍의 노래|风暴之歌|lightning-bow"]),
    "상의": Family("방어구", "상의", NONE, HIDE, [
        "여행자의 옷|旅人上衣|shirt", "누빔 조끼|绗缝马甲|sleeveless-jacket", "가죽 갑옷|皮甲|leather-vest",
        "고대의 비늘 갑옷|远古鳞甲|scale-mail", "용사의 흉갑|勇者胸甲|breastplate", "룬 판금 갑옷|符文板甲|chest-armor",
        "별빛 갑주|星辉战甲|abdominal-armor", "천상의 갑주|天界战甲|layered-armor", "여명의 성갑|黎明圣铠|heart-armor"]),
    "신발": Family("방어구", "신발", NONE, HIDE, [
        "여행자의 신발|旅人布鞋|walking-boot", "누빔 장화|绗缝长靴|boots", "가죽 장화|皮靴|leather-boot",
        "고대의 비늘 장화|远古鳞靴|fur-boot", "용사의 군화|勇者战靴|steeltoe-boots", "룬 판금 장화|符文板靴|metal-boot",
        "별빛 철각|星辉胫甲|greaves", "천상의 철각|天界胫甲|winged-leg", "여명의 발걸음|黎明之履|wingfoot"]),
    "장갑": Family("방어구", "장갑", NONE, CLOTH, [
        "여행자의 장갑|旅人手套|gloves", "누빔 장갑|绗缝手套|winter-gloves", "가죽 장갑|皮手套|cooking-glove",
        "고대의 비늘 팔찌|远古鳞护腕|bracer", "용사의 건틀릿|勇者护手|gauntlet", "룬 판금 장갑|符文板甲护手|metal-hand",
        "별빛 건틀릿|星辉护手|mailed-fist", "천상의 건틀릿|天界护手|armor-punch", "여명의 손길|黎明之触|glowing-hands"]),
    "하의": Family("방어구", "하의", NONE, CLOTH, [
        "여행자의 바지|旅人长裤|trousers", "누빔 바지|绗缝长裤|shorts", "가죽 바지|皮裤|loincloth",
        "고대의 비늘 바지|远古鳞裤|armor-cuisses", "용사의 각반|勇者护腿|armored-pants", "룬 판금 각반|符文板甲护腿|belt-armor",
        "별빛 전투 치마|星辉战裙|skirt", "천상의 전투 치마|天界战裙|metal-skirt", "여명의 수호|黎明之护|leg-armor"]),
    "목걸이": Family("장신구", "목걸이", NONE, JEWEL, [
        "나무 구슬 목걸이|木珠项链|prayer-beads", "송곳니 목걸이|兽牙项链|primitive-necklace", "진주 목걸이|珍珠项链|pearl-necklace",
        "고대의 부적|远古护符|tribal-pendant", "용사의 목걸이|勇者项链|necklace", "룬 펜던트|符文吊坠|gem-pendant",
        "별빛 목걸이|星辉项链|gem-necklace", "천상의 목걸이|天界项链|intricate-necklace", "여명의 심장|黎明之心|heart-necklace"]),
    "반지": Family("장신구", "반지", NONE, JEWEL, [
        "구리 반지|铜戒指|ring", "은 반지|银戒指|linked-rings", "보석 반지|宝石戒指|diamond-ring",
        "고대의 인장|远古印戒|skull-signet", "용사의 반지|勇者戒指|globe-ring", "룬 반지|符文戒指|swirl-ring",
        "별빛 반지|星辉戒指|big-diamond-ring", "천상의 반지|天界戒指|power-ring", "여명의 맹세|黎明誓约|fire-ring"]),
    "보조무기": Family("무기", "보조무기", NONE, BLADE, [
        "나무 방패|木盾|round-shield", "강철 방패|精钢盾|shield", "기사의 방패|骑士之盾|checked-shield",
        "고대의 방패|远古之盾|viking-shield", "제라스의 방패|杰拉斯之盾|cross-shield", "제라스의 룬 방패|杰拉斯符文盾|magic-shield",
        "제라스의 화염 방패|杰拉斯烈焰盾|fire-shield", "제라스의 서리 방패|杰拉斯寒霜盾|ice-shield",
        "제라스의 성벽|杰拉斯壁垒|winged-shield"]),
    "포스스크롤": Family("장신구", "포스스크롤", NONE, FOCUS, [
        f"{kr} 포스 스크롤|{zh}原力卷轴|tied-scroll" for kr, zh in [
            ("희미한", "微弱"), ("깨어난", "觉醒"), ("맥동하는", "脉动"), ("고대의", "远古"), ("제라스의", "杰拉斯"),
            ("제라스의 룬", "杰拉斯符文"), ("제라스의 화염", "杰拉斯烈焰"), ("제라스의 서리", "杰拉斯寒霜"), ("제라스의 마지막", "杰拉斯终末")]]),
    "날개": Family("장신구", "날개", NONE, CLOTH, ["|".join(wing) for wing in WINGS]),
    "레벨업": Family("장신구", "레벨업", NONE, JEWEL, [
        f"{kr} 성장의 결정|{zh}成长结晶|crystal-growth" for kr, zh in GRADE_WORDS[1:] + [("천상", "天界"), ("천신", "天神")]]),
}
WEAPONS = ["검", "단검", "스태프", "활"]
ARMOUR_AND_JEWELS = ["상의", "신발", "장갑", "하의", "목걸이", "반지"]
IN_LINES = WEAPONS + ARMOUR_AND_JEWELS


def grades_of(family):
    return range(len(GRADES) - len(FAMILIES[family].names), len(GRADES))


def _block(families, grades=range(len(GRADES))):
    return [(family, grade, line) for family in families for grade in grades if grade in grades_of(family)
            for line in range(len(LINES) if family in IN_LINES else 1)]


# Saved pieces hold their row, so this order is fixed and new pieces go at the end. It puts the clothes that a new
# character is shown in at rows 138, 166, 194 and 222.
PIECES = (_block(WEAPONS, range(7)) + _block(["보조무기", "포스스크롤", "레벨업"]) + _block(ARMOUR_AND_JEWELS, range(7)) +
          _block(["날개"]) + _block(IN_LINES, range(7, 9)))
_CODES = {piece: code for code, piece in enumerate(PIECES)}


def code_of(family, grade, line=0):
    return _CODES[family, grade, line]


def _set_of(family, grade, line):
    if family not in IN_LINES:
        return "제라스" if grade >= FIRST_JERATH_GRADE and family != "레벨업" else NONE
    if grade < len(GRADE_WORDS):
        return GRADE_WORDS[grade][0] + LINES[line][0]
    return "룩스" if line < 2 else "rez"


def _promotion(family, grade, line):
    if family == "레벨업" or family == "날개" and grade < FIRST_PROMOTED_WING_GRADE:
        return 0
    return _CODES.get((family, grade + 1, line), 0)


def _recipe(family, grade):
    """Up to SR. What never drops can be made from its lowest grade on, everything else from grade A."""
    low, middle, advanced, top = FAMILIES[family].materials
    if family == "레벨업":
        return {1: [(low, 2)], 2: [(low, 5)], 3: [(middle, 2)]}.get(grade, [])
    if grade < 2 and family in IN_LINES:
        return []
    recipe = {
        0: [(low, 6), ("황동나사", 4)],
        1: [(low, 20), ("황동나사", 10), ("하급재료제작스크롤", 2)],
        2: [(middle, 8), (low, 30), ("중급재료제작스크롤", 1)],
        3: [(advanced, 4), (middle, 15), ("중급재료제작스크롤", 3)],
        4: [(top, 3), (advanced, 8), ("중급재료제작스크롤", 8)],
        5: [(top, 12), (advanced, 20), ("신의전령", 1)],
    }
    return recipe.get(grade, [])


def _row(code, family, grade, line):
    kind = FAMILIES[family]
    position = grade - grades_of(family).start
    kr, zh, icon = kind.names[position].split("|")
    if family in IN_LINES:
        kr, zh, icon = f"{kr} · {LINES[line][0]}", f"{zh}·{LINES[line][1]}", f"{icon}/{LINE_PALETTES[line]}"
    elif "/" not in icon:
        icon += "/" + GRADE_PALETTES[grade]
    abilities = curves.main_abilities(family, grade, line)
    recipe = _recipe(family, grade)
    is_armour = kind.type == "방어구"
    return {
        "아이템 코드": code, "이름": text(f"Equipment_Name{code}", kr, zh), "이미지 파일명": icon,
        "아이템 타입": kind.type, "아이템 부위": kind.part, "상세 타입": family, "등급": GRADES[grade],
        "메인 능력치": entries(abilities.items()), "세트": _set_of(family, grade, line),
        "마력부여 능력치": next(iter(abilities), NONE),
        "디테일 코드": position + 1 if family == "날개" else 0, "등급 코드": line,
        "외형 코드": ARMOUR_LOOKS[grade] if is_armour else 0, "외형 상세 코드": line if is_armour else 0,
        "승급 아이템 코드": _promotion(family, grade, line), "직업 조건": kind.job, "레벨 조건": 1,
        "제작": entries(recipe), "제작 가격": curves.crafting_gold(grade - (family == "레벨업")) if recipe else 0,
        "분해 가격": 0 if family == "레벨업" else curves.decomposition_gold(grade),
    }


# The bonuses for two, three and four pieces, by line.
LINE_BONUSES = [("공격력", "경험치증가", "일반마물데미지"), ("치명확률", "회피율", "치명공격력"), ("체력", "공격력", "보스데미지"),
                ("방어력", "스킬데미지", "피해감소")]
NAMED_SETS = [("룩스", "룩스", "卢克斯", 8, ("공격력", "치명공격력", "일반마물데미지")),
              ("rez", "레즈", "雷兹", 8, ("공격력", "스킬데미지", "보스데미지")),
              ("제라스", "제라스", "杰拉斯", 5, ("체력", "방어관통력", "공격력"))]


def _set_row(name, grade, bonuses):
    row = {"이름": name}
    for pieces, ability in enumerate(bonuses, 2):
        row[f"{pieces}세트 옵션"] = ability
        row[f"{pieces}세트 기본 값"] = curves.set_bonus(ability, grade, pieces)
    return row


def _sets():
    rows = [_set_row(NONE, 0, [NONE] * 3)]
    for grade, (grade_kr, grade_zh) in enumerate(GRADE_WORDS):
        for (kr, zh, _), bonuses in zip(LINES, LINE_BONUSES):
            rows.append(_set_row(text(grade_kr + kr, f"{grade_kr} {kr}", grade_zh + zh), grade, bonuses))
    return rows + [_set_row(text(key, kr, zh), grade, bonuses) for key, kr, zh, grade, bonuses in NAMED_SETS]


def sheets():
    return {"Item_DB": [_row(code, *piece) for code, piece in enumerate(PIECES)], "MainSet_DB": _sets()}

"""The sheets of ability values: combat-power weights, potential lines, properties, runes, costumes and pets."""
import curves
from bestiary import PETS
from equipment import GRADE_WORDS, GRADES
from sheetkit import NONE, entries, text
from wardrobe import COSTUMES

ABILITIES = list(curves.OPTION_STEP)
TIERS = GRADES[:len(curves.TIER_STEPS)]

# A property's own option, then its bonuses for two, three and four pieces.
PROPERTIES = {
    NONE: [NONE] * 4,
    "경험": ["경험치증가", "경험치증가", "드랍율증가", "일반마물데미지"],
    "마법": ["스킬데미지", "마나", "스킬쿨타임", "스킬데미지"],
    "강인": ["체력", "방어력", "체력회복", "피해감소"],
    "통솔": ["공격력", "치명공격력", "보스데미지", "공격력"],
}

# Each kind of rune is a stone of its own shape and colour; its grade shows in the frame.
RUNES = [
    ("공격력", "파괴", "毁灭", "공격력이", "攻击力", "broken-tablet/red"),
    ("방어력", "수호", "守护", "방어력이", "防御力", "stone-tablet/steel"),
    ("체력", "생명", "生命", "체력이", "生命值", "rune-stone/green"),
    ("치명공격력", "격노", "狂怒", "치명타 데미지가", "暴击伤害", "snake-totem/orange"),
    ("스킬데미지", "비전", "奥术", "스킬 데미지가", "技能伤害", "chameleon-glyph/purple"),
    ("보스데미지", "정복", "征服", "보스 대상 데미지가", "对首领伤害", "stoned-skull/bone"),
    ("일반마물데미지", "사냥", "狩猎", "일반 마물 대상 데미지가", "对普通魔物伤害", "totem/teal"),
    ("경험치증가", "지혜", "智慧", "경험치 획득량이", "经验获取量", "wax-tablet/blue"),
]
RUNES_PER_UPGRADE = 3

COSTUME_ABILITIES = ["공격력", "체력", "방어력", "치명공격력", "공격력", "체력", "방어력", "치명공격력", "물약회복량", "드랍율증가",
                     "경험치증가", "드랍율증가", "회피율", "스킬데미지", "체력", "치명확률", "피해감소", "보스데미지", "경험치증가",
                     "일반마물데미지", "공격력", "경험치증가", "드랍율증가", "스킬데미지"]
STORE_COSTUMES = {20, 23}
EVENT_COSTUME_PRICES = {21: 500, 22: 500}


def _property(name, abilities):
    own, *bonuses = abilities
    row = {"이름": name, "기본 옵션": own, "기본 옵션 값": curves.OPTION_STEP[own] * 2,
           "기본 옵션 증가 값": curves.OPTION_STEP[own]}
    for pieces, ability in enumerate(bonuses, 2):
        row[f"{pieces}세트 옵션"] = ability
        row[f"{pieces}세트 기본 값"] = curves.set_bonus(ability, 0, pieces)
        row[f"{pieces}세트 증가 값"] = curves.OPTION_STEP[ability]
    return row


def _runes():
    rows = []
    for grade, (grade_kr, grade_zh) in enumerate(GRADE_WORDS):
        for kind, (ability, kr, zh, what_kr, what_zh, icon) in enumerate(RUNES):
            code = len(rows)
            description = f"Rune_Description{kind}"
            if grade == 0:
                text(description, f"장비에 장착하면 {what_kr} {{0}} 증가합니다.", f"镶嵌到装备后，{what_zh}提高{{0}}。")
            recipe = [(code - len(RUNES), RUNES_PER_UPGRADE)] if grade else [("룬조각", 5), ("룬연금비법서", 1)]
            rows.append({
                "아이템 코드": code, "이름": text(f"Rune_Name{code}", f"{grade_kr} {kr}의 룬", f"{grade_zh}{zh}符文"),
                "이미지 파일명": icon, "설명": description, "등급": grade_kr, "능력치 타입": ability,
                "능력치": curves.rune_value(ability, grade), "판매 가격": 0, "저장 키": f"Rune_{code}",
                "제작": entries(recipe), "제작 가격": curves.rune_crafting_gold(grade),
            })
    return rows


def _costume(costume):
    ability = COSTUME_ABILITIES[costume.id]
    price = 0 if costume.id in STORE_COSTUMES else curves.costume_price(costume.grade)
    model = f"Costume_{costume.id}"
    return {
        "ID": costume.id, "이름": text(f"Costume_Name{costume.id}", costume.kr, costume.zh),
        "식별 코드": f"costume_{costume.id}", "성별": costume.gender, "이미지 경로": costume.icon,
        "등급": GRADE_WORDS[costume.grade][0], "보유 옵션 타입": ability, "프리팹 경로": model, "프리팹 경로 LOD": model,
        "보유 옵션": curves.costume_bonus(ability, costume.grade), "구매 가격": EVENT_COSTUME_PRICES.get(costume.id, price),
    }


def _pet(pet):
    return {
        "이름": text(f"Pet_Name{pet.id}", pet.kr, pet.zh), "테마": pet.theme, "등급": GRADE_WORDS[pet.grade][0],
        "이미지 경로": pet.model, "프리팹 경로": pet.model, "카운트 저장 키": f"PetCount_{pet.id}",
        "소환 옵션 저장 키": f"PetSpawnOption_{pet.id}", "보유 옵션 저장 키": f"PetHaveOption_{pet.id}",
    }


def _tiers(ability, share=1.0, prefix=""):
    return {prefix + tier: value for tier, value in zip(TIERS, curves.tier_values(ability, share))}


def sheets():
    return {
        "StandardCP_DB": [{"능력치 타입": kind, "기준 값": curves.combat_power_weight(kind)} for kind in ABILITIES],
        "Potencial_DB": [{"이름": kind, **_tiers(kind)} for kind in ABILITIES],
        "PropertySet_DB": [_property(*entry) for entry in PROPERTIES.items()],
        "Rune_DB": _runes(),
        "Costume_DB": [_costume(costume) for costume in COSTUMES],
        "Pet_DB": [_pet(pet) for pet in PETS],
        "PetOption_DB": [{"ID": code, "이름": kind, **_tiers(kind, curves.PET_SUMMONED_SHARE, "소환 "),
                          **_tiers(kind, curves.PET_OWNED_SHARE, "보유 ")} for code, kind in enumerate(ABILITIES)],
    }

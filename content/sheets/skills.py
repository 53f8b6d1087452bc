"""The four classes' skill sheets.

Casting knows a skill by its row, so every class has the same plan: row 0 is the class's trait (grade 0); each of
the grades 1 to 4 has six rows (three passives, a buff, two attacks); grade 5 has two passives and an attack. Row 21
is the resurrection. An attack that is performed as an animation has its row as its motion code.
"""
from typing import NamedTuple

import curves
from sheetkit import text

ROWS_PER_GRADE = 6
PASSIVE_LEVELS, BUFF_LEVELS, ATTACK_LEVELS = 30, 20, 50

# ability: (Korean, Chinese, value at level 1, growth per level), for grade 1.
PASSIVES = {
    "공격력": ("공격력이 {0} 증가합니다.", "攻击力提高{0}。", 10, 6),
    "피해량": ("주는 피해가 {0}% 증가합니다.", "造成的伤害提高{0}%。", 2, 0.6),
    "경험치": ("경험치 획득량이 {0}% 증가합니다.", "经验获取量提高{0}%。", 1, 0.4),
    "회피율": ("회피율이 {0}% 증가합니다.", "闪避率提高{0}%。", 1, 0.2),
    "피해감소": ("받는 피해가 {0}% 감소합니다.", "受到的伤害降低{0}%。", 1, 0.2),
    "치명확률": ("치명타 확률이 {0}% 증가합니다.", "暴击率提高{0}%。", 1, 0.2),
    "방어력감소": ("적의 방어력을 {0}% 무시합니다.", "无视敌人{0}%的防御力。", 1, 0.3),
    "슬로우": ("맞은 적이 3초 동안 {0}% 느려집니다.", "被击中的敌人在3秒内减速{0}%。", 2, 0.3),
    "체력40이하추가피해": ("체력이 40% 이하인 적에게 {0}%의 추가 피해를 줍니다.", "对生命值不高于40%的敌人额外造成{0}%伤害。", 4, 1),
    "일반몬스터추가피해": ("일반 마물에게 주는 피해가 {0}% 증가합니다.", "对普通魔物造成的伤害提高{0}%。", 3, 0.8),
    "보스몬스터추가피해": ("보스에게 주는 피해가 {0}% 증가합니다.", "对首领造成的伤害提高{0}%。", 3, 1),
    "흡혈": ("준 피해의 {0}%만큼 체력을 회복합니다.", "恢复相当于所造成伤害{0}%的生命值。", 0.2, 0.1),
    "추가데미지150": ("{0}% 확률로 1.5배의 피해를 줍니다.", "有{0}%几率造成1.5倍伤害。", 2, 0.5),
    "마나": ("최대 마나가 {0}% 증가합니다.", "最大法力值提高{0}%。", 5, 1.5),
    "스킬데미지": ("스킬 데미지가 {0}% 증가합니다.", "技能伤害提高{0}%。", 3, 0.8),
    "치명타데미지": ("치명타 데미지가 {0}% 증가합니다.", "暴击伤害提高{0}%。", 4, 1.2),
}
BUFFS = {
    "피해량": ("{1}초 동안 주는 피해가 {0}% 증가합니다.", "{1}秒内造成的伤害提高{0}%。", 15, 1),
    "회피율": ("{1}초 동안 회피율이 {0}% 증가합니다.", "{1}秒内闪避率提高{0}%。", 10, 0.5),
    "피해감소": ("{1}초 동안 받는 피해가 {0}% 감소합니다.", "{1}秒内受到的伤害降低{0}%。", 10, 0.5),
    "치명확률": ("{1}초 동안 치명타 확률이 {0}% 증가합니다.", "{1}秒内暴击率提高{0}%。", 10, 0.5),
    "공격속도": ("{1}초 동안 공격 속도가 {0}% 빨라집니다.", "{1}秒内攻击速度提高{0}%。", 15, 1),
    "범위공격전환": ("{1}초 동안 기본 공격이 주변의 모든 적을 벱니다.", "{1}秒内普通攻击会斩击周围所有敌人。", 1, 0),
    "추가데미지150": ("{1}초 동안 {0}% 확률로 1.5배의 피해를 줍니다.", "{1}秒内有{0}%几率造成1.5倍伤害。", 20, 1),
    "스킬데미지": ("{1}초 동안 스킬 데미지가 {0}% 증가합니다.", "{1}秒内技能伤害提高{0}%。", 20, 1.5),
}
# What stops at a hundred percent does not grow with the class grade.
CHANCES = {"회피율", "피해감소", "치명확률", "방어력감소", "슬로우", "흡혈", "추가데미지150", "공격속도", "범위공격전환"}


class Skill(NamedTuple):
    """A row, with its values as (at level 1, change per level)."""
    name: str
    icon: str
    about: tuple
    property: str
    ability: str
    levels: int
    value: tuple
    mana: tuple = (0, 0)
    cooldown: tuple = (0, 0)
    duration: tuple = (0, 0)
    animated: bool = False


def _scaled(ability, value, growth, grade):
    if ability in CHANCES or grade < 1:
        return value, growth
    factor = curves.passive_attack_factor(grade) if ability == "공격력" else curves.passive_factor(grade)
    return value * factor, growth * factor


def _mana(grade, share=1.0):
    cost = curves.SKILL_MANA[grade] * share
    return cost, cost * curves.SKILL_MANA_GROWTH


# Each of these returns a function from the class grade to the row.

def trait(name, icon, ability, value):
    return lambda _: Skill(name, icon, PASSIVES[ability][:2], "패시브", ability, 1, (value, 0))


def passive(name, icon, ability):
    kr, zh, value, growth = PASSIVES[ability]
    return lambda grade: Skill(name, icon, (kr, zh), "패시브", ability, PASSIVE_LEVELS,
                               _scaled(ability, value, growth, grade))


def buff(name, icon, ability, price=("", "")):
    kr, zh, value, growth = BUFFS[ability]
    return lambda grade: Skill(name, icon, (price[0] + kr, price[1] + zh), "버프", ability, BUFF_LEVELS,
                               _scaled(ability, value, growth, grade), _mana(grade, 1.5), (30, 0.3), (15, 0.5))


def attack(name, icon, about, cooldown, hits=1, animated=True, duration=0):
    """`hits` is how often a cast strikes one enemy; the sheet's value is the damage of one hit."""
    kr, zh = about.split("|")
    each_kr, each_zh = ("타격마다 ", "每次命中") if hits > 1 else ("", "")
    about = (f"{kr} {each_kr}공격력의 {{0}}% 피해를 줍니다.", f"{zh}，{each_zh}造成攻击力{{0}}%的伤害。")

    def row(grade):
        percent = round(curves.skill_hit_percent(grade, cooldown + duration, hits))
        return Skill(name, icon, about, "액티브", "피해", ATTACK_LEVELS, (percent, percent * curves.SKILL_DAMAGE_GROWTH),
                     _mana(grade), (cooldown, 0), (duration, 0), animated and not duration)
    return row


def resurrection(_):
    about = ("쓰러지면 그 자리에서 최대 체력의 {0}‰를 지니고 되살아납니다.", "倒下时原地复活，并恢复最大生命值的{0}‰。")
    return Skill("리저렉션|复苏", "ankh/holy", about, "패시브", "부활", BUFF_LEVELS, (300, 25), cooldown=(600, 15))


WARRIOR = [
    trait("전사의 기개|战士气概", "shield/steel", "피해감소", 5),
    passive("검술 수련|剑术修炼", "sword-brandish/steel", "공격력"),
    passive("단단한 몸|强健体魄", "muscle-up/bronze", "피해감소"),
    passive("마물 사냥|魔物狩猎", "monster-grasp/green", "일반몬스터추가피해"),
    buff("전투 함성|战吼", "shouting/red", "피해량"),
    attack("반월 베기|半月斩", "sword-slice/orange", "앞의 적들을 크게 베어|大力横斩前方的敌人", 6),
    attack("회전 베기|回旋斩", "sword-spin/orange", "몸을 돌려 주변의 적들을 베어|旋身斩击周围的敌人", 10, 3),
    passive("예리한 칼날|锋利之刃", "sharp-axe/steel", "치명확률"),
    passive("갑옷 부수기|破甲", "cracked-shield/bronze", "방어력감소"),
    passive("실전 경험|实战经验", "laurels/green", "경험치"),
    buff("휩쓰는 검|横扫之剑", "spinning-sword/red", "범위공격전환"),
    attack("대지 가르기|裂地斩", "earth-crack/bronze", "땅을 내리쳐 앞으로 충격파를 보내|猛击地面，向前放出冲击波", 9, 2),
    attack("칼날 회오리|剑刃旋风", "tornado/steel", "{1}초 동안 적을 쫓는 회오리를 일으켜|掀起追击敌人的旋风，持续{1}秒", 14, 10, duration=5),
    passive("괴력|怪力", "biceps/red", "공격력"),
    passive("피의 갈증|嗜血", "bleeding-heart/red", "흡혈"),
    passive("거인 사냥|巨人猎手", "giant/bronze", "보스몬스터추가피해"),
    buff("광전사|狂战士", "enrage/fire", "공격속도", ("현재 체력의 10%를 바쳐 ", "献出当前生命值的10%，")),
    attack("폭풍 연격|风暴连斩", "crossed-slashes/blue", "쉴 틈 없이 검을 휘둘러|不停挥剑连斩", 11, 4),
    attack("유성 낙하|流星坠击", "meteor-impact/fire", "무적 상태로 뛰어올랐다 내리꽂아|以无敌状态跃起后砸向地面", 16, 2),
    passive("필살의 일격|必杀一击", "deadly-strike/red", "치명타데미지"),
    passive("처형자|处刑者", "executioner-hood/black", "체력40이하추가피해"),
    resurrection,
    buff("강철의 의지|钢铁意志", "armor-upgrade/gold", "피해감소"),
    attack("검의 영역|剑之领域", "sword-array/gold", "{1}초 동안 주위에 검기를 둘러|以剑气环绕周身，持续{1}秒", 18, 12, duration=6),
    attack("검우|剑雨", "sword-altar/blue", "하늘에서 검을 쏟아부어|从空中降下剑雨", 15, 2, animated=False),
    passive("검성|剑圣", "zeus-sword/holy", "피해량"),
    passive("무극의 검기|无极剑气", "energy-sword/holy", "스킬데미지"),
    attack("천지개벽|开天辟地", "shard-sword/holy", "거대한 빛의 검으로 전장을 갈라|以巨大的光剑劈开战场", 25, 2, animated=False),
]
ASSASSIN = [
    trait("암살자의 감각|刺客直觉", "hooded-assassin/shadow", "치명확률", 5),
    passive("단검 수련|匕首修炼", "plain-dagger/steel", "공격력"),
    passive("가벼운 발놀림|轻盈步伐", "sprint/teal", "회피율"),
    passive("급소 찌르기|直刺要害", "backstab/red", "치명타데미지"),
    buff("질풍|疾风", "wind-slap/teal", "공격속도"),
    attack("쌍아|双牙", "crossed-slashes/purple", "두 단검을 엇갈려 베어|交叉双匕斩击", 6, 2),
    attack("칼날 부채|刀扇", "thrown-daggers/steel", "단검을 부채꼴로 흩뿌려|呈扇形掷出飞刀", 10, 3),
    passive("약점 간파|看破弱点", "eye-target/red", "치명확률"),
    passive("마비독|麻痹毒", "poison-bottle/poison", "슬로우"),
    passive("청부 사냥|悬赏狩猎", "wanted-reward/leather", "일반몬스터추가피해"),
    buff("살의|杀意", "evil-eyes/red", "치명확률"),
    attack("초승달 춤|新月之舞", "crescent-blade/blue", "춤추듯 돌며 주변을 베어|如舞蹈般旋转斩击四周", 9, 3),
    attack("육연참|六连斩", "serrated-slash/purple", "눈에 보이지 않는 속도로 베어|以肉眼难辨的速度连斩", 14, 6),
    passive("숨겨 둔 칼|暗藏之刃", "cloak-dagger/shadow", "공격력"),
    passive("흡혈의 칼날|吸血之刃", "dripping-knife/red", "흡혈"),
    passive("숨통 끊기|致命终结", "chopped-skull/bone", "체력40이하추가피해"),
    buff("연막|烟幕", "smoke-bomb/steel", "회피율"),
    attack("그림자 습격|暗影突袭", "shadow-follower/shadow", "무적 상태로 그림자에 숨었다 덮쳐|以无敌状态潜入暗影后突袭", 13, 2),
    attack("맹독 안개|剧毒之雾", "poison-cloud/poison", "{1}초 동안 주위에 독안개를 퍼뜨려|在周围散布毒雾，持续{1}秒", 16, 12, duration=6),
    passive("왕 시해자|弑王者", "crowned-skull/gold", "보스몬스터추가피해"),
    passive("빈틈 노리기|乘虚而入", "pierced-body/steel", "방어력감소"),
    resurrection,
    buff("죽음의 표식|死亡印记", "death-note/purple", "추가데미지150"),
    attack("혈화|血花", "dagger-rose/red", "적을 꿰뚫은 칼날을 꽃처럼 터뜨려|让刺入敌人的刀刃如花绽放", 14, 2),
    attack("환영 난무|幻影乱舞", "two-shadows/purple", "분신과 함께 사방에서 베어|与分身从四面八方斩击", 20, 5),
    passive("밤의 지배자|暗夜主宰", "evil-moon/shadow", "피해량"),
    passive("절명|绝命", "skull-crack/red", "치명타데미지"),
    attack("월식|月蚀", "eclipse/shadow", "달빛마저 지운 어둠 속에서 베어|在吞没月光的黑暗中斩击", 25, 3),
]
MAGICIAN = [
    trait("타고난 마력|天生魔力", "magic-swirl/blue", "스킬데미지", 10),
    passive("마법 수련|魔法修炼", "wizard-staff/wood", "공격력"),
    passive("마나의 샘|法力之泉", "fountain/blue", "마나"),
    passive("탐구심|求知欲", "open-book/green", "경험치"),
    buff("마력 증폭|魔力增幅", "embrassed-energy/purple", "스킬데미지"),
    attack("화염구|火球术", "fireball/fire", "적이 선 자리에 불덩이를 터뜨려|在敌人所在之处引爆火球", 6),
    attack("얼음 가시|冰刺", "ice-spear/ice", "적의 발밑에서 얼음 가시를 솟게 해|让冰刺从敌人脚下升起", 10, 3),
    passive("원소 친화|元素亲和", "triorb/teal", "스킬데미지"),
    passive("냉기|寒气", "snowflake-1/ice", "슬로우"),
    passive("퇴마술|驱魔术", "pentacle/holy", "일반몬스터추가피해"),
    buff("마나 보호막|法力护盾", "magic-shield/blue", "피해감소"),
    attack("낙뢰|落雷", "lightning-storm/yellow", "적의 머리 위로 벼락을 내리쳐|向敌人头顶降下雷电", 9, 3, animated=False),
    attack("화염 파도|烈焰波", "fire-wave/fire", "앞으로 불길을 밀어 보내|向前推出一道火浪", 14, 2),
    passive("현자의 지혜|贤者智慧", "brain/purple", "공격력"),
    passive("정신 집중|精神集中", "meditation/teal", "치명확률"),
    passive("마력 침투|魔力渗透", "magic-palm/purple", "방어력감소"),
    buff("고속 영창|高速咏唱", "time-trap/gold", "공격속도"),
    attack("서리 폭발|冰霜新星", "frozen-orb/ice", "주위로 냉기를 터뜨려|向四周爆发寒气", 11, 2, animated=False),
    attack("비전 광선|奥术射线", "laser-blast/purple", "응축한 마력을 쏘아|射出凝聚的魔力", 16, 4),
    passive("마력 폭주|魔力暴走", "explosion-rays/red", "치명타데미지"),
    passive("용 봉인술|封龙术", "dragon-orb/gold", "보스몬스터추가피해"),
    resurrection,
    buff("원소 해방|元素解放", "atomic-slashes/holy", "피해량"),
    attack("눈보라|暴风雪", "snowing/ice", "전장에 눈보라를 불러|在战场上唤来暴风雪", 15, 6, animated=False),
    attack("메테오|陨石术", "burning-meteor/fire", "불타는 운석을 떨어뜨려|召唤燃烧的陨石坠落", 20, 2),
    passive("대마법사|大魔导师", "wizard-face/holy", "피해량"),
    passive("진리의 눈|真理之眼", "all-seeing-eye/gold", "스킬데미지"),
    attack("블랙홀|黑洞", "black-hole-bolas/shadow", "{1}초 동안 적을 쫓는 블랙홀을 열어|开启追击敌人的黑洞，持续{1}秒", 22, 12, duration=6),
]
HUNTER = [
    trait("사냥꾼의 본능|猎人本能", "wolf-head/green", "일반몬스터추가피해", 8),
    passive("궁술 수련|箭术修炼", "archery-target/wood", "공격력"),
    passive("매의 눈|鹰眼", "hunter-eyes/yellow", "치명확률"),
    passive("발 묶기|绊足", "wolf-trap/steel", "슬로우"),
    buff("속사|速射", "striking-arrows/green", "공격속도"),
    attack("폭발 화살|爆裂箭", "flaming-arrow/fire", "닿으면 터지는 화살을 쏘아|射出触之即爆的箭矢", 6),
    attack("관통 사격|贯穿射击", "supersonic-arrow/teal", "늘어선 적들을 한 번에 꿰뚫어|一箭贯穿成排的敌人", 10),
    passive("강철 화살촉|精钢箭头", "arrowhead/steel", "방어력감소"),
    passive("숲의 걸음|林间步法", "footsteps/green", "회피율"),
    passive("추적자|追踪者", "paw-print/leather", "경험치"),
    buff("정조준|精确瞄准", "bullseye/red", "치명확률"),
    attack("화살비|箭雨", "arrow-cluster/blue", "적의 머리 위로 화살을 퍼부어|向敌人头顶倾泻箭矢", 9, 4),
    attack("가시덩굴 화살|荆棘之箭", "thorny-vine/green", "화살이 꽂힌 자리에 가시덩굴을 틔워|让荆棘从箭落之处破土而出", 14, 3),
    passive("강궁|强弓", "bow-string/bronze", "공격력"),
    passive("심장 겨누기|直取心脏", "arrowed/red", "치명타데미지"),
    passive("큰 사냥감|大型猎物", "stag-head/gold", "보스몬스터추가피해"),
    buff("바람의 가호|风之加护", "whirlwind/teal", "회피율"),
    attack("번개 화살|闪电箭", "lightning-arc/yellow", "벼락을 부르는 화살을 쏘아|射出引来雷电的箭矢", 11, 3),
    attack("부채 사격|扇形射击", "split-arrows/orange", "화살 여러 대를 한꺼번에 펼쳐 쏘아|同时呈扇形射出多支箭矢", 16, 2),
    passive("마무리 사격|终结射击", "headshot/red", "체력40이하추가피해"),
    passive("행운의 화살|幸运之箭", "clover/green", "추가데미지150"),
    resurrection,
    buff("야성 해방|野性解放", "wolf-howl/orange", "피해량"),
    attack("유성 화살|流星箭", "falling-star/holy", "하늘로 쏜 화살을 유성처럼 떨어뜨려|让射向天空的箭如流星般坠落", 15, 5),
    attack("폭풍 연사|风暴连射", "arrow-flights/teal", "폭풍처럼 화살을 쏟아내|如风暴般连续放箭", 20, 5),
    passive("신궁|神射手", "bowman/holy", "피해량"),
    passive("정령의 화살|精灵之箭", "energy-arrow/teal", "스킬데미지"),
    attack("불사조의 일격|不死鸟之击", "eagle-emblem/fire", "불새가 된 화살로 전장을 가로질러|让化作火鸟的箭横贯战场", 25, animated=False),
]


def _row(prefix, index, make):
    grade = (index + ROWS_PER_GRADE - 1) // ROWS_PER_GRADE
    skill = make(grade)
    row = {
        "스킬 이름": text(f"{prefix}_SkillName{index}", *skill.name.split("|")),
        "설명": text(f"{prefix}_SkillAbout{index}", *skill.about), "전직": grade,
        "소모 포인트": curves.SKILL_POINTS_PER_LEVEL[grade], "특성": skill.property, "능력치": skill.ability,
        "최대 레벨": skill.levels, "모션 코드": index if skill.animated else 0, "이미지 경로": skill.icon,
        "저장 키": f"{prefix}Skill_{index}",
    }
    for columns, values in [(("능력치 값", "능력치 증가 값"), skill.value), (("필요MP", "필요MP 증가 값"), skill.mana),
                            (("쿨타임", "쿨타임 감소 값"), skill.cooldown), (("지속 시간", "지속 시간 증가 값"), skill.duration)]:
        row.update({column: round(value * 10) for column, value in zip(columns, values)})
    return row


def sheets():
    classes = {"Samurai": WARRIOR, "Assasin": ASSASSIN, "Magician": MAGICIAN, "Hunter": HUNTER}
    return {f"{prefix}Skill_DB": [_row(prefix, index, make) for index, make in enumerate(skills)]
            for prefix, skills in classes.items()}

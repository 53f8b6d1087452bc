"""The catalogue of misc items. misc_sheet.py turns it into the sheet.

An item's Korean name is also its text key, and the game decides what using it does by the words in that key:
reword one only together with the code that looks for it.
"""
from typing import NamedTuple

from equipment import GRADE_PALETTES, GRADE_WORDS

CURRENCY, CONSUMABLE, MATERIAL, OTHER = "재화", "소모품", "재료", "기타"


class Item(NamedTuple):
    code: int
    member: str  # Its name in the enumeration EtcItems, by which prices, rewards and recipes name it.
    kr: str
    zh: str
    type: str
    grade: int
    icon: str
    about: tuple
    sources: list  # Besides crafting, the shop, the exchange and events, which are worked out from their rows.
    price: int
    link: bool
    recipe: list
    save_key: str


ITEMS = {}


def item(code, name, kind, grade, icon, about, sources="", price=0, link=False, recipe="", member="", save_key=""):
    """`name` and `about` are "Korean|Chinese"; `recipe` is "member count, member count"."""
    kr, zh = name.split("|")
    materials = [(part.split()[0], int(part.split()[1])) for part in recipe.split(",") if part]
    assert code not in ITEMS, f"misc item {code} is defined twice"
    ITEMS[code] = Item(code, member or kr.replace(" ", ""), kr, zh, kind, grade, icon, tuple(about.split("|")),
                       sources.split(), price, link, materials, save_key or f"Item_{code}")


# --- Currencies ---

for code, (key, name, grade, icon, about, sources) in enumerate([
    ("Gold", "골드|金币", 0, "two-coins/gold", "어디서나 통하는 화폐. 장비를 키우고 물약을 사는 데 씁니다.|通行各地的货币，用于培养装备和购买药水。", "Decompose Quest"),
    ("Diamond", "다이아|钻石", 4, "cut-diamond/ice", "가문의 모든 캐릭터가 함께 쓰는 귀한 보석입니다.|家族所有角色共用的珍贵宝石。", "Quest Achievement"),
    ("SkillPoint", "스킬 포인트|技能点", 2, "star-formation/blue", "스킬을 배우고 레벨을 올리는 데 씁니다.|用于学习技能和提升技能等级。", "LevelUp SkyTower"),
    ("SkyStone", "비상의 돌|飞翔之石", 4, "floating-crystal/holy", "탑의 한 층을 처음 오를 때마다 하나씩 얻습니다. 특성을 익히는 데 씁니다.|每首次登上一层塔即可获得一颗，用于学习天赋。", "SkyTower"),
    ("GuildPoint", "길드 포인트|公会积分", 2, "vertical-banner/blue", "길드에 이바지한 만큼 쌓이는 점수입니다.|为公会做出贡献所积累的积分。", "Guild"),
    ("GuildToken", "길드 증표|公会徽记", 2, "token/bronze", "길드 상점에서 물건과 바꿀 수 있습니다.|可在公会商店兑换物品。", "Guild"),
    ("GuildOrders", "길드 지령서|公会指令书", 3, "wax-seal/red", "꾸준히 기부한 길드원에게 내려지는 지령서입니다.|颁发给坚持捐献的公会成员的指令书。", "Guild"),
    ("ArenaPoint", "아레나 포인트|竞技场积分", 3, "laurels/gold", "아레나 상점에서 물건과 바꿀 수 있습니다.|可在竞技场商店兑换物品。", "Arena"),
    ("Mileage", "마일리지|里程积分", 4, "star-medal/purple", "유료 상품을 사면 쌓이며, 마일리지 상점에서 씁니다.|购买付费商品时累积，可在里程商店使用。", ""),
]):
    item(code, name, CURRENCY, grade, icon, about, sources, save_key=key)
item(116, "KRW|KRW", OTHER, 0, "banknote/green", "스토어에서 결제하는 상품의 가격 단위입니다.|商店付费商品的计价单位。", "Shop")

# --- Potions and elixirs ---

for codes, kr, zh, what, palette in [((9, 24, 26), "체력", "生命", "生命值", "red"), ((23, 25, 27), "마나", "法力", "法力值", "blue")]:
    ranks = [("하급", "初级", "round-potion"), ("상급", "高级", "standing-potion"), ("최상급", "特级", "health-potion")]
    for grade, (rank_kr, rank_zh, shape) in enumerate(ranks):
        share = 10 * (grade + 1)
        item(codes[grade], f"{rank_kr} {kr} 포션|{rank_zh}{zh}药水", CONSUMABLE, grade, f"{shape}/{palette}",
             f"최대 {kr}의 {share}%를 회복합니다.|恢复最大{what}的{share}%。", price=5 * 3 ** grade)

for code, span_kr, span_zh, grade, member in [(98, "30분", "30分钟", 2, ""), (108, "7일", "7天", 5, "7일")]:
    item(code, f"경험치 비약({span_kr})|经验秘药（{span_zh}）", CONSUMABLE, grade, "potion-ball/green",
         f"{span_kr} 동안 마물에게서 얻는 경험치가 2배가 됩니다.|{span_zh}内从魔物获得的经验翻倍。", member="경험치쿠폰" + member)
    item(code + 1, f"드랍율 비약({span_kr})|掉率秘药（{span_zh}）", CONSUMABLE, grade, "potion-ball/gold",
         f"{span_kr} 동안 기본 드랍율이 2배가 됩니다.|{span_zh}内基础掉落率翻倍。", member="드랍율쿠폰" + member)

# --- Boxes ---

for codes, kr, zh, what_kr, what_zh, shape in [
    ((38, 28, 29, 30, 33, 34, 39), "장비", "装备", "무기, 방어구, 장신구 중", "武器、防具或饰品", "chest"),
    (range(40, 47), "무기", "武器", "내 직업의 무기", "本职业武器", "locked-chest"),
    (range(47, 54), "방어구", "防具", "방어구", "防具", "strongbox"),
    (range(54, 61), "장신구", "饰品", "목걸이나 반지", "项链或戒指", "ring-box"),
]:
    for grade, (code, (grade_kr, grade_zh)) in enumerate(zip(codes, GRADE_WORDS)):
        item(code, f"{grade_kr} {kr} 상자|{grade_zh}{zh}箱", CONSUMABLE, grade, f"{shape}/{GRADE_PALETTES[grade]}",
             f"{grade_kr} 등급의 {what_kr} 하나가 들어 있습니다.|内含一件{grade_zh}品级的{what_zh}。")

for grade, code, (kr, zh) in zip(range(2, 9), (110, 111, 112, 113, 114, 146, 147),
                                 GRADE_WORDS[2:] + [("천상", "天界"), ("천신", "天神")]):
    item(code, f"{kr} 레벨업 상자|{zh}升级箱", CONSUMABLE, grade, f"upgrade/{GRADE_PALETTES[grade]}",
         f"장비의 레벨을 올리는 {kr} 성장의 결정이 들어 있습니다.|内含可提升装备等级的{zh}成长结晶。", "Guide" if code == 110 else "")

for grade, (code, kr, zh) in enumerate([(32, "하급", "初级"), (70, "중급", "中级"), (71, "고급", "高级"), (72, "최고급", "顶级")]):
    item(code, f"{kr} 재료 상자|{zh}材料箱", CONSUMABLE, grade, f"wooden-crate/{GRADE_PALETTES[grade]}",
         f"{kr} 제작 재료 하나가 무작위로 나옵니다.|随机获得一个{zh}制作材料。", "Farming" if grade < 2 else "JerathBox")
    item(132 + grade, f"{kr} 재료 선택 상자|{zh}材料自选箱", CONSUMABLE, grade, f"open-chest/{GRADE_PALETTES[grade]}",
         f"원하는 {kr} 제작 재료 하나를 고를 수 있습니다.|可任选一个{zh}制作材料。", "Farming" if grade == 1 else "")

for code, kr, zh, grade, about in [
    (100, "일반", "普通", 1, "소환수 알 하나가 무작위로 나옵니다.|随机获得一枚召唤兽蛋。"),
    (101, "고급", "高级", 2, "더 먼 지역의 소환수 알 하나가 무작위로 나옵니다.|随机获得一枚来自更远地区的召唤兽蛋。"),
    (102, "최고급", "顶级", 4, "귀한 소환수 알 하나가 무작위로 나옵니다.|随机获得一枚珍贵的召唤兽蛋。"),
    (119, "영웅", "英雄", 4, "잿불 화산의 영웅 알이 들어 있습니다.|内含余烬火山的英雄蛋。"),
    (120, "전설", "传说", 5, "천공 군도의 전설 알이 들어 있습니다.|内含天空群岛的传说蛋。"),
    (121, "신화", "神话", 6, "심연의 끝의 신화 알이 들어 있습니다.|内含深渊尽头的神话蛋。"),
]:
    shape = "nest-eggs" if code < 119 else "cosmic-egg"
    item(code, f"{kr} 알 상자|{zh}蛋箱", CONSUMABLE, grade, f"{shape}/{GRADE_PALETTES[grade]}", about)

item(117, "장비 뽑기 상자|装备抽奖箱", CONSUMABLE, 4, "perspective-dice-six-faces-random/gold",
     "어떤 등급의 장비가 나올지 모르는 상자. 날개가 나오기도 합니다.|不知会开出何种品级装备的箱子，也可能开出翅膀。")
item(122, "제라스 뽑기 상자|杰拉斯抽奖箱", CONSUMABLE, 4, "perspective-dice-six-faces-random/purple",
     "제라스의 승급석이 나오며, 가끔 고급이나 최고급 재료 상자가 나옵니다.|可开出杰拉斯晋升石，偶尔开出高级或顶级材料箱。")
item(142, "골드 상자|金币箱", CONSUMABLE, 2, "open-treasure-chest/gold",
     "골드가 들어 있습니다. 가이드 퀘스트를 진행할수록 양이 늘어납니다.|内含金币，引导任务进度越高，数量越多。", "Field Guide")
item(22, "가방|背包", CONSUMABLE, 2, "knapsack/leather", "사용하면 인벤토리가 한 칸 늘어납니다.|使用后背包增加一格。")

# --- The blacksmith's supplies ---

for kind, (kr, zh, palette, low, middle, advanced, top) in enumerate([
    ("무기", "武器", "red", "최하급철", "불의에센스", "마법이깃든불꽃", "영원의불꽃"),
    ("방어구", "防具", "blue", "거친가죽", "천둥깃털", "다차원큐브핵", "다차원큐브"),
    ("장신구", "饰品", "green", "유리조각", "프리즘", "시간의큐브핵", "시간의큐브"),
]):
    item(13 + kind, f"{kr} 강화 주문서|{zh}强化卷轴", OTHER, 1, f"scroll-unfurled/{palette}",
         f"대장간에서 {kr}를 강화할 때 씁니다.|在铁匠铺强化{zh}时使用。", "SkyTower", price=100, link=True, recipe=f"찢어진양피지 1, {low} 1")
    for code, rank_kr, rank_zh, grade, shape, span, recipe in [
        (16, "", "", 2, "stone-block", "C~R", f"{low} 3, 황동나사 1"),
        (105, "제라스의 ", "杰拉斯", 4, "mineral-heart", "S~SR", f"{middle} 3, {kr}승급석 2"),
        (125, "천상의 ", "天界", 6, "crystal-shine", "SS", f"{advanced} 6, 제라스의{kr}승급석 5"),
        (137, "천신의 ", "天神", 7, "fire-gem", "SSR", f"{top} 6, 천상의{kr}승급석 3"),
    ]:
        item(code + kind, f"{rank_kr}{kr} 승급석|{rank_zh}{zh}晋升石", OTHER, grade, f"{shape}/{palette}",
             f"최고 레벨에 이른 {span} 등급 {kr}를 승급시킵니다.|用于晋升已达最高等级的{span}级{zh}。",
             {16: "Boss Dungeon", 105: "Boss JerathBox"}.get(code, "Boss"), link=True, recipe=recipe)

item(124, "보조무기 승급석|副武器晋升石", OTHER, 3, "stone-block/purple",
     "최고 레벨에 이른 보조무기를 승급시킵니다.|用于晋升已达最高等级的副武器。", "Boss", link=True, recipe="최하급철 3, 단단한삼나무 3")
item(19, "안전 강화 주문서|安全强化卷轴", OTHER, 4, "scroll-unfurled/holy",
     "강화에 실패해도 단계가 떨어지지 않게 지켜 줍니다.|强化失败时保护强化等级不下降。", "Guide", link=True)
item(12, "재설정 주문서|重置卷轴", OTHER, 2, "scroll-quill/purple", "장비의 잠재력을 새로 정합니다.|重新随机装备的潜能。",
     link=True, recipe="에테르의정수 1, 찢어진양피지 3")
item(37, "제라스의 마법서|杰拉斯魔法书", OTHER, 4, "spell-book/purple", "장비에 마력을 부여할 때 씁니다.|为装备附魔时使用。",
     link=True, recipe="퀸의마법석 1, 찢어진양피지 10")
item(103, "속성 부여 스크롤|属性赋予卷轴", OTHER, 4, "tied-scroll/teal", "장비에 속성을 부여합니다.|为装备赋予属性。",
     link=True, recipe="큐브설계도 2, 프리즘 5")
item(104, "제라스 스톤|杰拉斯之石", OTHER, 5, "crystal-eye/purple",
     "잠재력이 네 줄 이상인 장비의 잠재력을 새로 정하며, 다섯째 줄을 열 수 있습니다.|重置拥有四条以上潜能的装备，并有机会开启第五条。",
     link=True, recipe="재설정주문서 5, 퀸의마법석 1")
item(118, "장비 외형 변경 스크롤|装备外观变更卷轴", OTHER, 3, "tied-scroll/pink",
     "무기나 방어구의 겉모습을 다른 계열의 것으로 바꿉니다.|将武器或防具的外观变为其他系列。", link=True, recipe="프리즘 3, 낡은천 10")
item(136, "신의 전령|神之信使", OTHER, 5, "dove/holy", "전설 등급 장비를 만들 때 필요한 축복의 증표입니다.|制作传说品级装备所需的祝福信物。")

# --- Pets, tickets and tokens ---

item(20, "소환수의 서|召唤兽之书", OTHER, 2, "book-aura/green", "소환수의 옵션을 새로 정합니다.|重新随机召唤兽的属性。", link=True)
item(21, "부화기|孵化器", OTHER, 2, "incubator/orange", "소환수 알 하나를 부화시킵니다.|用于孵化一枚召唤兽蛋。", "Daily", link=True)
item(31, "순간이동 스크롤|传送卷轴", OTHER, 1, "magic-portal/blue", "목적지까지 단숨에 이동합니다.|瞬间移动到目的地。", price=50)
item(36, "던전 초대장|地下城邀请函", OTHER, 3, "envelope/green", "주간 던전에 입장할 때 씁니다.|进入每周副本时使用。", "Daily", link=True)
item(61, "비상의 탑 초대장|飞翔之塔邀请函", OTHER, 3, "envelope/blue", "천공의 탑에 도전할 때 씁니다.|挑战天空之塔时使用。", "Daily", link=True)
item(68, "보스 초대장|首领邀请函", OTHER, 3, "envelope/red", "보스 토벌에 도전할 때 씁니다.|挑战首领讨伐时使用。", "Daily", link=True)
item(69, "보스 소탕권|首领扫荡券", OTHER, 3, "ticket/red", "이미 쓰러뜨린 보스의 보상을 싸우지 않고 받습니다.|无需战斗即可领取已击败首领的奖励。", link=True)
item(115, "수확의 신전 단계 상승권|丰收神殿升阶券", OTHER, 3, "ticket/green", "수확의 신전의 단계를 올릴 때 씁니다.|用于提升丰收神殿的阶段。",
     "Farming", recipe="나뭇잎 3, 찢어진양피지 2")
item(123, "그림자 전장 열쇠|暗影战场钥匙", OTHER, 4, "skeleton-key/shadow", "그림자 전장의 문을 엽니다.|用于开启暗影战场之门。", link=True)
item(143, "장비 소환권|装备召唤券", OTHER, 3, "ticket/gold", "다이아 대신 장비 소환에 쓸 수 있습니다.|可代替钻石用于装备召唤。", "Guide")

for code, kr, zh, grade, palette, sources in [
    (62, "일반", "普通", 0, "white", "Repeat"), (63, "그린", "绿色", 1, "green", "Repeat"), (64, "블루", "蓝色", 2, "blue", "Repeat"),
    (65, "퍼플", "紫色", 3, "purple", "Repeat"), (66, "레드", "红色", 4, "red", "Repeat"),
    (67, "블랙", "黑色", 5, "black", "Dungeon Achievement"), (129, "천상", "天界", 6, "holy", "Boss"),
    (131, "리미트리스", "无限", 7, "pink", "Trials"),
]:
    item(code, f"{kr} 큐브 조각|{zh}魔方碎片", OTHER, grade, f"cube/{palette}",
         f"교환소의 {kr} 큐브 창구에서 물건과 바꿀 수 있습니다.|可在兑换所的{zh}魔方柜台兑换物品。", sources, link=True)
item(35, "전쟁 기여도|战争贡献", OTHER, 3, "medal/red", "싸움에서 세운 공적입니다. 교환소에서 물건과 바꿀 수 있습니다.|在战斗中立下的功绩，可在兑换所兑换物品。",
     "Boss", link=True)
item(145, "떡국|年糕汤", OTHER, 2, "hot-meal/white", "마물이 가끔 떨어뜨리는 따끈한 한 그릇. 이벤트 교환소에서 받아 줍니다.|魔物偶尔掉落的一碗热汤，可在活动兑换所使用。", "Field")
item(141, "복주머니|福袋", OTHER, 3, "swap-bag/red", "복이 가득 든 주머니. 비싼 값에 팔립니다.|装满福气的袋子，可以卖个好价钱。", price=50000)
item(128, "스노우볼|雪球", OTHER, 2, "snowman/ice", "겨울 축제의 기념품입니다.|冬日庆典的纪念品。", "PastEvent", price=100)
item(130, "지난해의 떡국|去年的年糕汤", OTHER, 1, "hot-meal/bone", "지난 설 축제의 기념품입니다.|往年新春庆典的纪念品。", "PastEvent",
     price=100, link=True, member="떡국_OLD")
item(140, "송편|松饼", OTHER, 2, "dumpling/green", "한가위 축제에서 의상과 바꾸던 떡입니다.|中秋庆典上用来兑换时装的糕点。", "PastEvent")
item(144, "사탕 바구니|糖果篮", OTHER, 2, "wrapped-sweet/orange", "호박등 축제에서 의상과 바꾸던 사탕입니다.|南瓜灯庆典上用来兑换时装的糖果。", "PastEvent")

# --- Crafting materials, from low (0) to top (3); a material box draws among all those of its grade ---

LOW_SCROLL, MIDDLE_SCROLL = "하급재료제작스크롤 1", "중급재료제작스크롤 1"
for code, name, grade, icon, about, recipe in [
    (10, "나뭇잎|树叶", 0, "oak-leaf/green", "아침 이슬을 머금은 잎사귀.|含着晨露的叶片。", ""),
    (11, "최하급 철|粗铁", 0, "metal-bar/steel", "불순물이 많지만 쓸모도 많은 쇳덩이.|杂质很多，用处也很多的铁块。", ""),
    (73, "하급 재료 제작 스크롤|初级材料制作卷轴", 0, "scroll-unfurled/wood", "중급 재료를 만드는 법이 적혀 있습니다.|记载着中级材料的制作方法。", "찢어진양피지 1, 나뭇잎 1"),
    (74, "찢어진 양피지|破损的羊皮纸", 0, "folded-paper/bone", "이어 붙이면 주문서로 쓸 수 있습니다.|拼起来就能当卷轴用。", ""),
    (75, "단단한 삼나무|坚硬的杉木", 0, "log/wood", "곧고 향이 좋은 목재.|笔直而芳香的木材。", ""),
    (76, "황동 나사|黄铜螺丝", 0, "screw/bronze", "무엇을 만들든 꼭 하나씩 모자랍니다.|不管做什么，总是差一颗。", ""),
    (77, "유리 조각|玻璃碎片", 0, "shattered-glass/ice", "갈고 닦으면 보석처럼 빛납니다.|打磨之后会像宝石一样闪亮。", ""),
    (78, "거친 가죽|粗糙的皮革", 0, "animal-hide/leather", "질겨서 방어구에 알맞습니다.|十分坚韧，适合制作防具。", ""),
    (79, "낡은 천|旧布", 0, "rolled-cloth/bone", "빨아서 다시 쓰면 새것 못지않습니다.|洗一洗再用，不输新布。", ""),
    (80, "룬 연금 비법서|符文炼金秘典", 1, "secret-book/teal", "룬 조각을 룬으로 빚는 비법이 담겼습니다.|记载着将碎片炼成符文的秘法。", ""),
    (81, "룬 조각|符文碎片", 1, "stone-tablet/teal", "희미한 문자가 남아 있는 돌 조각.|残留着模糊文字的石片。", ""),
    (82, "중급 재료 제작 스크롤|中级材料制作卷轴", 1, "scroll-unfurled/steel", "고급 재료를 만드는 법이 적혀 있습니다.|记载着高级材料的制作方法。", "하급재료제작스크롤 2, 유리조각 2"),
    (83, "질 좋은 체스판|优质棋盘", 1, "empty-chessboard/wood", "칸마다 마력이 고르게 흐릅니다.|每一格都均匀地流淌着魔力。", f"단단한삼나무 3, 황동나사 2, {LOW_SCROLL}"),
    (84, "프리즘|棱镜", 1, "prism/white", "빛을 일곱 갈래의 마력으로 나눕니다.|能把光分成七股魔力。", f"유리조각 4, 최하급철 1, {LOW_SCROLL}"),
    (85, "에테르의 정수|以太精华", 1, "bubbling-flask/teal", "숲의 숨결을 한 방울로 모았습니다.|将森林的气息凝成了一滴。", f"나뭇잎 3, 유리조각 2, {LOW_SCROLL}"),
    (86, "천둥 깃털|雷霆之羽", 1, "feather/yellow", "만지면 손끝이 찌릿합니다.|一碰指尖就发麻。", f"낡은천 3, 황동나사 2, {LOW_SCROLL}"),
    (87, "불의 에센스|火之精粹", 1, "fire-bottle/fire", "병 속에서도 식지 않는 열기.|装在瓶中也不会冷却的热量。", f"거친가죽 2, 최하급철 3, {LOW_SCROLL}"),
    (88, "큐브 설계도|魔方设计图", 2, "papers/blue", "큐브의 속을 낱낱이 그린 도면.|详尽描绘魔方内部的图纸。", f"질좋은체스판 2, 찢어진양피지 10, {MIDDLE_SCROLL}"),
    (89, "시간의 큐브 핵|时间魔方之核", 2, "hourglass/gold", "가까이 두면 시계가 느려집니다.|放在近旁，钟表就会变慢。", f"프리즘 2, 에테르의정수 2, {MIDDLE_SCROLL}"),
    (90, "다차원 큐브 핵|多维魔方之核", 2, "atom-core/purple", "보는 쪽마다 모양이 다릅니다.|从不同方向看，形状都不一样。", f"프리즘 1, 천둥깃털 3, {MIDDLE_SCROLL}"),
    (91, "퀸의 마법석|王后的魔法石", 2, "chess-queen/pink", "어느 쪽으로든 마력을 뻗습니다.|能向任何方向释放魔力。", f"질좋은체스판 2, 에테르의정수 2, {MIDDLE_SCROLL}"),
    (92, "마법이 깃든 불꽃|附魔之焰", 2, "small-fire/blue", "주문을 속삭이며 타오릅니다.|一边低吟咒语一边燃烧。", f"불의에센스 3, 에테르의정수 1, {MIDDLE_SCROLL}"),
    (93, "시간의 큐브|时间魔方", 3, "cubeforce/gold", "한순간을 영원히 가두어 둔 큐브.|将一瞬永远封存的魔方。", "시간의큐브핵 3, 큐브설계도 1"),
    (94, "다차원 큐브|多维魔方", 3, "cubes/purple", "겉보다 속이 훨씬 넓습니다.|里面比外面大得多。", "다차원큐브핵 3, 큐브설계도 1"),
    (95, "영원의 불꽃|永恒之焰", 3, "flame/fire", "첫 화로에서 옮겨 온 뒤 꺼진 적이 없습니다.|自最初的炉火引来后，从未熄灭。", "마법이깃든불꽃 4"),
    (96, "대군주의 심장|大君主之心", 3, "crowned-heart/shadow", "주인을 잃고도 뛰고 있습니다.|失去主人后仍在跳动。", "퀸의마법석 2, 마법이깃든불꽃 2"),
    (97, "대군주의 체스판|大君主的棋盘", 3, "chess-king/black", "말 하나에 왕국 하나가 걸려 있었습니다.|每一枚棋子都曾押上一个王国。", "퀸의마법석 3, 큐브설계도 1"),
]:
    item(code, name, MATERIAL, grade, icon, about, "MaterialBox Farming" if code == 74 else "MaterialBox",
         price=50 * 5 ** grade, recipe=recipe)

ITEMS = [ITEMS[code] for code in range(len(ITEMS))]
CODE = {entry.member: entry.code for entry in ITEMS}

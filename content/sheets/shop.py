"""The shop, the token exchange and the events.

Goods are written "member count, member count", with the members of EtcItems. Nothing here may give sky stones: the
talent tree counts on one for each Sky Tower floor.
"""
from misc_items import CODE, ITEMS
from sheetkit import NONE, entries, text

DAILY, WEEKLY, MONTHLY, ONCE = "일간", "주간", "월간", "평생"
UNLIMITED = (NONE, 0)
WON_PER_MILEAGE = 100
REWARD_COLUMNS = 14


def goods(written):
    return [(part.split()[0], int(part.split()[1])) for part in written.split(",")]


# --- Sold for a currency: category -> price item -> (goods, price, limit[, level needed]) ---

STALLS = {
    "골드": {"다이아": [("골드 10000", 50, UNLIMITED), ("골드 55000", 250, UNLIMITED), ("골드 240000", 1000, UNLIMITED)]},
    "편의성": {
        "골드": [("순간이동스크롤 1", 500, UNLIMITED)],
        "다이아": [("경험치쿠폰 1", 50, UNLIMITED), ("드랍율쿠폰 1", 50, UNLIMITED), ("가방 5", 200, (ONCE, 20)),
                ("스킬포인트 10", 200, (DAILY, 5))],
    },
    "소환수": {
        "골드": [("부화기 1", 10000, (DAILY, 5)), ("일반알상자 1", 30000, (DAILY, 3))],
        "다이아": [("부화기 1", 20, UNLIMITED), ("소환수의서 1", 15, UNLIMITED), ("일반알상자 1", 60, UNLIMITED),
                ("고급알상자 1", 200, UNLIMITED), ("최고급알상자 1", 600, UNLIMITED, 50)],
    },
    "장비_재료": {
        "골드": [("일반장비상자 1", 3000, (DAILY, 20)), ("무기강화주문서 1", 1500, (DAILY, 30)), ("방어구강화주문서 1", 1000, (DAILY, 60)),
               ("장신구강화주문서 1", 1200, (DAILY, 40))],
        "다이아": [("안전강화주문서 1", 30, UNLIMITED), ("재설정주문서 1", 20, UNLIMITED), ("제라스의마법서 1", 80, UNLIMITED),
                ("속성부여스크롤 1", 500, (WEEKLY, 5), 50), ("장비외형변경스크롤 1", 200, UNLIMITED), ("장비뽑기상자 1", 100, UNLIMITED),
                ("하급재료선택상자 10", 50, (DAILY, 20)), ("희귀레벨업상자 1", 20, (DAILY, 30)), ("제라스뽑기상자 1", 120, (DAILY, 20), 100)],
    },
    "게임_전투": {
        "골드": [("하급체력포션 1", 20, UNLIMITED), ("상급체력포션 1", 80, UNLIMITED, 20), ("최상급체력포션 1", 250, UNLIMITED, 60),
               ("하급마나포션 1", 20, UNLIMITED), ("상급마나포션 1", 80, UNLIMITED, 20), ("최상급마나포션 1", 250, UNLIMITED, 60)],
        "다이아": [("던전초대장 1", 100, (DAILY, 5)), ("비상의탑초대장 1", 40, (DAILY, 10)), ("보스초대장 1", 80, (DAILY, 5)),
                ("보스소탕권 1", 40, (DAILY, 10)), ("수확의신전단계상승권 1", 10, (DAILY, 100)), ("그림자전장열쇠 1", 100, (DAILY, 3))],
    },
    "마일리지": {"마일리지": [
        ("다이아 500", 100, UNLIMITED), ("안전강화주문서 20", 100, UNLIMITED), ("영웅장비상자 1", 500, (MONTHLY, 4)),
        ("전설장비상자 1", 2000, (MONTHLY, 1)), ("신화장비상자 1", 6000, (ONCE, 1)), ("전설알상자 1", 1500, (MONTHLY, 1)),
        ("신화알상자 1", 5000, (MONTHLY, 1)), ("경험치쿠폰7일 1", 300, UNLIMITED), ("드랍율쿠폰7일 1", 300, UNLIMITED)]},
    "길드": {
        "길드증표": [("경험치쿠폰 1", 20, (DAILY, 2), 1), ("중급재료상자 5", 30, (DAILY, 5), 1), ("안전강화주문서 1", 30, (WEEKLY, 20), 2),
                 ("고급알상자 1", 150, (WEEKLY, 3), 3), ("제라스의마법서 1", 80, (WEEKLY, 10), 5)],
        "길드지령서": [("고급재료선택상자 1", 2, (WEEKLY, 5), 3), ("제라스스톤 1", 3, (WEEKLY, 5), 7), ("영웅알상자 1", 20, (MONTHLY, 1), 10)],
    },
    "PVP": {"아레나포인트": [
        ("골드상자 5", 50, (DAILY, 5)), ("재설정주문서 5", 100, (DAILY, 4)), ("보조무기승급석 10", 150, (WEEKLY, 20)),
        ("장비소환권 1", 100, (WEEKLY, 20)), ("천상큐브조각 5", 300, (WEEKLY, 10)), ("신의전령 1", 3000, (MONTHLY, 2))]},
}

# --- Sold for money: (product id, name, picture, price in won, goods, limit) ---

DIAMONDS = [
    ("diamond_1", "다이아 한 줌|一把钻石", "cut-diamond/ice", 1100, "다이아 200", UNLIMITED),
    ("diamond_2", "다이아 주머니|一袋钻石", "gems/ice", 5500, "다이아 1100", UNLIMITED),
    ("diamond_3", "다이아 꾸러미|一包钻石", "shiny-purse/ice", 11000, "다이아 2300", UNLIMITED),
    ("diamond_4", "다이아 궤짝|一箱钻石", "open-treasure-chest/ice", 33000, "다이아 7300", UNLIMITED),
    ("diamond_5", "다이아 수레|一车钻石", "mine-wagon/ice", 55000, "다이아 13000", UNLIMITED),
]
# Counted for the whole account, where the features that they switch on look for them.
SERVICES = [
    ("ad_removed", "광고 제거|去除广告", "sight-disabled/red", 9900, "다이아 1000", (ONCE, 1)),
    ("aimodeupgrade", "AI모드 업그레이드|AI模式升级", "robot-golem/blue", 11000, "다이아 1000", (ONCE, 1)),
    ("aimodebooster", "AI모드 부스터|AI模式加速器", "speedometer/orange", 22000, "다이아 2000", (ONCE, 1)),
    ("material2x", "재료 2배 획득(30일)|材料双倍获取（30天）", "wheat/gold", 11000, "다이아 1000", (ONCE, 1)),
]
# By tab. The last field is the worth shown, in percent of the price.
PACKAGES = {
    "추천": [
        ("starterpackage", "첫걸음 패키지|启程礼包", "present/green", 3300, "다이아 700, 희귀무기상자 1, 경험치쿠폰 5", (ONCE, 1), 400),
        ("skillpackage", "스킬 수련 패키지|技能修炼礼包", "spell-book/blue", 5500, "스킬포인트 100, 다이아 500", (WEEKLY, 2), 250),
        ("jackpotpackage2_x2", "행운 두 배 패키지|双倍好运礼包", "present/red", 11000, "장비소환권 44, 골드상자 60, 복주머니 4", (ONCE, 2), 400),
        ("bosssweeppackage_x2", "보스 소탕 두 배 패키지|双倍首领扫荡礼包", "crowned-skull/red", 11000, "보스소탕권 40, 보스초대장 40", (ONCE, 2), 240),
    ],
    "캐릭터": [
        ("dailypackage", "오늘의 모험 패키지|每日冒险礼包", "knapsack/orange", 1100, "다이아 200, 경험치쿠폰 2, 드랍율쿠폰 2", (DAILY, 1), 200),
        ("adventurerpackage", "모험가 지원 패키지|冒险家支援礼包", "backpack/green", 9900, "다이아 1000, 장비소환권 10, 경험치쿠폰 5", (MONTHLY, 1), 300),
        ("elixirpackage", "일주일 비약 패키지|七日秘药礼包", "potion-ball/purple", 11000, "경험치쿠폰7일 1, 드랍율쿠폰7일 1, 다이아 1000", (WEEKLY, 1), 300),
    ],
    "소환수": [
        ("petpackage", "꼬마 친구 패키지|小伙伴礼包", "nest-eggs/yellow", 5500, "고급알상자 10, 부화기 10, 소환수의서 30", (WEEKLY, 2), 240),
        ("heropetpackage", "영웅 소환수 패키지|英雄召唤兽礼包", "cosmic-egg/purple", 33000, "영웅알상자 3, 최고급알상자 10, 부화기 13", (MONTHLY, 1), 200),
    ],
    "장비": [
        ("reinforcepackage", "강화 패키지|强化礼包", "anvil-impact/gold", 11000, "안전강화주문서 120, 무기강화주문서 100, 방어구강화주문서 200", (WEEKLY, 2), 220),
        ("potentialpackage", "잠재력 패키지|潜能礼包", "crystal-eye/purple", 22000, "재설정주문서 300, 제라스스톤 20, 제라스의마법서 30", (MONTHLY, 2), 220),
    ],
}
HOLIDAY_PACKAGES = {"jackpotpackage2_x2", "bosssweeppackage_x2"}  # Also offered in the event window.

# --- The exchange: category -> (token, [(goods, price, limit)]) ---

COUNTERS = {
    "일반큐브조각교환소": ("일반큐브조각", [
        ("일반무기상자 1", 2, UNLIMITED), ("일반방어구상자 1", 2, UNLIMITED), ("일반장신구상자 1", 2, UNLIMITED),
        ("고급장비상자 1", 8, (DAILY, 5)), ("하급재료상자 5", 2, UNLIMITED), ("골드상자 1", 1, UNLIMITED), ("그린큐브조각 1", 5, UNLIMITED)]),
    "그린큐브조각교환소": ("그린큐브조각", [
        ("고급무기상자 1", 6, UNLIMITED), ("고급방어구상자 1", 5, UNLIMITED), ("고급장신구상자 1", 5, UNLIMITED),
        ("무기강화주문서 3", 2, UNLIMITED), ("방어구강화주문서 4", 2, UNLIMITED), ("장신구강화주문서 3", 2, UNLIMITED),
        ("일반알상자 1", 6, (DAILY, 3)), ("블루큐브조각 1", 5, UNLIMITED)]),
    "블루큐브조각교환소": ("블루큐브조각", [
        ("희귀장비상자 1", 15, (DAILY, 3)), ("무기승급석 2", 1, UNLIMITED), ("방어구승급석 3", 1, UNLIMITED),
        ("장신구승급석 2", 1, UNLIMITED), ("희귀레벨업상자 1", 2, UNLIMITED), ("부화기 1", 2, (DAILY, 10)), ("퍼플큐브조각 1", 5, UNLIMITED)]),
    "퍼플큐브조각교환소": ("퍼플큐브조각", [
        ("희귀무기상자 1", 15, UNLIMITED), ("희귀방어구상자 1", 12, UNLIMITED), ("희귀장신구상자 1", 12, UNLIMITED),
        ("재설정주문서 1", 1, UNLIMITED), ("소환수의서 1", 1, UNLIMITED), ("룬조각 2", 1, UNLIMITED), ("룬연금비법서 1", 1, UNLIMITED),
        ("레드큐브조각 1", 5, UNLIMITED)]),
    "레드큐브조각교환소": ("레드큐브조각", [
        ("고대장비상자 1", 40, (WEEKLY, 5)), ("고대레벨업상자 1", 3, UNLIMITED), ("중급재료선택상자 1", 1, UNLIMITED),
        ("고급알상자 1", 15, (DAILY, 2)), ("안전강화주문서 1", 3, (DAILY, 10)), ("제라스의마법서 1", 8, (DAILY, 5)), ("블랙큐브조각 1", 5, UNLIMITED)]),
    "블랙큐브조각교환소": ("블랙큐브조각", [
        ("고대무기상자 1", 120, (WEEKLY, 2)), ("고대방어구상자 1", 100, (WEEKLY, 4)), ("고대장신구상자 1", 100, (WEEKLY, 3)),
        ("영웅레벨업상자 1", 10, UNLIMITED), ("고급재료상자 1", 6, UNLIMITED), ("제라스뽑기상자 1", 12, (DAILY, 10)),
        ("최고급알상자 1", 60, (WEEKLY, 3)), ("스킬포인트 5", 10, (DAILY, 5)), ("천상큐브조각 1", 10, UNLIMITED)]),
    "천상큐브조각교환소": ("천상큐브조각", [
        ("영웅무기상자 1", 60, (WEEKLY, 1)), ("영웅방어구상자 1", 50, (WEEKLY, 2)), ("영웅장신구상자 1", 50, (WEEKLY, 2)),
        ("전설레벨업상자 1", 3, UNLIMITED), ("최고급재료선택상자 1", 6, UNLIMITED), ("제라스스톤 1", 2, UNLIMITED),
        ("영웅알상자 1", 40, (WEEKLY, 1)), ("신의전령 1", 50, (MONTHLY, 3))]),
    "리미트리스큐브조각교환소": ("리미트리스큐브조각", [
        ("전설무기상자 1", 6000, (MONTHLY, 1)), ("전설방어구상자 1", 5000, (MONTHLY, 2)), ("전설장신구상자 1", 5000, (MONTHLY, 2)),
        ("신화레벨업상자 1", 150, UNLIMITED), ("천상레벨업상자 1", 350, UNLIMITED), ("천신레벨업상자 1", 800, UNLIMITED),
        ("천상의무기승급석 1", 600, (WEEKLY, 5)), ("천상의방어구승급석 1", 500, (WEEKLY, 10)), ("천상의장신구승급석 1", 500, (WEEKLY, 10)),
        ("안전강화주문서 1", 10, (DAILY, 10))]),
    "전쟁기여도교환소": ("전쟁기여도", [
        ("보조무기승급석 5", 20, UNLIMITED), ("속성부여스크롤 1", 400, (WEEKLY, 2)), ("최고급재료상자 1", 150, (WEEKLY, 10)),
        ("전설알상자 1", 6000, (MONTHLY, 1)), ("신화무기상자 1", 60000, (ONCE, 1)), ("신화방어구상자 1", 50000, (ONCE, 4)),
        ("신화장신구상자 1", 50000, (ONCE, 3))]),
    "이벤트교환소": ("떡국", [
        ("다이아 30", 2, (DAILY, 3)), ("경험치쿠폰 1", 2, (DAILY, 2)), ("드랍율쿠폰 1", 2, (DAILY, 2)), ("장비소환권 1", 4, (WEEKLY, 10)),
        ("복주머니 1", 10, (WEEKLY, 3)), ("영웅알상자 1", 200, (MONTHLY, 1))]),
}

# --- Events: (key, name, picture, kind, repeats, first step, step, rewards). They are all permanent. ---

EVENT_DATES = ("2024-01-01 00:00:00", "2099-12-31 00:00:00")
EVENTS = [
    ("Welcome", "새 가문 환영 선물|新家族欢迎礼", "present/gold", "단발성지급", False, 0, 0,
     "다이아 300, 하급체력포션 100, 하급마나포션 100, 순간이동스크롤 20, 경험치쿠폰 2"),
    ("FirstWeek", "첫 일주일 출석부|首周签到簿", "campfire/fire", "출석체크", False, 0, 0,
     "장비소환권 5, 고급알상자 1, 고급방어구상자 2, 다이아 500, 안전강화주문서 10, 희귀장신구상자 1, 희귀무기상자 1"),
    ("Daily", "매일 출석부|每日签到簿", "calendar/blue", "출석체크", True, 0, 0,
     "골드상자 10, 경험치쿠폰 2, 다이아 100, 부화기 3, 보스초대장 2, 드랍율쿠폰 2, 장비소환권 5, "
     "골드상자 20, 재설정주문서 10, 다이아 200, 던전초대장 2, 안전강화주문서 5, 복주머니 1, 최고급알상자 1"),
    ("Growth", "모험가의 성장 일지|冒险家成长日志", "level-end-flag/green", "레벨보상", False, 0, 10,
     "골드상자 10, 장비소환권 3, 고급장비상자 2, 다이아 300, 고급알상자 2, 안전강화주문서 10, 희귀장비상자 2, 다이아 500, "
     "재설정주문서 30, 고대장비상자 1"),
    ("Mastery", "영웅의 성장 일지|英雄成长日志", "laurel-crown/gold", "레벨보상", False, 100, 20,
     "최고급알상자 2, 고대무기상자 1, 다이아 1500, 제라스의마법서 20, 영웅장비상자 1, 영웅알상자 1, 신의전령 1, 다이아 3000, "
     "전설알상자 1, 전설장비상자 1"),
    ("Patron", "이달의 후원 보상|本月累充奖励", "crown-coin/gold", "누적결제", True, 10000, 20000,
     "장비소환권 10, 안전강화주문서 30, 최고급알상자 3, 제라스스톤 10, 영웅알상자 1, 영웅장비상자 1"),
]


def _trade(given, price_item, price, limit, key):
    return {"적용 유무": True, "아이템": entries(given), "소모 재화": price_item, "소모 재화 수량": price,
            "횟수 제한 타입": limit[0], "횟수 제한": limit[1], "횟수 제한 저장 키": key}


def _product(name, slug, category, trade, **differences):
    return {"상품 이름": name, "상품 식별 코드": slug, "카테고리": category, "세부 카테고리": NONE, "상품 이미지": NONE,
            "이벤트": False, "계정 상품": False, "연결": NONE, "이득 표시": 0, "레벨 제한": 0, "길드 레벨 제한": 0,
            **trade, **differences}


def _stall_product(category, price_item, written, price, limit, level=0):
    """It is shown under its item's name. The key holds no position, so rows can move without losing their counts."""
    (member, count), = given = goods(written)
    item = ITEMS[CODE[member]]
    trade = _trade(given, price_item, price, limit, f"shop_{CODE[price_item]}_{item.code}_{count}")
    return _product(f"{item.kr} {count}개({ITEMS[CODE[price_item]].kr})", item.kr, category, trade,
                    **{"길드 레벨 제한" if category == "길드" else "레벨 제한": level})


def _paid_product(category, tab, slug, name, picture, won, written, limit, worth=0):
    kr, zh = name.split("|")
    trade = _trade(goods(written) + [("마일리지", won // WON_PER_MILEAGE)], "KRW", won, limit, slug)
    return _product(kr, text(slug, kr, zh), category, trade, **{
        "세부 카테고리": tab, "상품 이미지": f"icon/{picture}", "이득 표시": worth, "이벤트": slug in HOLIDAY_PACKAGES,
        "계정 상품": category == "편의성" or slug in HOLIDAY_PACKAGES})


def _exchange_product(category, token, written, price, limit):
    (member, _), = given = goods(written)
    return {"상품 이름": ITEMS[CODE[member]].kr, "카테고리": category,
            **_trade(given, token, price, limit, f"exchange_{CODE[token]}_{CODE[member]}")}


def _event(key, name, picture, kind, repeats, first, step, written):
    rewards = [entries([reward]) for reward in goods(written)] + [NONE] * REWARD_COLUMNS
    return {
        "이벤트 이름": text(f"Event_{key}", *name.split("|")), "이벤트 시작 시간": EVENT_DATES[0], "이벤트 종료 시간": EVENT_DATES[1],
        "이벤트 이미지": f"icon/{picture}", "이벤트 타입": kind, "타입": "반복" if repeats else "일회성", "시작 레벨": first,
        "레벨 기준": step, **{f"보상_{number + 1}": rewards[number] for number in range(REWARD_COLUMNS)},
        "시간 세이브 키": f"Event{key}Time", "값 세이브 키": f"Event{key}Value",
    }


SHOP = (
    [_paid_product("다이아몬드", NONE, *row) for row in DIAMONDS] +
    [_paid_product("편의성", NONE, *row) for row in SERVICES] +
    [_paid_product("패키지", tab, *row) for tab, rows in PACKAGES.items() for row in rows] +
    [_stall_product(category, price_item, *row)
     for category, stall in STALLS.items() for price_item, rows in stall.items() for row in rows])
EXCHANGE = [_exchange_product(category, token, *row) for category, (token, rows) in COUNTERS.items() for row in rows]


def _given(rows):
    return {entry.rpartition("_")[0] for row in rows for entry in row["아이템"].split("/")}


# The members that each place hands out.
GIVEN = {"Shop": _given(SHOP), "Exchange": _given(EXCHANGE),
         "Event": {member for event in EVENTS for member, _ in goods(event[-1])}}


def sheets():
    return {"Shop_DB": SHOP, "Exchange_DB": EXCHANGE, "Event_DB": [_event(*event) for event in EVENTS]}

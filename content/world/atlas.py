"""The geography of the world: its themes, its maps and where the NPCs stand.

Both the sheets and the map scenes are made from this file. Every map is centred on the origin and is
travelled from its back portal at -Z (screen left) to its forward portal at +Z (screen right).
"""

from dataclasses import dataclass

MAPS_PER_THEME = 6
NPCS_PER_THEME = 4
CAMP_FIELD = 3  # The field of each theme at whose entrance its fourth NPC camps.
MODE_MUSIC = 11

# Half the extent of the walkable ground, as (x, z).
TOWN_HALF_SIZE = (6.0, 22.0)
FIELD_HALF_SIZE = (21.0, 30.0)


@dataclass(frozen=True)
class Theme:
    code: int  # Also the index of the theme's music.
    key: str
    kr: str
    zh: str
    icon: str


@dataclass(frozen=True)
class Map:
    code: int
    theme: int
    index: int  # 0 is the theme's town, 1 to 5 are its fields.
    kr: str
    zh: str
    landmark: str  # What the map is named after; the scene is dressed with it.

    @property
    def scene(self):
        return f"Field_{self.code}"

    @property
    def is_town(self):
        return self.index == 0

    @property
    def town_code(self):
        return self.theme * MAPS_PER_THEME


@dataclass(frozen=True)
class NpcPlace:
    npc: int
    map_code: int
    position: tuple  # (x, y, z)
    yaw: float  # Degrees about Y; 90 faces the field camera.


THEMES = [
    Theme(0, "meadow", "햇살 초원", "暖阳草原", "icon/windmill/green"),
    Theme(1, "forest", "속삭임의 숲", "低语森林", "icon/forest/green"),
    Theme(2, "coast", "산호 해안", "珊瑚海岸", "icon/palm-tree/teal"),
    Theme(3, "desert", "황금 사막", "黄金沙漠", "icon/cactus/gold"),
    Theme(4, "swamp", "안개 늪지", "迷雾沼泽", "icon/swamp/poison"),
    Theme(5, "snow", "서리 설원", "霜寒雪原", "icon/snowflake-2/ice"),
    Theme(6, "cavern", "수정 동굴", "水晶洞窟", "icon/crystal-cluster/purple"),
    Theme(7, "volcano", "잿불 화산", "余烬火山", "icon/volcano/fire"),
    Theme(8, "sky", "천공 군도", "天空群岛", "icon/fluffy-cloud/holy"),
    Theme(9, "abyss", "심연의 끝", "深渊尽头", "icon/vortex/shadow"),
]

_MAP_ROWS = {
    "meadow": [
        ("화롯가 마을", "炉边村", "hearth"),
        ("민들레 들판", "蒲公英原野", "flowers"),
        ("풍차 언덕", "风车丘陵", "windmills"),
        ("나그네 쉼터", "旅人歇脚地", "pond"),
        ("황금 밀밭", "金色麦田", "wheat"),
        ("옛 성터", "古城遗址", "ruins"),
    ],
    "forest": [
        ("도토리 마을", "橡果村", "great_tree"),
        ("이끼 오솔길", "青苔小径", "boulders"),
        ("버섯 골짜기", "蘑菇谷", "mushrooms"),
        ("나무꾼의 빈터", "樵夫空地", "logs"),
        ("반딧불 연못", "萤火池塘", "pond"),
        ("고목의 성소", "古树圣所", "stone_circle"),
    ],
    "coast": [
        ("갈매기 항구", "海鸥港", "lighthouse"),
        ("조개 해변", "贝壳海滩", "shells"),
        ("야자수 만", "椰林湾", "grove"),
        ("난파선 모래톱", "沉船沙洲", "wrecks"),
        ("산호 여울", "珊瑚浅滩", "corals"),
        ("해적의 곶", "海盗岬", "barricades"),
    ],
    "desert": [
        ("오아시스 장터", "绿洲集市", "fountain"),
        ("선인장 벌판", "仙人掌荒原", "grove"),
        ("붉은 바위 협곡", "红岩峡谷", "boulders"),
        ("대상의 야영지", "商队营地", "tents"),
        ("거수의 무덤", "巨兽之墓", "bones"),
        ("태양 신전 터", "太阳神殿遗迹", "obelisks"),
    ],
    "swamp": [
        ("등불 나루", "灯火渡口", "cauldron"),
        ("갈대 습지", "芦苇湿地", "reeds"),
        ("독버섯 수렁", "毒菇泥潭", "mushrooms"),
        ("마녀의 샛길", "女巫小道", "totems"),
        ("가라앉은 묘지", "沉没墓园", "graves"),
        ("검은 물 웅덩이", "黑水潭", "pond"),
    ],
    "snow": [
        ("눈꽃 산장", "雪花山庄", "hearth"),
        ("첫눈 고개", "初雪山口", "snowmen"),
        ("전나무 설림", "冷杉雪林", "grove"),
        ("얼어붙은 호수", "冰封湖", "pond"),
        ("고드름 계곡", "冰凌峡谷", "crystals"),
        ("서리 왕의 옛 성", "霜王故城", "ruins"),
    ],
    "cavern": [
        ("광부의 보금자리", "矿工之家", "great_crystal"),
        ("버려진 갱도", "废弃矿道", "mine"),
        ("빛버섯 정원", "荧光菇园", "mushrooms"),
        ("메아리 호수", "回音湖", "pond"),
        ("자수정 회랑", "紫晶回廊", "crystals"),
        ("수정의 심장", "水晶之心", "stone_circle"),
    ],
    "volcano": [
        ("모루 요새", "铁砧要塞", "forge"),
        ("잿빛 비탈", "灰烬山坡", "grove"),
        ("유황 분기공", "硫磺喷气口", "vents"),
        ("흑요석 벌판", "黑曜石荒野", "crystals"),
        ("용암 호수", "熔岩湖", "pond"),
        ("화룡의 둥지", "火龙巢穴", "bones"),
    ],
    "sky": [
        ("구름 선착장", "云端码头", "fountain"),
        ("산들바람 섬", "微风岛", "windmills"),
        ("무지개 정원", "彩虹花园", "flowers"),
        ("순례자의 길", "朝圣者之路", "obelisks"),
        ("무너진 하늘 신전", "坍塌的天空神殿", "ruins"),
        ("별바라기 제단", "观星祭坛", "stone_circle"),
    ],
    "abyss": [
        ("마지막 화롯불", "最后的炉火", "hearth"),
        ("그림자 경계", "暗影边界", "totems"),
        ("망각의 묘역", "遗忘墓地", "graves"),
        ("공허의 균열", "虚空裂隙", "pond"),
        ("절망의 회랑", "绝望回廊", "obelisks"),
        ("심연의 왕좌", "深渊王座", "stone_circle"),
    ],
}

MAPS = [
    Map(theme.code * MAPS_PER_THEME + index, theme.code, index, *row)
    for theme in THEMES
    for index, row in enumerate(_MAP_ROWS[theme.key])
]

# (x, z, yaw) of a theme's NPCs: three round the town square, one by the entrance of the camp field.
_NPC_SPOTS = [(-2.6, -8.0, 80.0), (-2.8, 1.0, 90.0), (-2.6, 10.0, 100.0), (-4.5, -22.5, 75.0)]

NPC_PLACES = [
    NpcPlace(
        theme.code * NPCS_PER_THEME + slot,
        theme.code * MAPS_PER_THEME + (CAMP_FIELD if slot == NPCS_PER_THEME - 1 else 0),
        (x, 0.0, z),
        yaw,
    )
    for theme in THEMES
    for slot, (x, z, yaw) in enumerate(_NPC_SPOTS)
]


def npcs_on(map_code):
    """The places of the NPCs who stand on a map."""
    return [place for place in NPC_PLACES if place.map_code == map_code]

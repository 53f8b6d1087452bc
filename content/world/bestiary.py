"""Names and looks of every creature and townsperson. The sheets and the models are both made from these.

ENEMIES[id]  id = theme * 10 + j      model "Enemy_<id>"
BOSSES[id]                            model "boss_<id>"
PETS[id]     id = theme * 7 + grade   model "Pet_<id>"
NPCS[id]     id = theme * 4 + k       model "Npc_<id>"
EXTRAS       the figures that only one mode uses, by model name

A look is a body shape, three colours (body, second, accent), a size (1 is the shape's own, about as tall as
a hero's shoulder) and the trims worn on top. Shapes and trims are drawn in content/models/figures/.
"""

from typing import NamedTuple

ENEMIES_PER_THEME = 10
PET_GRADES = 7
NPCS_PER_THEME = 4
MALE, FEMALE = 0, 1


class Look(NamedTuple):
    shape: str
    colours: tuple
    size: float
    trims: tuple


class Creature(NamedTuple):
    id: int
    theme: int
    kr: str
    zh: str
    look: Look
    model: str
    grade: int = 0  # Pets only.


class Npc(NamedTuple):
    id: int
    theme: int
    kr: str
    zh: str
    role: str
    role_kr: str
    role_zh: str
    gender: int
    look: Look  # The shape is the role; the colours are clothes, their trim, and hair.
    model: str


def _look(shape, colours, size=1.0, trims=""):
    return Look(shape, tuple("#" + colour for colour in colours.split()), size, tuple(trims.split()))


_ENEMIES = [
    # Meadow
    ("풀잎 슬라임", "草叶史莱姆", "slime", "58c8f0 b8ecff 5fbf3f", 0.9, "leaf"),
    ("말썽 토끼", "捣蛋兔", "rabbit", "f3e6d4 ffffff ff9db0", 0.9),
    ("꼬마 버섯", "小蘑菇怪", "mushroom", "e5483c f7e8c8 ffffff", 0.9),
    ("성난 꿀벌", "愤怒蜜蜂", "bee", "ffc933 3a2c28 d8f1ff", 0.9),
    ("심술 산양", "坏脾气山羊", "sheep", "f6f1e4 6b5648 d9a85a", 1.0, "horns"),
    ("깨물꽃", "咬人花", "flower", "ff7eb0 3f9a3c ffd84a", 1.0),
    ("들멧돼지", "原野野猪", "boar", "9a6540 5e3b26 fff3d6", 1.0),
    ("고블린 좀도둑", "哥布林小偷", "goblin", "c4d058 8a5a33 d8423a", 0.95, "bandana"),
    ("떠돌이 허수아비", "流浪稻草人", "scarecrow", "e8c66a 4f76b8 b8482f", 1.05),
    ("슬라임 대장", "史莱姆首领", "slime", "4a78e8 a8c8ff ffd040", 1.45, "crown"),
    # Forest
    ("이끼 달팽이", "苔藓蜗牛", "snail", "c9793c ecd9a8 79c24a", 0.95, "leaf"),
    ("독버섯 요괴", "毒蘑菇妖", "mushroom", "9a4fd0 ecdcc8 d8f060", 1.05),
    ("회색 늑대", "灰狼", "wolf", "8b93a1 e4e7ec ffd24a", 1.0),
    ("투구 풍뎅이", "独角甲虫", "beetle", "c8602c 6a4028 f0c060", 1.0),
    ("숲 거미", "森林蜘蛛", "spider", "9a6a44 5c4030 ffb030", 1.0),
    ("고블린 정찰병", "哥布林斥候", "goblin", "a8c85a 6a4a8a c8ccd4", 1.0, "helmet"),
    ("밤눈 부엉이", "夜眼猫头鹰", "owl", "a4744a f0dcb4 ffc030", 1.05),
    ("꿀도둑 불곰", "偷蜜棕熊", "bear", "8a5530 dcb484 ffc040", 1.15),
    ("고블린 주술사", "哥布林萨满", "mage", "b04a38 f0d8a0 9cf060", 1.0, "antlers"),
    ("고목 수호자", "古树守卫", "treant", "a06e46 6fbf45 ffe070", 1.3),
    # Coast
    ("물방울 슬라임", "水滴史莱姆", "slime", "30c8c0 b8fff4 ff8a70", 0.95, "star"),
    ("붉은 집게게", "红钳蟹", "crab", "f0583c ffd9b8 ffffff", 1.0),
    ("먹보 갈매기", "贪吃海鸥", "bird", "f6f8fa 8fa0b4 ffb030", 0.95),
    ("찌릿 해파리", "电击水母", "jellyfish", "f08cd8 ffd8f6 fff070", 1.0),
    ("산호 거북", "珊瑚龟", "turtle", "2f8f8a a8d88a ff7f7f", 1.1, "antlers"),
    ("가시 복어", "刺河豚", "fish", "f5b83c fff2d0 e06a30", 1.0),
    ("어인 창병", "鱼人枪兵", "lizard", "3f9ad8 d0f0f0 ff7a50", 1.05),
    ("난파선 보물상자", "沉船宝箱怪", "mimic", "8a5a34 f0c040 e04858", 1.0),
    ("해골 해적", "骷髅海盗", "skeleton", "efe8d4 2f4a78 d83a3a", 1.05, "bandana"),
    ("폭군 대왕게", "暴君帝王蟹", "crab", "4a5fd0 d0dcff ffd040", 1.45, "crown"),
    # Desert
    ("춤추는 선인장", "跳舞仙人掌", "cactus", "4fa850 2f7a3c ff6fa0", 1.0, "flower"),
    ("모래 전갈", "沙蝎", "scorpion", "b8502e 6a2c1c ffd060", 1.0),
    ("황금 쇠똥구리", "黄金圣甲虫", "beetle", "f0b828 285878 38d0d0", 1.0),
    ("사막 코브라", "沙漠眼镜蛇", "snake", "8a5ab8 f4dc9c ffd040", 1.05),
    ("모래언덕 자칼", "沙丘胡狼", "wolf", "4a3c44 d8a860 50e0e0", 1.0, "scarf"),
    ("대머리 독수리", "秃鹫", "bird", "6a4636 f0d8c8 e8603c", 1.1),
    ("깨어난 미라", "苏醒的木乃伊", "mummy", "f0e8d0 8a7a5c 40e0d0", 1.05),
    ("도마뱀 약탈자", "蜥蜴人掠夺者", "lizard", "c8642c f4d8a0 3070c0", 1.1, "scarf"),
    ("무덤의 사제", "陵墓祭司", "mage", "2a4a9a ffd050 60f0e0", 1.1, "crown"),
    ("사암 거신", "砂岩巨像", "golem", "b87848 80502f 40e0e0", 1.35),
    # Swamp
    ("진흙 슬라임", "泥浆史莱姆", "slime", "a86fd0 dcb8f4 b8e040", 1.0, "toadstool"),
    ("독침 개구리", "毒箭蛙", "frog", "f08a28 fce8b0 3a3a60", 1.0),
    ("흡혈 모기", "吸血蚊", "bee", "c8485a 40303c d8e8d0", 0.95),
    ("늪 도깨비불", "沼泽鬼火", "wisp", "58e8b0 d8fff0 208a70", 0.95),
    ("식인 덩굴", "食人藤", "flower", "b03ac0 5a8a30 e8f060", 1.15),
    ("수렁 구렁이", "泥潭巨蟒", "snake", "a8b838 f0ecb0 e04848", 1.15),
    ("악어 전사", "鳄鱼战士", "lizard", "6aa84a e8e4a8 b85a30", 1.15, "helmet"),
    ("안개 망령", "迷雾亡灵", "ghost", "d0ece0 88b8a8 50f0a0", 1.05),
    ("늪지 마녀", "沼泽女巫", "mage", "6a3a98 c8e060 c8ff50", 1.1, "hat"),
    ("썩은 뿌리 거목", "腐根巨树", "treant", "80685c 9a58b8 c8ff50", 1.4, "toadstool"),
    # Snow
    ("눈송이 토끼", "雪花兔", "rabbit", "a8d0f4 ffffff e84858", 0.95, "scarf"),
    ("뒤뚱 펭귄", "摇摆企鹅", "penguin", "2c3c60 ffffff ffa828", 1.0),
    ("심통 눈사람", "暴躁雪人", "snowman", "f4faff 38405a e84040", 1.05, "scarf"),
    ("서리 늑대", "冰霜狼", "wolf", "5f8fd0 eaf6ff 90f4ff", 1.1, "crystals"),
    ("눈보라 정령", "暴风雪精灵", "wisp", "48a8f8 e0f8ff 2860d0", 1.05),
    ("설원 올빼미", "雪原鸮", "owl", "7f94b8 ffffff ffd040", 1.1),
    ("빙하 멧돼지", "冰川野猪", "boar", "5a6488 343a58 b0f0ff", 1.2, "crystals"),
    ("얼어붙은 기사", "冰封骑士", "knight", "7fb0dc 2c4478 90f8ff", 1.1),
    ("설산 예티", "雪山野人", "yeti", "e4eefa 4f78b8 3a4468", 1.25, "horns"),
    ("만년빙 골렘", "万年冰魔像", "golem", "6cbcf0 3c78c0 f0ffff", 1.4, "crystals"),
    # Crystal cavern
    ("자수정 슬라임", "紫晶史莱姆", "slime", "e070e0 ffd0ff 80f0ff", 1.0, "crystals"),
    ("동굴 박쥐", "洞穴蝙蝠", "bat", "9a80c8 e088b8 ffe060", 1.0),
    ("보석 달팽이", "宝石蜗牛", "snail", "38d0c0 e8d8f8 ff80d0", 1.05, "crystals"),
    ("야광 버섯", "夜光蘑菇", "mushroom", "30c8f0 e0e8ff d0fff8", 1.1),
    ("수정 거미", "水晶蜘蛛", "spider", "c8b8f0 6a58a8 ff60c0", 1.1, "crystals"),
    ("고블린 광부", "哥布林矿工", "goblin", "88c0a0 b86a30 ffc830", 1.05, "helmet"),
    ("욕심쟁이 보석함", "贪婪宝石箱", "mimic", "b03868 e8ecf8 60f0e0", 1.1, "crystals"),
    ("루비 전갈", "红宝石蝎", "scorpion", "e83868 80204a ffd0e0", 1.15),
    ("수정 감시자", "水晶监视者", "eye", "40b0c8 f8f8ff ff50b0", 1.1, "crystals"),
    ("프리즘 골렘", "棱晶魔像", "golem", "a898d8 6858a0 60ffe8", 1.45, "crystals"),
    # Volcano
    ("용암 슬라임", "熔岩史莱姆", "slime", "ff7a20 ffd860 ffe060", 1.05, "flame"),
    ("불씨 박쥐", "余烬蝙蝠", "bat", "c84030 ffa040 fff080", 1.05),
    ("장난꾸러기 임프", "顽皮小恶魔", "imp", "f05040 602838 ffd870", 1.0),
    ("화염 정령", "火焰精灵", "wisp", "ff8a20 fff0a0 e83820", 1.1),
    ("화산 거북", "火山龟", "turtle", "70605c f09a50 ffb030", 1.25, "flame"),
    ("지옥 사냥개", "地狱猎犬", "wolf", "a03030 f0a060 ffd040", 1.2, "horns"),
    ("샐러맨더 투사", "火蜥蜴斗士", "lizard", "f07028 ffe098 ffd040", 1.2, "flame"),
    ("잿더미 해골", "灰烬骷髅", "skeleton", "d0c4bc 8a2820 ff9030", 1.15, "horns"),
    ("새끼 화룡", "幼年火龙", "dragon", "e04030 ffd890 ffa030", 1.15),
    ("마그마 골렘", "岩浆魔像", "golem", "806864 504040 ff9020", 1.5, "flame"),
    # Sky isles
    ("뭉게구름 양", "云朵羊", "sheep", "ffd8ec 7a80c8 ffd850", 1.05, "wings"),
    ("돌풍 정령", "疾风精灵", "wisp", "40d0b0 f0fff8 2890c0", 1.1, "halo"),
    ("천둥새", "雷鸟", "bird", "ffd030 3858b8 ff8030", 1.15),
    ("하늘 해파리", "天空水母", "jellyfish", "8a90f8 e0e4ff fff080", 1.15, "star"),
    ("구름 날치", "云端飞鱼", "fish", "48a0f0 f0f8ff ffd850", 1.1, "wings"),
    ("날개 뱀", "羽蛇", "snake", "28b898 fff0c0 ff6060", 1.2, "wings"),
    ("별을 읽는 사제", "观星祭司", "mage", "f4f0ff 5068d8 ffd850", 1.15, "halo"),
    ("천공의 파수병", "天空守卫", "knight", "f0d078 3868c8 80f0ff", 1.2, "wings"),
    ("폭풍 비룡", "风暴飞龙", "dragon", "4878e0 e0f0ff ffe050", 1.3),
    ("신전 수호상", "神殿守护像", "golem", "e8e4dc c8a048 50b8ff", 1.5, "halo"),
    # Abyss
    ("공허 슬라임", "虚空史莱姆", "slime", "7a48d8 c8a0ff ff60c8", 1.1, "horns"),
    ("심연의 눈", "深渊之眼", "eye", "a03878 f8ecf0 f0c020", 1.1, "horns"),
    ("통곡하는 원혼", "哀嚎怨灵", "ghost", "b8a8f0 7058b8 ff5090", 1.15),
    ("악몽 거미", "梦魇蜘蛛", "spider", "c03868 584070 70ffe0", 1.25, "spikes"),
    ("망각의 해골병", "遗忘骷髅兵", "skeleton", "dcd8e8 583890 70f0ff", 1.2, "helmet"),
    ("그림자 마귀", "暗影魔", "imp", "8860d0 382858 70ffe0", 1.2),
    ("심연의 사도", "深渊使徒", "mage", "a02848 e8c878 ff70e0", 1.2, "horns"),
    ("타락한 흑기사", "堕落黑骑士", "knight", "686488 b02848 ff5070", 1.3, "horns"),
    ("나락의 거수", "冥渊巨兽", "yeti", "7858a8 382858 ff70c8", 1.45, "horns spikes"),
    ("종말의 흑룡", "终焉黑龙", "dragon", "584888 c0a0e8 ff50a0", 1.55, "crown"),
]

# In rising order of strength; the first column is the theme each belongs to.
_BOSSES = [
    (1, "고목왕 실바누스", "古树之王西尔瓦努斯", "elder_tree", "96683f 58b840 ffe060", 1.9),
    (2, "심해의 크라켄", "深海克拉肯", "kraken", "c04888 ffc8c0 ffd840", 2.4),
    (3, "모래 황제 세트라", "沙漠帝王塞特拉", "pharaoh", "ecdfc0 2850b0 ffc830", 2.4),
    (5, "서리 여왕 이셀라", "冰霜女王伊瑟拉", "frost_queen", "78b8f0 f0faff 90f8ff", 2.4),
    (7, "벨그로스", "贝尔格罗斯", "fire_dragon", "c03028 ffc878 ff9820", 2.6),
    (8, "타락한 그랜드 마스터", "堕落的大宗师", "grand_master", "8a88a8 b02848 ffc840", 2.7),
    (9, "디스페리온", "迪斯佩里昂", "void_reaper", "583898 e4dcf0 60ffd8", 2.5),
    (9, "루시퍼", "路西法", "fallen_angel", "5c4874 e83050 ffd050", 2.3),
]

# Seven a theme, from the lowest grade to the highest.
_PETS = [
    # Meadow
    ("말랑이", "软软", "slime", "8fe070 dcffc8 4fae3c", "leaf"),
    ("삐약이", "叽叽", "chick", "ffe060 fff6c0 ff9030"),
    ("깡총이", "蹦蹦", "rabbit", "ffffff ffe8ee ff8fa8", "ribbon"),
    ("몽실이", "绵绵", "sheep", "fff8e8 e0b090 ff90b0", "flower"),
    ("치즈 고양이", "芝士猫", "cat", "f8b050 fff4e0 e84848", "scarf"),
    ("여왕 꿀벌", "蜜蜂女王", "bee", "ffd040 8a5428 ffe890", "crown"),
    ("새싹 드래곤", "新芽龙", "dragon", "78d058 fff4c0 ff90b8", "flower"),
    # Forest
    ("송이", "小松茸", "mushroom", "d89050 fff0d8 fff8e8"),
    ("느림보", "慢吞吞", "snail", "f0a860 fff0c8 78c850", "leaf"),
    ("아기 곰", "熊宝宝", "bear", "b87840 f4d8a8 e85040", "scarf"),
    ("부엉 박사", "猫头鹰博士", "owl", "b88858 fff0d0 ffc840", "hat"),
    ("단풍 여우", "枫叶狐", "fox", "f07830 fff4e4 e84030", "leaf"),
    ("꼬마 나무지기", "小树灵", "treant", "a87848 ff9cc0 fff090"),
    ("숲의 신령 사슴", "森林神鹿", "deer", "f4ecd8 ffffff 70e090", "antlers"),
    # Coast
    ("집게돌이", "小钳钳", "crab", "ff8060 ffe4c8 ffffff"),
    ("뽀글이", "泡泡", "fish", "ffd050 fff8e0 ff8848"),
    ("하늘하늘", "飘飘", "jellyfish", "90d8ff e8f8ff ff98c8", "ribbon"),
    ("별 거북", "星星龟", "turtle", "48b8a0 c8f0a8 ffd850", "star"),
    ("갈매기 선장", "海鸥船长", "chick", "ffffff b8c8dc 3060c0", "bandana"),
    ("진주 고양이", "珍珠猫", "cat", "d8ecff ffffff ffd860", "crown"),
    ("파도 드래곤", "海浪龙", "dragon", "38b0e8 e0fff8 ff9880", "antlers"),
    # Desert
    ("따끔이", "刺刺", "cactus", "70c860 48a048 ff80a8", "flower"),
    ("데굴이", "滚滚", "beetle", "e8b040 7a5028 fff0b0"),
    ("방울뱀 딸랑이", "响尾铃铃", "snake", "e8a858 fff0c8 e85050", "ribbon"),
    ("사막여우", "耳廓狐", "fox", "f4d498 fffaf0 38b8c8", "scarf"),
    ("붕대 꼬마", "绷带小子", "mummy", "fff8e4 b8a078 50e0d8"),
    ("파라오 고양이", "法老猫", "cat", "484058 f0d080 ffd040", "crown"),
    ("태양 불사조", "太阳不死鸟", "bird", "ffc030 ff7030 fff090", "halo"),
    # Swamp
    ("개굴이", "呱呱", "frog", "78d058 f4f8c8 48a040"),
    ("보라송이", "紫菇菇", "mushroom", "b878e8 f8ecdc f0ff98"),
    ("반딧불이", "萤火虫", "bee", "d0f060 486048 f0ffd8"),
    ("수줍은 유령", "害羞幽灵", "ghost", "f4fff8 b8e0d0 ff98b8", "ribbon"),
    ("마녀의 고양이", "女巫的猫", "cat", "585070 d8d0e8 a868e8", "hat"),
    ("개구리 왕자", "青蛙王子", "frog", "38c0a0 f0ffe0 ffd840", "crown"),
    ("안개 드래곤", "迷雾龙", "dragon", "9870d0 e0f8c0 b8f058", "toadstool"),
    # Snow
    ("눈뭉치", "雪团", "slime", "e0f2ff ffffff 68c0f8", "star"),
    ("펭돌이", "企鹅仔", "penguin", "5878b8 ffffff ffb038"),
    ("꼬마 눈사람", "小雪人", "snowman", "ffffff 4878c8 f05858", "scarf"),
    ("아기 백곰", "小白熊", "bear", "f8fcff d0e4f8 48a0f0", "scarf"),
    ("은빛 늑대", "银狼", "wolf", "b8c8e8 ffffff 68d8ff", "crystals"),
    ("오로라 순록", "极光驯鹿", "deer", "a87858 fff4e4 70f8d8", "antlers"),
    ("서리 드래곤", "冰霜龙", "dragon", "b0e0ff ffffff 58a0f8", "crystals"),
    # Crystal cavern
    ("반짝이", "闪闪", "slime", "ffa0d8 ffe8f8 98f0ff", "crystals"),
    ("파닥이", "扑扑", "bat", "a890e0 ffb8d8 fff090"),
    ("조약돌이", "小石头", "golem", "b0b0c8 808098 70f0e0"),
    ("비취 거북", "翡翠龟", "turtle", "30c080 e0f8d8 a0ffd8", "crystals"),
    ("꼬마 보물상자", "小宝箱", "mimic", "e05878 ffd858 ff98a8"),
    ("수정 여우", "水晶狐", "fox", "c0a0f8 ffffff 80f8ff", "crystals"),
    ("무지개 드래곤", "彩虹龙", "dragon", "f890d0 fff8d0 70e8ff", "crystals"),
    # Volcano
    ("불똥이", "火星儿", "wisp", "ffa030 fff4b0 f05828"),
    ("숯검댕이", "小煤球", "slime", "605058 988080 ffa030", "flame"),
    ("군고구마 돼지", "烤薯猪", "boar", "f09888 c05860 fff4dc", "flame"),
    ("꼬마 악마", "小恶魔", "imp", "ff7060 803848 ffe090"),
    ("불꽃 강아지", "火焰犬", "wolf", "e86030 ffe0b0 ffd040", "flame"),
    ("홍염 불사조", "红焰凤凰", "bird", "f04030 ffb030 ffe870", "flame"),
    ("용암 드래곤", "熔岩龙", "dragon", "584048 ffa848 ff7020", "flame"),
    # Sky isles
    ("솜구름", "棉花云", "sheep", "e4f0ff 98b0e8 ffe070"),
    ("파랑새", "青鸟", "chick", "68b8ff e8f6ff ffc040"),
    ("산들이", "微风", "wisp", "80e8d0 ffffff 48b8d8", "star"),
    ("달토끼", "月兔", "rabbit", "fff4c8 ffffff ffc840", "star"),
    ("천사 고양이", "天使猫", "cat", "ffffff fff0d8 ffd850", "wings halo"),
    ("별빛 천마", "星光天马", "deer", "ffffff d8d0ff ffd850", "wings star"),
    ("황금 드래곤", "黄金龙", "dragon", "ffd048 fffae0 78d0ff", "halo"),
    # Abyss
    ("그림자 방울", "影子团", "slime", "7058b8 b8a0f0 ff80d0", "horns"),
    ("깜빡이", "眨眨", "eye", "9868d0 ffffff 48d0c0"),
    ("달그락", "咔哒", "skeleton", "f8f4e8 7858c0 80f0ff", "scarf"),
    ("박쥐 백작", "蝙蝠伯爵", "bat", "584878 e04868 ffd850", "crown"),
    ("꼬마 사신", "小死神", "mage", "484068 c0b0f0 80ffe0", "halo"),
    ("월식 구미호", "月蚀九尾狐", "fox", "504078 e8d8ff ff68c0", "flame"),
    ("공허 드래곤", "虚空龙", "dragon", "483880 c8a8ff 68ffe0", "crown"),
]

# The first of a theme leads its town, two more live there, and the fourth camps out in the fields.
_NPCS = [
    # Meadow
    ("로웬", "罗文", "elder", "촌장", "村长", MALE, "5f8f4a e8d8a0 e8e8e8"),
    ("브론", "布隆", "smith", "대장장이", "铁匠", MALE, "b8583a 5a4030 6a3a20"),
    ("미나", "米娜", "merchant", "잡화 상인", "杂货商", FEMALE, "e8788a fff4e0 c8742c"),
    ("토비", "托比", "farmer", "양치기", "牧羊人", MALE, "5888c8 e8c870 d8a040"),
    # Forest
    ("엘로라", "艾萝拉", "priest", "숲의 장로", "森林长老", FEMALE, "3f9a68 f0e8b0 e8e0b8"),
    ("가릭", "加里克", "worker", "나무꾼", "樵夫", MALE, "c04838 4a3828 4a2c1c"),
    ("세이지", "赛琪", "witch", "약초사", "草药师", FEMALE, "6aa040 f0c858 a84828"),
    ("린", "琳", "ranger", "숲지기", "护林员", FEMALE, "4a7a3c a87840 e0b050"),
    # Coast
    ("마르코", "马尔科", "captain", "항구 선장", "港口船长", MALE, "284888 f0c848 484048"),
    ("코랄", "珂萝", "merchant", "진주 상인", "珍珠商", FEMALE, "38b8c0 fff8f0 f08878"),
    ("핀", "芬恩", "worker", "배 목수", "船匠", MALE, "f0f0e8 3868b0 c87830"),
    ("오토", "奥托", "farmer", "늙은 어부", "老渔夫", MALE, "d8a030 d8c898 d0d0d0"),
    # Desert
    ("자히라", "扎希拉", "noble", "오아시스 영주", "绿洲领主", FEMALE, "a03890 ffd050 2c2430"),
    ("하산", "哈桑", "merchant", "대상 우두머리", "商队首领", MALE, "2888a0 f8ecd0 30241c"),
    ("나디아", "娜迪娅", "witch", "점성술사", "占星师", FEMALE, "3848a8 ffd860 583828"),
    ("에드윈", "埃德温", "scholar", "고고학자", "考古学家", MALE, "98784a f0e4c0 a86830"),
    # Swamp
    ("모르가", "莫尔加", "witch", "늪의 현자", "沼泽贤者", FEMALE, "68409a b8e060 d8d8e0"),
    ("그렉", "格雷格", "farmer", "뱃사공", "船夫", MALE, "587868 b8a868 504030"),
    ("아이비", "艾薇", "scholar", "연금술사", "炼金术士", FEMALE, "309080 f0e0a0 d05888"),
    ("더스크", "达斯克", "ranger", "악어 사냥꾼", "鳄鱼猎人", MALE, "885838 c8b070 302828"),
    # Snow
    ("비요른", "比约恩", "elder", "족장", "族长", MALE, "3868a8 f8f8f8 e8c888"),
    ("헬가", "海尔加", "smith", "무기 장인", "武器匠", FEMALE, "a83838 585060 f0d070"),
    ("유키", "小雪", "merchant", "여관 주인", "旅店老板", FEMALE, "e05858 ffffff 383850"),
    ("시그", "西格", "ranger", "설산 길잡이", "雪山向导", MALE, "d87830 f0f0f0 8a5030"),
    # Crystal cavern
    ("두린", "杜林", "elder", "광산 감독", "矿山监工", MALE, "8858a8 f0c850 d86830"),
    ("루비", "露比", "scholar", "보석 세공사", "宝石匠", FEMALE, "d03860 f8e8f0 78d8e0"),
    ("기어", "吉尔", "smith", "발명가", "发明家", MALE, "3898a8 785030 f0f0f0"),
    ("페블", "佩波", "worker", "광부", "矿工", FEMALE, "e8a830 585878 884828"),
    # Volcano
    ("이그나", "伊格娜", "guard", "요새 사령관", "要塞司令", FEMALE, "c03830 e0c060 f07030"),
    ("불칸", "伏尔坎", "smith", "전설의 대장장이", "传奇铁匠", MALE, "e08030 483838 b8b8b8"),
    ("엠버", "安珀", "priest", "불의 무녀", "火之巫女", FEMALE, "f4ece0 e04030 302430"),
    ("드레이크", "德雷克", "guard", "용 사냥꾼", "猎龙人", MALE, "487858 b8b8c8 583020"),
    # Sky isles
    ("세라피나", "塞拉菲娜", "priest", "대사제", "大祭司", FEMALE, "ffffff f0c040 f8e098"),
    ("제피르", "泽菲尔", "captain", "비공정 선장", "飞艇船长", MALE, "3890d0 fff0c0 e8e8f0"),
    ("스텔라", "斯黛拉", "scholar", "천문학자", "天文学家", FEMALE, "4848a0 ffe070 b098e8"),
    ("아리엘", "阿里尔", "guard", "하늘 기사", "天空骑士", MALE, "4878d8 f8e090 f0c860"),
    # Abyss
    ("알드릭", "奥德里克", "noble", "원정대장", "远征队长", MALE, "a82838 f0c850 c8c8d0"),
    ("녹스", "诺克丝", "merchant", "그림자 상인", "暗影商人", FEMALE, "7850b8 78e8d0 e8e0f8"),
    ("오르페", "奥尔菲", "scholar", "기록관", "记录官", MALE, "487090 d8d0b8 383048"),
    ("루미아", "露米娅", "priest", "마지막 등불지기", "最后的守灯人", FEMALE, "f8e8c8 f09030 f8b8a0"),
]

_PET_SIZE = 0.55
_PET_SIZE_PER_GRADE = 0.03


def _pet(index, kr, zh, shape, colours, trims=""):
    theme, grade = divmod(index, PET_GRADES)
    look = _look(shape, colours, _PET_SIZE + grade * _PET_SIZE_PER_GRADE, trims)
    return Creature(index, theme, kr, zh, look, f"Pet_{index}", grade)


ENEMIES = [
    Creature(index, index // ENEMIES_PER_THEME, kr, zh, _look(*look), f"Enemy_{index}")
    for index, (kr, zh, *look) in enumerate(_ENEMIES)
]
BOSSES = [
    Creature(index, theme, kr, zh, _look(*look), f"boss_{index}")
    for index, (theme, kr, zh, *look) in enumerate(_BOSSES)
]
PETS = [_pet(index, *row) for index, row in enumerate(_PETS)]
NPCS = [
    Npc(index, index // NPCS_PER_THEME, kr, zh, role, role_kr, role_zh, gender, _look(role, colours), f"Npc_{index}")
    for index, (kr, zh, role, role_kr, role_zh, gender, colours) in enumerate(_NPCS)
]
EXTRAS = [
    Creature(0, 0, "수련용 허수아비", "训练木桩", _look("dummy", "d8b068 8a5a34 d84038", 1.3), "TrainingDummy"),
    Creature(1, 0, "들판의 수호자", "原野守护者", _look("golem", "98a088 687058 ffd850", 2.0, "antlers"), "FarmGuardian"),
    Creature(2, 9, "환영의 군주", "幻影君主", _look("void_reaper", "3880c0 f0f8ff ff90e8", 2.4), "IllusionBoss"),
    Creature(3, 7, "전쟁의 거신", "战争巨神", _look("grand_master", "c09048 284888 70e8ff", 2.8), "GuildWarBoss"),
]

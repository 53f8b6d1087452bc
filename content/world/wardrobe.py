"""What heroes wear: the names and looks from which both the sheets and the models are made."""
from typing import NamedTuple

MALE, FEMALE, ANYONE = "남", "여", "공용"


class Costume(NamedTuple):
    """`outfit`, `headwear` and `accessory` name the shapes of the body "Costume_<id>"; colours are main, second, trim."""
    id: int
    kr: str
    zh: str
    gender: str
    grade: int
    outfit: str
    headwear: str
    accessory: str
    colors: tuple
    icon: str


# outfit: tunic, dress, robe, suit, plate, coat, hanbok, onesie
# headwear: none, straw_hat, cap, hood, bandana, tricorn, top_hat, witch_hat, chef_hat, helmet, crown, ears, horns,
#           cat_ears, turban, halo, flower, gat, pumpkin
# accessory: none, cape, scarf, apron, backpack, tail
COSTUMES = [Costume(index, *fields) for index, fields in enumerate([
    ("들녘의 농부", "田野农夫", MALE, 0, "tunic", "straw_hat", "scarf", ("#5b86b8", "#efe3c2", "#d9b45a"), "farmer/yellow"),
    ("항구의 선원", "港湾水手", MALE, 0, "tunic", "cap", "scarf", ("#f2f4f7", "#27436e", "#d04a4a"), "anchor/navy"),
    ("왕실 근위병", "皇家近卫", MALE, 1, "coat", "top_hat", "none", ("#c23a3a", "#23232e", "#e8c45c"), "guards/red"),
    ("달밤의 신사", "月夜绅士", MALE, 2, "suit", "top_hat", "cape", ("#22243a", "#f3f0ea", "#a8324a"), "top-hat/black"),
    ("들꽃 소녀", "野花少女", FEMALE, 0, "dress", "flower", "none", ("#f6e08a", "#fffaf0", "#79b562"), "flowers/yellow"),
    ("찻집 아가씨", "茶馆姑娘", FEMALE, 0, "dress", "bandana", "apron", ("#3b3547", "#ffffff", "#e58fb0"), "teapot/pink"),
    ("빨간 망토", "小红帽", FEMALE, 1, "dress", "hood", "cape", ("#cf3440", "#f7ecd9", "#7a4a2b"), "cloak/red"),
    ("무도회의 공주", "舞会公主", FEMALE, 2, "dress", "crown", "none", ("#8fc3f2", "#f8fbff", "#f1d071"), "ample-dress/blue"),
    ("화롯가 요리사", "炉边大厨", ANYONE, 1, "tunic", "chef_hat", "apron", ("#fafafa", "#4a4a55", "#e0583c"), "chef-toque/white"),
    ("유적 탐험가", "遗迹探险家", ANYONE, 1, "coat", "cap", "backpack", ("#b89a63", "#5f4a30", "#4f8f6b"), "backpack/leather"),
    ("낮잠 고양이", "午睡猫咪", ANYONE, 2, "onesie", "cat_ears", "tail", ("#f0a955", "#fff3df", "#e8798c"), "cat/orange"),
    ("검은 돛 선장", "黑帆船长", ANYONE, 2, "coat", "tricorn", "none", ("#7c1f2e", "#20202a", "#e3b94f"), "pirate-hat/red"),
    ("사막의 방랑자", "沙漠浪客", ANYONE, 3, "robe", "turban", "scarf", ("#e6d3a3", "#a5652f", "#2f9c9a"), "turban/bronze"),
    ("늪지의 주술사", "沼泽巫师", ANYONE, 3, "robe", "witch_hat", "none", ("#4b3470", "#2d4a34", "#9be05a"), "pointy-hat/poison"),
    ("설원의 북극곰", "雪原白熊", ANYONE, 3, "onesie", "ears", "scarf", ("#f4f8fc", "#cfe2f2", "#d8484f"), "polar-bear/ice"),
    ("그림자 닌자", "暗影忍者", ANYONE, 4, "tunic", "hood", "scarf", ("#1d1f2b", "#34384d", "#d23b4b"), "ninja-head/shadow"),
    ("수정 기사", "水晶骑士", ANYONE, 4, "plate", "helmet", "cape", ("#9fe3f0", "#6a58c4", "#ffffff"), "visored-helm/teal"),
    ("화룡의 후예", "火龙后裔", ANYONE, 4, "plate", "horns", "tail", ("#b72d1f", "#2b1b1b", "#ffae35"), "dragon-head/fire"),
    ("하늘섬의 사제", "天空岛祭司", ANYONE, 5, "robe", "halo", "cape", ("#fffdf4", "#a9d3f5", "#f3cf5f"), "angel-outfit/holy"),
    ("심연의 군주", "深渊君主", ANYONE, 5, "plate", "horns", "cape", ("#1c1428", "#4d2380", "#d04bf0"), "overlord-helm/shadow"),
    ("첫 불꽃의 왕", "初火之王", ANYONE, 6, "plate", "crown", "cape", ("#f2c64e", "#fff6e0", "#d9432b"), "crown/gold"),
    ("한가위 달맞이", "中秋赏月", ANYONE, 5, "hanbok", "gat", "none", ("#f3b9c8", "#4a6fb3", "#f7e9a8"), "kimono/pink"),
    ("호박등 유령", "南瓜灯幽灵", ANYONE, 5, "robe", "pumpkin", "cape", ("#2c2238", "#f08a24", "#8de06a"), "pumpkin-lantern/orange"),
    ("별을 걷는 자", "踏星者", ANYONE, 6, "coat", "halo", "cape", ("#18235c", "#5b4bd1", "#ffe9a0"), "star-swirl/navy"),
])]

# The four lines that weapons, armour and jewellery come in. A line's position is the `gradeCode` of its pieces.
LINES = [("초월", "超越", "#e8b84a"), ("월영", "月影", "#7f8fe0"), ("용왕", "龙王", "#d2493a"), ("신의", "神威", "#eaf4f2")]

# Armour by grade (C to SSS): its `lookCode`, which is the mesh. 0 is the plain underclothes, then cloth, leather,
# plate and ornate plate. Its `lookDetailCode`, the tint, is its line (0 to 3), as is a changed appearance.
ARMOUR_LOOKS = [1, 1, 2, 2, 3, 3, 4, 4, 4]

# Wings from grade R on; a wing's `detail_Code` is its position here, counted from 1.
WINGS = [
    ("산들바람 날개", "微风之翼", "feathered-wing/white"),
    ("요정의 날개", "妖精之翼", "fairy-wings/teal"),
    ("밤그늘 날개", "夜幕之翼", "bat-wing/purple"),
    ("불사조의 날개", "不死鸟之翼", "feathered-wing/fire"),
    ("천상의 날개", "天界之翼", "angel-wings/ice"),
    ("천신의 날개", "天神之翼", "angel-wings/holy"),
]

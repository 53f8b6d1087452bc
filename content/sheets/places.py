"""The sheets of the maps, of the NPCs and of the themes' growth tracks."""
import atlas
import enemies
import quests
import world_curves
from bestiary import ENEMIES, NPCS
from sheetkit import NONE, text
from story.greetings import GREETINGS

EXTRA_THEME = ("태초의 화로", "太初之炉")
# What each theme's growth raises; the last is the extra theme's.
GROWTH_ABILITIES = ["공격력", "체력", "방어력", "마나", "경험치증가", "체력회복", "드랍율증가", "치명공격력", "스킬데미지",
                    "보스데미지", "공격력"]


def _codes(codes):
    return "".join(f"_{code}" for code in codes) or NONE


def _map_row(place):
    return {
        "맵 이름": text(f"Map_{place.code}", place.kr, place.zh), "퀘스트 제한": quests.first_quest_to(place.code),
        "NPC": _codes(spot.npc for spot in atlas.npcs_on(place.code)),
        "출몰 몬스터": _codes(enemy.id for enemy in ENEMIES if enemies.field_of(enemy.id) == place.code),
        "부활 마을": place.town_code, "배경음악": place.theme, "맵 테마": place.theme,
        "이미지 경로": atlas.THEMES[place.theme].icon, "씬 이름": place.scene,
    }


def _npc_row(npc, spot, greetings):
    return {
        "이름": text(f"NpcName_{npc.id}", npc.kr, npc.zh), "직업": text(f"NpcJob_{npc.id}", npc.role_kr, npc.role_zh),
        "인삿말": text(f"NpcGreeting_{npc.id}", *greetings.split(" | ")),
        "자동이동 맵 코드": spot.map_code, "프리팹 경로": npc.model,
    }


def _growth_rows(theme, ability):
    return [{"레벨": level, "경험치": world_curves.growth_exp(theme, level), "능력치 타입": ability,
             "능력치": world_curves.growth_bonus(ability, theme, max(level - 1, 0))}
            for level in range(world_curves.GROWTH_LEVELS + 1)]


def sheets():
    # content/settings/map_themes.json refers to these.
    for code, names in enumerate([*((theme.kr, theme.zh) for theme in atlas.THEMES), EXTRA_THEME]):
        text(f"ThemeName_{code}", *names)
    return {
        "Map_DB": [_map_row(place) for place in atlas.MAPS],
        "Npc_DB": [_npc_row(*parts) for parts in zip(NPCS, atlas.NPC_PLACES, GREETINGS, strict=True)],
        **{f"FOG_{theme + 1}_DB": _growth_rows(theme, ability) for theme, ability in enumerate(GROWTH_ABILITIES)},
    }

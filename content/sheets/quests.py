"""The sheets of the main and side quests, made from the story.

The main chain is planned so that doing nothing but its quests reaches each theme's level: a chapter's
experience is shared among its fights, and what their kills do not bring, their rewards do.
"""
import functools
from typing import NamedTuple

import atlas
import enemies
import world_curves
from bestiary import ENEMIES_PER_THEME, NPCS, NPCS_PER_THEME
from misc_items import CODE
from sheetkit import entries, text
from story import CHAPTERS
from story.script import MODAK, item, skill_points

HUNT, GATHER, GROW, RAID = "몬스터처치", "기타아이템수집", "레벨달성", "보스토벌"
FIRST_GIVER = 0
LEVEL_SLACK = 3  # A quest asks for less than the planned level, since a death can cost experience.
MODAK_PORTRAIT = "icon/small-fire/fire"

# What the hero recalls when speaking to the giver of a running quest. {Enemy} only works in main quests.
REMINDERS = {
    HUNT: "{Player}{Enemy}, 아직 더 물리쳐야 해. | {Player}{Enemy}还没打完呢。",
    GATHER: "{Player}{Enemy}에게서 조금 더 모아야 해. | {Player}还得从{Enemy}那里再收集一些。",
    GROW: "{Player}조금만 더 수련하자. | {Player}再修炼一会儿吧。",
    None: "{Player}부탁받은 일이 아직 남았어. | {Player}答应的事还没做完。",
}


def _text(slug, both):
    return text(slug, *both.split(" | "))


@functools.cache
def _main_reminder(kind):
    return _text(f"MainQuestReminder_{list(REMINDERS).index(kind)}", REMINDERS[kind])


def _side_talk(slug, both):
    """A side quest's cell joins one key a line with "_", so its keys hold none."""
    lines = zip(*(language.split("_") for language in both.split(" | ")), strict=True)
    return "_".join(text(f"{slug}Line{number}", *line) for number, line in enumerate(lines))


@functools.cache
def _speaker_cells(npc):
    if npc == MODAK:
        return {"NPC 이름": text("Modak_Name", "모닥이", "小暖"), "NPC 직업": text("Modak_Job", "화로의 불씨", "炉中火种"),
                "NPC 이미지": MODAK_PORTRAIT}
    return {"NPC 이름": f"NpcName_{npc}", "NPC 직업": f"NpcJob_{npc}", "NPC 이미지": f"portrait/{NPCS[npc].model}"}


def _npc_code(theme, npc):
    return MODAK if npc == MODAK else theme * NPCS_PER_THEME + npc


def _is_fight(goal):
    return goal.kind in (HUNT, GATHER)


def _target_code(theme, goal):
    if _is_fight(goal):
        return theme * ENEMIES_PER_THEME + goal.target
    if goal.kind == "이동하기":
        return theme * atlas.MAPS_PER_THEME
    return CODE[goal.target] if goal.kind == "아이템사용" else goal.target


def _amount_for(goal, kills):
    amount = kills * world_curves.GATHER_CHANCE if goal.kind == GATHER else kills
    return max(world_curves.LEAST_QUEST_KILLS, world_curves.tidy(amount))


def _supplies(theme, position):
    """What a main quest without gifts of its own pays, in turn."""
    potion = ["하급", "상급", "최상급"][min(theme // 3, 2)]
    turns = [item(f"{potion}체력포션", 20 + 5 * theme), item("다이아", 20 + 5 * theme),
             item("무기강화주문서", 2 + theme), item(f"{potion}마나포션", 20 + 5 * theme), skill_points(2 + theme),
             item("방어구강화주문서", 3 + theme), item("순간이동스크롤", 5)]
    return [turns[position % len(turns)]]


def _reward_cell(gifts):
    return entries((kind, CODE[code] if kind == "아이템" else code, count) for kind, code, count in gifts)


class Step(NamedTuple):
    """A main quest with its numbers."""
    theme: int
    quest: object
    gifts: list
    giver: int
    taker: int
    level: int  # The least that the quests before it have brought the hero to.
    amount: int
    exp: int


@functools.cache
def main_chain():
    steps, total_exp, giver = [], 0, FIRST_GIVER
    for theme, chapter in enumerate(CHAPTERS):
        fights, fought = sum(_is_fight(quest.goal) for quest in chapter.MAIN), 0
        for position, quest in enumerate(chapter.MAIN):
            goal, level = quest.goal, world_curves.level_with(total_exp)
            amount, exp = goal.amount, world_curves.errand_exp(level)
            if _is_fight(goal):
                fought += 1
                due = world_curves.exp_at(world_curves.level_at(theme + fought / fights))
                each = world_curves.kill_exp(enemies.level_of(_target_code(theme, goal)))
                amount = _amount_for(goal, world_curves.QUEST_SHARE_OF_KILLS * (due - total_exp) / each)
                total_exp += amount * each
                exp = max(exp, due - total_exp)
            elif goal.kind == GROW:
                amount += level
                total_exp = max(total_exp, world_curves.exp_at(amount))
            gifts = quest.gifts or _supplies(theme, position)
            exp = 0 if gifts[0][0].startswith("전직") else world_curves.tidy(exp)
            total_exp += exp
            taker = giver if quest.to is None else _npc_code(theme, quest.to)
            steps.append(Step(theme, quest, gifts, giver, taker, level, amount, exp))
            giver = taker
    return steps


def first_quest_to(map_code):
    """The first main quest that leads to a map."""
    def destination(step):
        code = _target_code(step.theme, step.quest.goal)
        return enemies.field_of(code) if _is_fight(step.quest.goal) else step.theme * atlas.MAPS_PER_THEME

    return next(index for index, step in enumerate(main_chain()) if destination(step) >= map_code)


def _shared_cells(theme, goal, amount, level, giver, taker):
    return {"제한 레벨": level, "제한 전직": 1, "의뢰 NPC": giver, "보상 NPC": taker,
            **_speaker_cells(MODAK if MODAK in (giver, taker) else giver),
            "퀘스트 타입": goal.kind, "퀘스트 값 코드": _target_code(theme, goal), "퀘스트 조건 값": amount}


def _main_row(index, step):
    quest = step.quest
    return {
        "퀘스트 이름": _text(f"MainQuestName_{index}", quest.title),
        **_shared_cells(step.theme, quest.goal, step.amount, max(1, step.level - LEVEL_SLACK), step.giver, step.taker),
        "의뢰 대화 내용": _text(f"MainQuestAsk_{index}", quest.ask),
        "진행 중 대화": _main_reminder(quest.goal.kind if quest.goal.kind in REMINDERS else None),
        "보상 대화 내용": _text(f"MainQuestThanks_{index}", quest.thanks),
        "경험치": step.exp, "골드": world_curves.quest_gold(step.level) if step.exp else 0,
        "보상": _reward_cell(step.gifts),
    }


def _side_level(theme, quest):
    """When the story has come by its giver, and its opponent is within reach."""
    npc = _npc_code(theme, quest.to)
    level = next(step.level for step in main_chain() if step.taker == npc)
    if _is_fight(quest.goal):
        return max(level, round(enemies.level_of(_target_code(theme, quest.goal))))
    if quest.goal.kind == RAID:
        return max(level, world_curves.RAID_LEVELS[quest.goal.target])
    return max(level, world_curves.THEME_LEVELS[1])  # The blacksmith waits until the first chapter is over.


def _side_row(index, theme, quest, reminder):
    goal, npc, level = quest.goal, _npc_code(theme, quest.to), _side_level(theme, quest)
    amount = _amount_for(goal, world_curves.side_quest_kills(level)) if _is_fight(goal) else goal.amount
    return {
        "퀘스트 이름": _text(f"SideQuestName_{index}", quest.title), **_shared_cells(theme, goal, amount, level, npc, npc),
        "의뢰 대화 내용": _side_talk(f"SideQuest{index}Ask", quest.ask), "진행 중 대화": reminder,
        "보상 대화 내용": _side_talk(f"SideQuest{index}Thanks", quest.thanks), "보상": _reward_cell(quest.gifts),
        # The restore from the server sorts keys into files by these prefixes.
        "저장 키": f"subQuest_{index}", "카운트 저장 키": f"subQuestCount_{index}",
    }


def sheets():
    reminder = _side_talk("SideQuestReminder", REMINDERS[None])
    side_quests = [(theme, quest) for theme, chapter in enumerate(CHAPTERS) for quest in chapter.SIDE]
    return {"MainQuest_DB": [_main_row(index, step) for index, step in enumerate(main_chain())],
            "SubQuest_DB": [_side_row(index, *side, reminder) for index, side in enumerate(side_quests)]}

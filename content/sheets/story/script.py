"""The words in which a chapter is written.

A chapter names its theme's four NPCs and lists its MAIN and SIDE quests. Enemies (0 to 9) and NPCs (0 to 3) are
counted within the theme. Every text is written "Korean | Chinese". In a talk, "_" starts a new line, a line
with {Player} is the hero's, and {name} is the hero's name.

A main quest is given by whoever took the one before it, which is what lets the full-automatic mode run on.
Kill counts, experience and gold are not written here: they follow from the curves.
"""
from dataclasses import dataclass

MODAK = 9999  # The spark travels with the hero, so its quests are given and taken on the spot.


@dataclass(frozen=True)
class Goal:
    kind: str  # A member of Quest_Type.
    target: int = 0
    amount: int = 1


def hunt(enemy):
    return Goal("몬스터처치", enemy)


def gather(enemy):
    """Something that most kills of the enemy yield."""
    return Goal("기타아이템수집", enemy)


def talk():
    return Goal("말걸기", amount=0)


def travel():
    """To the chapter's town. Only an arrival counts, so the giver must be an NPC of another map."""
    return Goal("이동하기")


def grow(levels_ahead=0):
    """To the level that the chain alone has brought the hero to, or a few beyond."""
    return Goal("레벨달성", amount=levels_ahead)


def learn(skill):
    return Goal("스킬배우기", skill)


def wield(class_weapon):
    return Goal("무기장착", class_weapon)


def use(item_name):
    return Goal("아이템사용", item_name)


def hatch(theme):
    return Goal("소환수부화", theme)


def raid(boss):
    return Goal("보스토벌", boss)


def reinforce(times):
    return Goal("장비강화", amount=times)


def feed_equipment(pieces):
    return Goal("장비레벨업", amount=pieces)


def promote():
    return Goal("장비승급")


def item(name, count=1):
    return ("아이템", name, count)


def skill_points(count):
    return ("스킬포인트", 0, count)


def weapon(class_weapon):
    return ("무기", class_weapon, 1)


def egg(theme):
    return ("소환수알", theme, 1)


def class_grade(grade):
    """Must be a quest's only gift: nothing else is paid with it."""
    return (f"전직{grade}", 0, 1)


@dataclass(frozen=True)
class Quest:
    title: str
    goal: Goal
    ask: str  # Said by the giver.
    thanks: str  # Said by the taker.
    to: int = None  # The taker. For a main quest, left out, it is the giver; a side quest's taker is its giver.
    gifts: tuple = ()  # Left out, a main quest pays the usual supplies.

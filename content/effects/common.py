"""The effects that every class and every map shares."""
from motifs import CHEST, GROUND, PULSE, aura, burst, circle, column, dust, hot, motes, orbiters, shockwave, slash
from particles import Effect, arc, decal, pillar, ribbon, ring, sprite, streak

GOLD, SKY, GREEN, RED, VIOLET, GREY = "#ffc63a", "#4fc3ff", "#5fe87a", "#ff4a3d", "#a877ff", "#c3c9d4"


def fighting():
    yield Effect("hit", burst("#ffb347", 0.85, 8))
    yield Effect("hit_hero", burst(RED, 0.7, 6))
    yield Effect("swing", slash("#9fd8ff", tilt=(0, 0, 20)))
    yield Effect("dash", dust(0.8, 6, world=True),
                 streak("glow", 12, count=12, over=0.35, jitter=0.55, at=CHEST, velocity=(0, 0, -4), size=0.14,
                        colour="#d9f2ff", life=0.3, world=True),
                 ribbon(0.22, at=(0, 0.8, 0), size=0.9, colour=SKY, alpha=[0.6, 0.5, 0], life=0.6))
    yield Effect("target_marker",
                 ring(0.22, size=[1.0, 1.07, 1.0], colour=RED, alpha=0.95, life=None, shine=0, at=GROUND),
                 decal("arrow", count=4, radius=1.28, orbit=60, size=0.5, colour="#ffd9a0", alpha=1, life=None,
                       shine=0, at=GROUND))
    yield Effect("auto_trail",
                 [arc(turn, turn + 300, 0.2, size=0.95, colour=GOLD, life=1.2, loop=True, count=2, over=1.2,
                      shine=0.2, at=GROUND) for turn in (0, 180)],
                 motes(GOLD, area=0.5, count=6, over=0.9, rise=0.7, size=0.25, loop=True, world=True))
    yield Effect("aura", aura("#ffffff"))


def rewards():
    yield Effect("level_up", circle(GOLD, 1.9, 1.5), shockwave(GOLD, 3.6, 0.7), column(GOLD, 1.0, 6, 1.2),
                 motes(GOLD, area=1.3, count=26, over=0.8, rise=3.4, size=0.5),
                 orbiters("#fff1b8", 3, 1.1, speed=520, life=1.2, at=GROUND, velocity=(0, 2.8, 0)))
    yield Effect("drop", column("#ffffff", 0.28, 3.2, 0.9), shockwave("#ffffff", 1.1),
                 sprite("star", count=9, outward=1.8, velocity=(0, 6, 0), gravity=14, size=[0.5, 0.25], life=0.8,
                        vary=0.3, spin=240, shine=0.2, at=(0, 0.3, 0)))
    for name, colour in (("heal", GREEN), ("mana", SKY)):
        yield Effect(name, shockwave(colour, 1.3), motes(colour, "cross", 0.7, 9, 0.4))
    yield Effect("revive", circle("#fff3c4", 1.6, 1.4), column("#fff3c4", 0.9, 7, 1.3),
                 motes("#ffffff", "leaf", 1.2, 16, spin=160))
    yield Effect("teleport", circle(SKY, 1.3, 0.9), column(SKY, 0.8, 5, 0.7), motes(SKY, rise=4))


def portal(name, colour):
    """A whirl that stands across the object's forward."""
    upright = dict(at=(0, 1.7, 0), tilt=(90, 0, 0))
    return Effect(name, circle(colour, 2.0, None),
                  pillar(1.6, size=1.75, colour=colour, alpha=[0.25, 0.4, 0.25], life=None),
                  sprite("glow", size=[3.6, 4.0, 3.6], colour=colour, alpha=0.85, life=None, shine=0.1, at=upright["at"]),
                  ring(0.3, size=1.45, colour=hot(colour)[0], alpha=0.9, life=None, **upright),
                  ring(0.5, size=[1.4, 0.1], colour=colour, alpha=PULSE, life=1.5, count=3, over=1.5, loop=True,
                       **upright),
                  motes(colour, area=1.7, count=14, over=0.9, rise=2.6, loop=True))


def head_mark(name, picture, colour, size=1.0):
    """Hovers at its object, which belongs just above the head."""
    common = dict(life=None, bob=0.08, at=(0, 0.7, 0), nearer=0.8)
    return Effect(name, sprite("glow", size=1.5, colour=colour, alpha=[0.3, 0.5, 0.3], **common),
                  sprite(picture, size=size, colour=colour, alpha=1, shine=0, **common))


def effects():
    yield from fighting()
    yield from rewards()
    yield portal("portal", SKY)
    yield portal("portal_back", VIOLET)
    yield head_mark("mark_Dialog", "icon/chat-bubble/white", "#ffffff", 0.7)
    for name, sign, colour in (("Question", "?", GOLD), ("Exclamation_ING", "!", GREY), ("Exclamation_CLEAR", "!", GOLD),
                               ("Sub_Question", "?", SKY), ("Sub_Exclamation_CLEAR", "!", SKY)):
        yield head_mark(f"mark_{name}", f"text/{sign}", colour, 1.3)

"""What happens on the dais of the pet window."""
from motifs import GROUND, burst, circle, column, motes, orbiters, shockwave
from particles import Effect, sprite

GOLD, SKY, VIOLET, SHELL = "#ffc63a", "#4fc3ff", "#a877ff", "#fff6e0"


def effects():
    yield Effect("pet_motes", motes(GOLD, area=2.4, count=12, over=0.9, rise=0.9, size=0.16, loop=True))
    yield Effect("pet_circle", circle(VIOLET, 2.1, None), orbiters(VIOLET, 3, 1.9, 0.3, 70, at=(0, 0.4, 0)))
    yield Effect("pet_reroll", shockwave(SKY, 1.6, 0.35), motes(SKY, area=0.9, count=8, over=0.2, size=0.3))
    yield Effect("pet_summon", circle(GOLD, 1.7, 1.3), shockwave(GOLD, 2.8), column(GOLD, 0.9, 4, 0.8),
                 motes(GOLD, area=1.1, count=20, rise=2.8, size=0.35))
    yield Effect("egg_hatch", burst(GOLD, 1.6, 18), shockwave(GOLD, 3, at=GROUND), column(SHELL, 0.8, 5, 0.8),
                 sprite("shard", count=16, outward=3.2, velocity=(0, 5, 0), gravity=11, size=0.3, colour=SHELL,
                        life=1.1, vary=0.4, spin=400, shine=0, at=(0, 0.8, 0)))

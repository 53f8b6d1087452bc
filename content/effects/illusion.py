"""The barrier's boss as it grows stronger."""
from motifs import circle, column, motes, shockwave
from particles import Effect

CYAN, ROSE = "#5af0e8", "#ff90e8"


def effects():
    yield Effect("illusion_level_up", circle(CYAN, 2.6, 1.2), shockwave(ROSE, 4.2, 0.6), column(CYAN, 1.4, 7, 1.0),
                 motes(ROSE, area=1.8, count=22, over=0.6, rise=3.8, size=0.55))

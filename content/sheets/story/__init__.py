"""The story, one chapter a theme. `script.py` explains how a chapter is written.

Ten hearths, joined by the Hearthline, keep the world warm, and one after another they go out. The hero carries
Modak, the last spark, from town to town to light them again, and collects a small present in each. At the end
of the line lies the dragon who once gave all his fire away and was never asked to sit by it.
"""
from . import abyss, cavern, coast, desert, forest, meadow, sky, snow, swamp, volcano

CHAPTERS = [meadow, forest, coast, desert, swamp, snow, cavern, volcano, sky, abyss]

"""Builds every map into OUT/maps: its model, and <name>.json with its walkable area, points and light."""
# reads: maps world

import sys
from multiprocessing import Pool
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
sys.path += [str(CONTENT / "maps"), str(CONTENT / "world")]

import arenas
import atlas
import open_world
from freshness import build_if_changed

PLACES = {place.scene: place for place in atlas.MAPS}


def write_map(folder, name):
    plot = open_world.make(PLACES[name]) if name in PLACES else arenas.MAKERS[name]()
    plot.write(folder)


def build(folder):
    with Pool(4) as pool:
        # A theme's maps go to one worker, which then makes its props once.
        pool.starmap(write_map, [(folder, name) for name in [*PLACES, *arenas.MAKERS]], atlas.MAPS_PER_THEME)


if __name__ == "__main__":
    build_if_changed(Path(sys.argv[1]) / "maps", build)

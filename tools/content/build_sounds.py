"""Synthesises every sound into OUT/sounds/<name>.wav (16-bit mono)."""
# reads: sounds

import sys
import wave
from array import array
from multiprocessing import Pool
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content" / "sounds"))

import music
import synth
from effects import EFFECTS
from freshness import build_if_changed

FULL_SCALE = 32767
MUSIC_PREFIX = "music_"


def write_sound(folder, name):
    if name in EFFECTS:
        peak, recipe = EFFECTS[name]
        sound = recipe()
    else:
        peak, sound = music.PEAK, music.render(music.PIECES[name.removeprefix(MUSIC_PREFIX)])
    with wave.open(str(folder / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, synth.RATE, 0, "NONE", ""))
        file.writeframes(array("h", map(int, synth.normalised(sound, peak * FULL_SCALE))))


def build(folder):
    names = [MUSIC_PREFIX + name for name in music.PIECES] + list(EFFECTS)
    with Pool(4) as pool:
        pool.starmap(write_sound, [(folder, name) for name in names], chunksize=1)


if __name__ == "__main__":
    build_if_changed(Path(sys.argv[1]) / "sounds", build)
